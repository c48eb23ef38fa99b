// The change journal at 20,000 services on 8 satellites: deleting one satellite takes its
// 1,000 transponders, about 2,500 services and their favourites. Undo and redo of that step
// should each cost at most twice the delete itself, and the step should hold at most twice
// the bytes of the rows it changed (counter "journal_per_row_bytes"). A hundred steps of
// single-row edits should hold under 1 MiB.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "bench/channeldb/fill_database.h"
#include "channeldb/change_journal.h"
#include "channeldb/channel_tables.h"

namespace zalvon::channeldb::bench {
namespace {

constexpr DatabaseSize kSize{20000, 8000, 8, 16};

struct Session {
    Session() {
        db.DetachAllViews();
        fillDatabase(db, kSize);
        db.AttachAllViews();
        db.setJournal(&journal);
    }
    TDM_7xx db;
    ChangeJournal journal;
};

// As the editor's command does: views detached, the satellite's transponders and services
// deleted by predicate (each service's favourites with it), then the satellite.
void deleteSatellite(TDM_7xx& db, std::int32_t code) {
    JournalStep step(db.journal(), MarkedText::Plain("Delete satellite"));
    db.DetachAllViews();
    db.DeleteTranspondersWhere(FieldEquals{TpField::SatIdx, code});
    db.DeleteServicesWhere(FieldEquals{SvcField::SatIdx, code});
    db.SatelliteTable.locate(SatField::Code, code);
    db.SatelliteTable.remove();
    db.AttachAllViews();
}

// The bytes of the rows that deleting satellite 0 removes.
std::size_t changedRowBytes(TDM_7xx& db) {
    std::size_t bytes = 0;
    for (Table* table : db.dataTables())
        bytes += static_cast<std::size_t>(table->rowCount()) * table->rowBytes();
    return bytes;
}

enum class Phase { Delete, Undo, Redo };

void runDeleteSatellite(benchmark::State& state, Phase measured, bool recorded) {
    std::size_t stepBytes = 0;
    std::size_t rowBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        if (!recorded) session->db.setJournal(nullptr);
        const std::size_t bytesBefore = changedRowBytes(session->db);
        if (measured == Phase::Delete) state.ResumeTiming();
        deleteSatellite(session->db, 0);
        if (measured == Phase::Delete) state.PauseTiming();
        rowBytes = bytesBefore - changedRowBytes(session->db);
        stepBytes = session->journal.undoStepBytes();
        if (measured == Phase::Undo) state.ResumeTiming();
        if (recorded) session->journal.undo();
        if (measured == Phase::Undo) state.PauseTiming();
        if (measured == Phase::Redo) state.ResumeTiming();
        if (recorded) session->journal.redo();
        if (measured == Phase::Redo) state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["changed_row_bytes"] = static_cast<double>(rowBytes);
    state.counters["journal_step_bytes"] = static_cast<double>(stepBytes);
}

void BM_DeleteSatelliteNoJournal(benchmark::State& state) {
    runDeleteSatellite(state, Phase::Delete, false);
}
void BM_DeleteSatelliteRecorded(benchmark::State& state) {
    runDeleteSatellite(state, Phase::Delete, true);
}
void BM_UndoDeleteSatellite(benchmark::State& state) {
    runDeleteSatellite(state, Phase::Undo, true);
}
void BM_RedoDeleteSatellite(benchmark::State& state) {
    runDeleteSatellite(state, Phase::Redo, true);
}

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_HundredSingleRowEditSteps(benchmark::State& state) {
    std::size_t held = 0;
    std::size_t heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Session session;
        Table& services = session.db.ServiceTable;
        services.first();
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) {
            JournalStep step(session.journal, MarkedText::Plain("Rename channel"));
            services.goToVisible(i * 97);
            services.setText(SvcField::Name, "Renamed " + std::to_string(i));
            services.post();
        }
        state.PauseTiming();
        heap = heapInUse() - before;
        held = session.journal.heldBytes();
        state.ResumeTiming();
    }
    state.counters["journal_held_bytes"] = static_cast<double>(held);
    state.counters["heap_growth_bytes"] = static_cast<double>(heap);
}

BENCHMARK(BM_DeleteSatelliteNoJournal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteSatelliteRecorded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoDeleteSatellite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoDeleteSatellite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredSingleRowEditSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zalvon::channeldb::bench

BENCHMARK_MAIN();
