// Speed of the window's commands at 5,000 and 20,000 services (a transponder per 10
// services, a satellite per 100, every fifth service in a favourite group). The 20,000
// figure of each benchmark should stay within five times the 5,000 one.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "channeldb/channel_tables.h"
#include "editor/document.h"
#include "editor/main_form_logic.h"
#include "settingsfile/chunk_kinds.h"
#include "settingsfile/rir.h"

namespace zalvon::editor::bench {
namespace {

using namespace channeldb;

// A window without widgets. What the logic shows is discarded, questions are declined and no path
// is offered, so nothing waits for a user. Only page and filter hold state, and the benchmarks set
// them directly. The date is fixed to keep runs alike.
class SilentWindow : public WindowPort {
public:
    ServicePage page = ServicePage::TV;
    bool filter = true;

    ServicePage activePage() const override { return page; }
    void setActivePage(ServicePage p) override { page = p; }
    FavouritesTab activeFavouritesTab() const override { return FavouritesTab::TV; }
    bool filterChecked() const override { return filter; }
    void setFilterChecked(bool checked) override { filter = checked; }
    void setCaption(const std::string&) override {}
    void setModifiedMarker(bool) override {}
    void showUndoRedo(const channeldb::MarkedText&, const channeldb::MarkedText&) override {}
    UnsavedChoice askSaveChanges() override { return UnsavedChoice::Cancel; }
    bool askYesNo(const channeldb::MarkedText&) override { return false; }
    void showActionMessage(const ActionMessage&) override {}
    void setControlEnabled(WindowControl, bool) override {}
    std::optional<std::string> askOpenPath() override { return std::nullopt; }
    std::optional<std::string> askSavePath() override { return std::nullopt; }
    std::vector<DriveRoot> driveRoots() const override { return {}; }
    LocalDate today() const override { return {2007, 12, 27}; }
    void refreshSortMarks(SortableGrid) override {}
    void showStatus(StatusSlot, const std::string&) override {}
    void showNumber(NumberBox, const std::string&) override {}
    void showMessage(const channeldb::MarkedText&) override {}
};

// A filled document with its logic and silent window, ready for commands. The members are built
// before the constructor body runs, so the logic is already attached while the list is filled.
struct Editor {
    explicit Editor(int services) {
        // Replaces the member's default of true; clickEachRowInTurn switches the filter on again
        // after the fill.
        window.filter = false;
        document.fill(
            [services](TDM_7xx& db, settingsfile::CRir& rir) { fillList(db, rir, services); });
        // Puts each table on its first row, so that commands acting on the current row have one.
        db.SatelliteTable.first();
        db.TrTable.first();
        db.ServiceTable.first();
    }

    // Services lie in blocks of ten per transponder and a hundred per satellite, all counted from
    // 0. Service 1234 belongs to transponder 123 and satellite 12, and transponder 123 also gives
    // 123 / 10 = 12, so the two links agree. Fewer than 100 services would leave no satellites.
    static void fillList(TDM_7xx& db, settingsfile::CRir& rir, int services) {
        for (int g = 0; g < 16; ++g) {
            db.GroupFavTable.append();
            db.GroupFavTable.setText(GroupField::Name, "Group " + std::to_string(g));
            db.GroupFavTable.post();
        }
        const int transponders = services / 10;
        for (int s = 0; s < services / 100; ++s) {
            db.SatelliteTable.append();
            db.SatelliteTable.setText(SatField::Name, "Satellite " + std::to_string(s));
            db.SatelliteTable.post();
        }
        for (int t = 0; t < transponders; ++t) {
            db.TrTable.append();
            db.TrTable.setInt(TpField::SatIdx, t / 10);
            // 37 shares no factor with 2000, so the first 2000 transponders, as many as the larger
            // size makes, all get different frequencies. Transponder 100 gets 10700 + 1700 =
            // 12400.
            db.TrTable.setInt(TpField::Freq, 10700 + (t * 37) % 2000);
            db.TrTable.post();
        }
        for (int i = 0; i < services; ++i) {
            Table& svc = db.ServiceTable;
            svc.append();
            svc.setInt(SvcField::TpIdx, i / 10);
            svc.setInt(SvcField::SatIdx, i / 100);
            // One service in four is radio, the rest TV, so the two tabs differ in length.
            svc.setInt(SvcField::TypCh, i % 4 == 0 ? 0 : 1);
            // 7919 shares no factor with 5,000 or 20,000, so each name occurs once but out of
            // order, which leaves the sort real work. At 5,000 services, row 1 is "Channel 2919".
            svc.setText(SvcField::Name, "Channel " + std::to_string((i * 7919) % services));
            // Service 35 gets bit 35 % 16 = 3, mask 8. As 5 and 16 share no factor, the favourites
            // reach all 16 groups.
            const std::uint32_t mask = i % 5 == 0 ? 1u << (i % 16) : 0;
            svc.setInt(SvcField::FavIdx, static_cast<std::int32_t>(mask));
            svc.post();
            settingsfile::AddFavourites(rir, mask);
        }
    }

    // The order of these members matters: db refers into document, and logic is given both
    // document and window, so it comes last.
    Document document;
    TDM_7xx& db = document.db();
    SilentWindow window;
    MainFormLogic logic{document, window};
};

int services(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// With "Фильтр" checked, a click on each row of the grid in turn.
template <Table TDM_7xx::*clicked, void (MainFormLogic::*click)()>
void clickEachRowInTurn(benchmark::State& state) {
    Editor editor(services(state));
    editor.window.filter = true;
    Table& table = editor.db.*clicked;
    for (auto _ : state) {
        // eof turns true only after stepping past the last row, so the check follows the step and
        // wraps to the first row before the click. The step itself is part of the measured time.
        table.next();
        if (table.eof()) table.first();
        (editor.logic.*click)();
    }
}

void BM_ApplySatelliteFilter(benchmark::State& state) {
    clickEachRowInTurn<&TDM_7xx::SatelliteTable, &MainFormLogic::applySatelliteFilter>(state);
}

void BM_ApplyTransponderFilter(benchmark::State& state) {
    clickEachRowInTurn<&TDM_7xx::TrTable, &MainFormLogic::applyTransponderFilter>(state);
}

void BM_ApplyTabFilter(benchmark::State& state) {
    Editor editor(services(state));
    for (auto _ : state) {
        // Flipping the page first makes each call switch lists instead of applying the same filter
        // again. The time is an average over both tabs, 1,250 radio and 3,750 TV services at the
        // smaller size.
        editor.window.page =
            editor.window.page == ServicePage::TV ? ServicePage::Radio : ServicePage::TV;
        editor.logic.applyTabFilter();
    }
}

// One click on the service grid's Name title: the sort up, down, and back to row order.
void BM_SortServicesByTitle(benchmark::State& state) {
    Editor editor(services(state));
    for (auto _ : state) {
        // The sort state carries over between iterations, so the figure averages the different
        // clicks of the cycle.
        editor.logic.sortByTitle(SortableGrid::SVC_TVGridEh, SvcField::Name);
    }
}

// The current channel jumps between the first and the last position.
void BM_ChannelNumberBoxMove(benchmark::State& state) {
    Editor editor(services(state));
    const std::string last = std::to_string(services(state));
    bool toFirst = true;
    for (auto _ : state) {
        // Alternating the target keeps a call from asking for the position that the one before it
        // has just set.
        editor.logic.moveChannelTo(toFirst ? "1" : last);
        toFirst = !toFirst;
    }
}

// Destructive commands: each iteration deletes from a fresh database, built untimed.
template <void (MainFormLogic::*command)()>
void deleteFromFreshDatabase(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<Editor>(services(state));
        // Code 25 at 5,000 services and 100 at 20,000: half the number of satellites in both
        // sizes, so the two runs delete from a comparable place.
        editor->db.SatelliteTable.locate(SatField::Code, services(state) / 200);
        state.ResumeTiming();
        (editor->logic.*command)();
        state.PauseTiming();
        // Destroyed while the clock is stopped; left to the end of the scope, freeing the whole
        // database would count as part of the command.
        editor.reset();
        state.ResumeTiming();
    }
}

void BM_DeleteSatellite(benchmark::State& state) {
    deleteFromFreshDatabase<&MainFormLogic::deleteSatellite>(state);
}

void BM_DeleteChannelsOfSatellite(benchmark::State& state) {
    deleteFromFreshDatabase<&MainFormLogic::deleteChannelsOfSatellite>(state);
}

BENCHMARK(BM_ApplySatelliteFilter)->Arg(5000)->Arg(20000);
BENCHMARK(BM_ApplyTransponderFilter)->Arg(5000)->Arg(20000);
BENCHMARK(BM_ApplyTabFilter)->Arg(5000)->Arg(20000);
BENCHMARK(BM_SortServicesByTitle)->Arg(5000)->Arg(20000);
BENCHMARK(BM_ChannelNumberBoxMove)->Arg(5000)->Arg(20000);
// The count is fixed because the library would otherwise choose it from the measured time alone,
// which leaves out the database built for each iteration, and the run could grow very long.
BENCHMARK(BM_DeleteSatellite)->Arg(5000)->Arg(20000)->Iterations(20);
BENCHMARK(BM_DeleteChannelsOfSatellite)->Arg(5000)->Arg(20000)->Iterations(20);

}  // namespace
}  // namespace zalvon::editor::bench

BENCHMARK_MAIN();
