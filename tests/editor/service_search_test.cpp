// The search box of the service lists: what it shows and counts, over which filters, the next
// match of a whole list, and a save while it hides rows.

#include <filesystem>
#include <ostream>
#include <random>

#include "editor_fixture.h"
#include "text/cp1251.h"

namespace zalvon::editor::testing {
namespace {

namespace fs = std::filesystem;
using channeldb::SvcField::Name;
using Texts = std::vector<std::string>;

class ServiceSearchTest : public EditorTest {
protected:
    void SetUp() override {
        const auto sat = addSatellite();
        const auto tp = addTransponder(sat, 11000);
        const auto other = addTransponder(sat, 12000);
        // N is 1 to 7 in this order; SvcId is set below.
        for (const auto& [name, type, transponder] :
             {std::tuple{"Первый канал", 1, tp}, std::tuple{"ПЕРВЫЙ HD", 1, other},
              std::tuple{"Россия 1", 1, tp}, std::tuple{"BBC World", 1, tp},
              std::tuple{"bbc Radio 4", 0, tp}, std::tuple{"Ёлка FM", 0, tp},
              std::tuple{"Матч ТВ", 1, other}}) {
            addService(sat, transponder, type, text::Utf8ToCp1251(name));
        }
        for (int i = 0; i < db.ServiceTable.rowCount(); ++i) {
            db.ServiceTable.goToVisible(i);
            db.ServiceTable.setInt(channeldb::SvcField::SvcId, 700 + i);
            db.ServiceTable.post();
        }
        window.page = ServicePage::TV;
        logic.applyTabFilter();
    }

    ServiceSearch& search() { return document.filters().search(); }
    void type(const char* utf8) { search().setText(text::Utf8ToCp1251(utf8)); }
    Texts shown() {
        Texts names;
        for (const std::string& name : column(db.ServiceTable, Name))
            names.push_back(text::Cp1251ToUtf8(name));
        return names;
    }
};

struct SearchCase {
    const char* name;
    const char* typed;
    Texts shown;  // on the TV page
};

std::ostream& operator<<(std::ostream& out, const SearchCase& c) { return out << c.name; }

const SearchCase kSearchCases[] = {
    {"CyrillicOfEitherCase", "пЕрВ", {"Первый канал", "ПЕРВЫЙ HD"}},
    {"LatinOfEitherCase", "BbC", {"BBC World"}},
    {"YoMatchesItsCapital", "ё", {}},
    {"NumberMatchesNameChannelNumberOrSvcId", "1", {"Первый канал", "Россия 1"}},
    {"SvcId", "706", {"Матч ТВ"}},
    {"ChannelNumber", "4", {"BBC World"}},
    {"NothingMatches", "xyz", {}},
    {"Cleared", "", {"Первый канал", "ПЕРВЫЙ HD", "Россия 1", "BBC World", "Матч ТВ"}},
};

class SearchCases : public ServiceSearchTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchCases, ShowsOnlyTheMatchesOfTheTab) {
    type(GetParam().typed);
    EXPECT_EQ(shown(), GetParam().shown);
    if (*GetParam().typed) EXPECT_EQ(search().matchCount(), static_cast<int>(shown().size()));
    EXPECT_EQ(db.ServiceTable.filterText(), "TypCh=1");
}

INSTANTIATE_TEST_SUITE_P(Typed, SearchCases, ::testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceSearchTest, StaysOverTheTabAndTheSatelliteAndTransponderFilters) {
    type("ё");
    window.page = ServicePage::Radio;
    logic.applyTabFilter();
    EXPECT_EQ(shown(), (Texts{"Ёлка FM"}));

    window.page = ServicePage::TV;
    logic.applyTabFilter();
    type("в");
    EXPECT_EQ(shown(), (Texts{"Первый канал", "ПЕРВЫЙ HD", "Матч ТВ"}));
    window.filter = true;
    logic.applyFilterCheck();
    ASSERT_TRUE(db.TrTable.locate(channeldb::TpField::Freq, 12000));
    logic.applyTransponderFilter();
    EXPECT_EQ(shown(), (Texts{"ПЕРВЫЙ HD", "Матч ТВ"}));

    // The favourites page lists every service unsearched.
    window.page = ServicePage::Favourites;
    logic.applyTabFilter();
    EXPECT_EQ(db.ServiceTable.visibleCount(), 7);
}

TEST_F(ServiceSearchTest, AWholeListCountsTheMatchesAndEnterGoesToTheNext) {
    search().setKeepListWhole(true);
    type("в");
    EXPECT_EQ(db.ServiceTable.visibleCount(), 5);
    EXPECT_EQ(search().matchCount(), 3);
    db.ServiceTable.first();
    Texts visited;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(search().goToNextMatch());
        visited.push_back(text::Cp1251ToUtf8(db.ServiceTable.asText(Name)));
    }
    EXPECT_EQ(visited, (Texts{"ПЕРВЫЙ HD", "Матч ТВ", "Первый канал", "ПЕРВЫЙ HD"}));
    type("xyz");
    EXPECT_FALSE(search().goToNextMatch());
}

// Services sharing SvcId on one transponder; a typed text searches among them, and Save
// writes every row all the same.
TEST_F(ServiceSearchTest, DuplicatesViewShowsTheServicesThatShareSvcIdOnATransponder) {
    const auto setSvcId = [&](int row, std::int32_t svcId) {
        db.ServiceTable.setFilterText("");
        db.ServiceTable.goToVisible(row);
        db.ServiceTable.setInt(channeldb::SvcField::SvcId, svcId);
        db.ServiceTable.post();
    };
    setSvcId(2, 700);  // "Россия 1" beside "Первый канал" on the first transponder
    setSvcId(1, 706);  // "ПЕРВЫЙ HD" beside "Матч ТВ" on the second
    setSvcId(3, 701);  // "BBC World" takes the old SvcId of "ПЕРВЫЙ HD", on another transponder
    logic.applyTabFilter();
    search().setDuplicatesOnly(true);
    EXPECT_EQ(shown(), (Texts{"Первый канал", "ПЕРВЫЙ HD", "Россия 1", "Матч ТВ"}));
    EXPECT_EQ(search().matchCount(), 4);
    type("матч");
    EXPECT_EQ(shown(), (Texts{"Матч ТВ"}));
    type("");
    // Another tab composes its filter: the view is laid again over it.
    window.page = ServicePage::Radio;
    logic.applyTabFilter();
    EXPECT_EQ(shown(), Texts{});
    search().setDuplicatesOnly(false);
    EXPECT_EQ(shown(), (Texts{"bbc Radio 4", "Ёлка FM"}));
}

TEST_F(ServiceSearchTest, SaveWritesEveryRowWhateverTheSearchShows) {
    const fs::path dir =
        fs::temp_directory_path() / ("zalvon-search-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const std::string path = (dir / "a.rir").string();
    type("BBC");
    search().setDuplicatesOnly(true);
    ASSERT_EQ(db.ServiceTable.visibleCount(), 0);
    ASSERT_TRUE(document.saveAs(path));
    // The view is as it was: the search over the TV page's services.
    EXPECT_EQ(shown(), Texts{});
    search().setDuplicatesOnly(false);
    EXPECT_EQ(shown(), (Texts{"BBC World"}));

    Document reopened;
    ASSERT_TRUE(reopened.open(path).accepted());
    EXPECT_EQ(reopened.db().ServiceTable.rowCount(), 7);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zalvon::editor::testing
