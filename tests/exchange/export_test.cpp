// The lists going out: the service CSV read back with a CSV reader equals the tables, the
// favourites and grid lists hold what they name, and the printable page is well formed and
// holds every channel under its satellite.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "exchange/csv.h"
#include "exchange/csv_export.h"
#include "exchange/html_export.h"
#include "exchange/service_listing.h"
#include "text/cp1251.h"

namespace zalvon::exchange {
namespace {

using text::Utf8ToCp1251;

// The names are chosen to strain the writers: Cyrillic text stored as CP1251, quotes and commas
// inside names, a group without members (Films), a satellite number that leads to no row and a
// transponder number that leads to none either. The exports have to carry these through without
// losing or shifting a row.
class ExportTest : public editor::testing::EditorTest {
protected:
    void SetUp() override {
        using namespace channeldb;
        // addSatellite leaves the new row current, and the edit and post that follow work on that
        // row. Were the second satellite added first, both positions would land on it.
        const std::int32_t astra = addSatellite("Astra 19.2E");
        db.SatelliteTable.edit();
        db.SatelliteTable.setFloat(SatField::USALS, 19.2);
        db.SatelliteTable.post();
        const std::int32_t yamal = addSatellite(Utf8ToCp1251("Ямал 401"));
        db.SatelliteTable.edit();
        db.SatelliteTable.setFloat(SatField::USALS, -4.5);
        db.SatelliteTable.post();
        sport = addGroup(Utf8ToCp1251("Спорт"));
        addGroup("Films");
        news = addGroup(Utf8ToCp1251("Новости, \"главное\""));
        const std::int32_t t1 = addTransponder(astra, 11727, "", 1);
        const std::int32_t t2 = addTransponder(yamal, 12000, "", 0);
        const std::int32_t lost = addTransponder(99, 10800, "", 1);  // its satellite is missing
        // The radio service goes in first, so that listing TV before radio is a visible
        // reordering: it keeps N = 1 but ends up last. Bit n of the last argument marks membership
        // of the group with code n.
        addService(astra, t1, 0, Utf8ToCp1251("Радио \"Ретро\", FM"), 1u << sport);
        addService(astra, t1, 1, Utf8ToCp1251("Первый канал"), (1u << sport) | (1u << news));
        addService(yamal, t2, 1, "Plain");
        addService(99, lost, 1, "Lost, satellite");
        addService(99, 999, 1, "No transponder");  // neither transponder nor satellite
        setService(2, SvcField::SvcId, 101);
        setService(3, SvcField::SvcId, 102);
        setService(3, SvcField::PmtPid, 4097);
        // This edit names no row: it lands on Plain because the setService call before it left the
        // cursor on place 3.
        db.ServiceTable.edit();
        db.ServiceTable.setText(SvcField::CaSystem, "NAGR");
        db.ServiceTable.post();
    }

    // Takes a place counted from 1 among the visible rows and turns it into the zero-based index
    // of goToVisible. The cursor stays on that row afterwards, which SetUp relies on.
    void setService(int place, channeldb::FieldIndex field, std::int32_t value) {
        db.ServiceTable.goToVisible(place - 1);
        db.ServiceTable.edit();
        db.ServiceTable.setInt(field, value);
        db.ServiceTable.post();
    }

    std::int32_t sport = 0, news = 0;
};

// The exports are in CP1251 while the literals here are UTF-8, so expected rows are written
// readably and converted cell by cell before they are compared with what ParseCsv returns.
std::vector<CsvRecord> Utf8Records(const std::vector<std::vector<std::string>>& utf8) {
    std::vector<CsvRecord> records;
    for (const auto& row : utf8) {
        records.emplace_back();
        for (const std::string& cell : row) records.back().push_back(Utf8ToCp1251(cell));
    }
    return records;
}

// Comparing parsed records instead of raw text tests the quoting by its effect. N is the place in
// the table, so the rows read 2, 3, 4, 5, 1. Lost keeps its transponder's 10800 H with blank
// satellite columns, while No transponder has the tuning columns blank too.
TEST_F(ExportTest, TheServiceCsvReadBackEqualsTheTables) {
    const std::string csv = ServicesCsv(ListServices(db));
    EXPECT_EQ(
        ParseCsv(csv),
        Utf8Records({
            {"N", "Name", "Type", "Satellite", "Position", "Freq", "Polar", "Sr", "SvcId", "PmtPid",
             "PcrPid", "VideoPid", "AudioPid", "CaSystem", "Favourites"},
            // TV first, each type in table order.
            {"2", "Первый канал", "TV", "Astra 19.2E", "19.2", "11727", "H", "0", "101", "0", "0",
             "0", "0", "", "Спорт; Новости, \"главное\""},
            {"3", "Plain", "TV", "Ямал 401", "-4.5", "12000", "V", "0", "102", "4097", "0", "0",
             "0", "NAGR", ""},
            {"4", "Lost, satellite", "TV", "", "", "10800", "H", "0", "0", "0", "0", "0", "0", "",
             ""},
            {"5", "No transponder", "TV", "", "", "", "", "", "0", "0", "0", "0", "0", "", ""},
            {"1", "Радио \"Ретро\", FM", "Radio", "Astra 19.2E", "19.2", "11727", "H", "0", "0",
             "0", "0", "0", "0", "", "Спорт"},
        }));
    EXPECT_TRUE(csv.ends_with("\r\n"));
    EXPECT_EQ(csv.find("\n"), csv.find("\r\n") + 1) << "every line ends in CRLF";
}

// The header and three memberships make four records: the radio service has one group, Первый
// канал has two, and the others have none. Within a group TV precedes radio, and Films, having no
// members, gives no row.
TEST_F(ExportTest, FavouritesGiveOneRowPerMembershipWithItsGroup) {
    const auto records = ParseCsv(FavouritesCsv(ListServices(db)));
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0][0], "Group");
    const auto row = [&](std::size_t r) {
        return std::vector<std::string>{records[r][0], records[r][2]};
    };
    EXPECT_EQ(row(1),
              (std::vector<std::string>{Utf8ToCp1251("Спорт"), Utf8ToCp1251("Первый канал")}));
    EXPECT_EQ(row(2), (std::vector<std::string>{Utf8ToCp1251("Спорт"),
                                                Utf8ToCp1251("Радио \"Ретро\", FM")}));
    EXPECT_EQ(row(3), (std::vector<std::string>{Utf8ToCp1251("Новости, \"главное\""),
                                                Utf8ToCp1251("Первый канал")}));
}

TEST_F(ExportTest, AGridListHasItsVisibleColumnsAndTheRowsItShows) {
    EXPECT_EQ(ParseCsv(GridCsv(db.SatelliteTable)), Utf8Records({{"N", "Name", "USALS"},
                                                                 {"1", "Astra 19.2E", "19.2"},
                                                                 {"2", "Ямал 401", "-4.5"}}));
    // The filter leaves one row, yet its N stays 2: the column tells the place in the whole table,
    // not among the rows shown. Stored polarisation 0 comes out as V.
    db.TrTable.setFilterText("Freq=12000");
    EXPECT_EQ(ParseCsv(GridCsv(db.TrTable)),
              Utf8Records({{"N", "NetName", "Freq", "Sr", "TsId", "Polar", "SatName"},
                           {"2", "", "12000", "0", "", "V", "Ямал 401"}}));
}

// The elements opened and closed in order; void elements stand alone.
bool WellFormed(const std::string& page, std::string& why) {
    // A stack of the elements still open. A closing tag must name the one on top: with b and then
    // i open, closing b is refused because i is on top.
    std::vector<std::string> open;
    for (std::size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
        const std::size_t end = page.find('>', at);
        if (end == std::string::npos) return why = "a tag is not closed", false;
        std::string tag = page.substr(at + 1, end - at - 1);
        if (tag.starts_with('!')) continue;
        const bool closing = tag.starts_with('/');
        if (closing) tag.erase(0, 1);
        // Cuts off the attributes; without a space find gives npos and substr keeps the whole tag.
        tag = tag.substr(0, tag.find(' '));
        // meta is the one void element let through here. If a page starts to use another, such as
        // br, it has to be added, or its missing end tag fails the page.
        if (tag == "meta") continue;
        if (!closing) {
            open.push_back(tag);
        } else if (open.empty() || open.back() != tag) {
            return why = "</" + tag + "> closes " + (open.empty() ? "nothing" : open.back()), false;
        } else {
            open.pop_back();
        }
    }
    if (!open.empty()) return why = "<" + open.back() + "> is never closed", false;
    return true;
}

// Moves on by one character after a hit, so overlapping hits count too: aa is found twice in aaa.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(ExportTest, ThePageIsWellFormedAndHoldsEveryChannelUnderItsSatellite) {
    const std::string page = ServicesPage(ListServices(db), "list.rir", "16.12.2026");
    std::string why;
    EXPECT_TRUE(WellFormed(page, why)) << why;
    // Nothing runs and nothing is fetched.
    for (const char* outside : {"<script", "http:", "https:", "src=", "<link", "@import"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    EXPECT_NE(page.find("<h1>list.rir</h1>"), std::string::npos);
    EXPECT_NE(page.find("16.12.2026"), std::string::npos);
    EXPECT_NE(page.find("size: A4"), std::string::npos);
    // One header row per table and one row per channel.
    EXPECT_EQ(Count(page, "<tr>"), 3 + 5);
    // Both services whose satellite is unknown share the last table, under a heading of its own.
    // Quotes in a name have to arrive escaped, while a comma needs nothing here, unlike in the
    // CSV.
    const std::vector<std::string> order = {"<h2>Astra 19.2E (19.2)</h2>",
                                            Utf8ToCp1251("<td>Первый канал</td>"),
                                            Utf8ToCp1251("<td>Радио &quot;Ретро&quot;, FM</td>"),
                                            Utf8ToCp1251("<h2>Ямал 401 (-4.5)</h2>"),
                                            "<td>Plain</td>",
                                            "<h2>Without satellite</h2>",
                                            "<td>Lost, satellite</td>",
                                            "<td>No transponder</td>"};
    std::size_t last = 0;
    for (const std::string& part : order) {
        const std::size_t at = page.find(part);
        ASSERT_NE(at, std::string::npos) << part;
        // Finding each part further on than the one before proves the grouping: a channel lies
        // after its own heading and before the next one.
        EXPECT_GT(at, last) << part;
        EXPECT_EQ(Count(page, part), 1) << part;
        last = at;
    }
}

TEST_F(ExportTest, TheGridPageHoldsTheRowsShownInTheirOrder) {
    db.ServiceTable.setFilterText("TypCh=1");
    // false sorts ascending. In table order Plain would stand before Lost and No transponder, so
    // the positions checked below show that the page follows the sort.
    db.ServiceTable.sortBy({channeldb::SvcField::Name}, false);
    const std::string page = GridPage(db.ServiceTable, "TV", "16.12.2026");
    std::string why;
    EXPECT_TRUE(WellFormed(page, why)) << why;
    EXPECT_EQ(Count(page, "<tr>"), 1 + 4);
    EXPECT_EQ(page.find(Utf8ToCp1251("Радио")), std::string::npos) << "the filter hides radio";
    const std::size_t lost = page.find("<td>Lost, satellite</td>");
    const std::size_t none = page.find("<td>No transponder</td>");
    const std::size_t plain = page.find("<td>Plain</td>");
    EXPECT_TRUE(lost < none && none < plain) << "sorted by name";
    EXPECT_NE(page.find("<th>SatName</th>"), std::string::npos);
}

}  // namespace
}  // namespace zalvon::exchange
