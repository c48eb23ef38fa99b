// Two lists compared: which rows match (positions to the tenth, the nearest frequency within
// 2 MHz, services by SvcId or by name, favourites by group name), what differs, and which
// services moved.

#include "exchange/list_comparison.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"
#include "list_builder.h"

namespace zalvon::exchange {
namespace {

using namespace channeldb;
using testing::ListBuilder;
using testing::Summary;

using Build = std::function<void(ListBuilder&)>;

// a and b each fill an empty list, and differences holds the lines of Summary in their order:
// satellites, then transponders, then services, with the rows found just in A before those found
// just in B. An empty vector means that the lists count as equal.
struct Case {
    const char* what;
    Build a, b;
    std::vector<std::string> differences;
};

class MatchRulesTest : public ::testing::TestWithParam<Case> {};

TEST_P(MatchRulesTest, ListsTheDifferencesOfTheMatchedRows) {
    TDM_7xx a, b;
    ListBuilder inA{a}, inB{b};
    GetParam().a(inA);
    GetParam().b(inB);
    EXPECT_EQ(Summary(a, CompareLists(a, b)), GetParam().differences);
}

// One satellite with one transponder and the given services, for the service cases.
Build Services(std::vector<std::pair<std::int32_t, std::string>> services, int burnt = 0,
               std::int32_t typCh = 1) {
    // The lambda copies its arguments, because the test runs it long after this call has returned.
    // burnCodes comes before the first row, so it can shift the codes of the satellite, the
    // transponder and the services alike; the case that passes 3 for one side expects no
    // difference.
    return [=](ListBuilder& list) {
        list.burnCodes(burnt);
        const std::int32_t tp = list.transponder(list.satellite("Astra", 19.2), 11766);
        // typCh applies to all services of one call, 1 for TV and 0 for radio, so a mixed list
        // cannot be built with this helper.
        for (const auto& [svcId, name] : services) list.service(tp, svcId, name, typCh);
    };
}

// Positions pair by their tenth: 19.24 counts as 19.2, with USALS reported as a changed field,
// whereas 19.3 finds no partner. In the case of the move, taking One out shifts Two to Five up by
// a place each, yet they keep their order among themselves, so just One is reported, from place 1
// to place 5.
const Case kCases[] = {
    {"a position differing in the hundredths is the same satellite",
     [](ListBuilder& l) { l.satellite("Astra", 19.2); },
     [](ListBuilder& l) { l.satellite("Astra", 19.24); },
     {"differs satellite Astra (19.2) [USALS]"}},
    {"another tenth is another satellite, whatever its name",
     [](ListBuilder& l) { l.satellite("Astra", 19.2); },
     [](ListBuilder& l) { l.satellite("Astra", 19.3); },
     {"only in A satellite Astra (19.2)", "only in B satellite Astra (19.3)"}},
    {"one satellite at a position matches across a rename",
     [](ListBuilder& l) { l.satellite("Hot Bird", 13); },
     [](ListBuilder& l) { l.satellite("Eutelsat", 13); },
     {"differs satellite Hot Bird (13) [Name]"}},
    {"two satellites sharing a position are told apart by name, in any order",
     [](ListBuilder& l) {
         // Both lists have more than one satellite at 13, where the position alone cannot decide.
         // The names then pair Hot Bird with Hot Bird and Eutelsat with Eutelsat although their
         // order is swapped, and Eutelsat 2 is left without a partner.
         l.satellite("Hot Bird", 13);
         l.satellite("Eutelsat", 13);
     },
     [](ListBuilder& l) {
         l.satellite("Eutelsat", 13);
         l.satellite("Hot Bird", 13);
         l.satellite("Eutelsat 2", 13);
     },
     {"only in B satellite Eutelsat 2 (13)"}},
    {"a frequency 2 MHz off is the same transponder",
     [](ListBuilder& l) { l.transponder(l.satellite("Astra", 19.2), 11766); },
     [](ListBuilder& l) { l.transponder(l.satellite("Astra", 19.2), 11768); },
     {"differs transponder 11766 V 27500 [Freq]"}},
    {"3 MHz off is another transponder",
     [](ListBuilder& l) { l.transponder(l.satellite("Astra", 19.2), 11766); },
     [](ListBuilder& l) { l.transponder(l.satellite("Astra", 19.2), 11769); },
     {"only in A transponder 11766 V 27500", "only in B transponder 11769 V 27500"}},
    {"the nearest frequency wins, the other stays alone",
     [](ListBuilder& l) {
         // Both transponders are within 2 MHz of the other list's 11767, one at a distance of 1
         // and the other of 2. A row has one partner at most, so 11766 takes it and 11769 is left
         // over.
         const std::int32_t sat = l.satellite("Astra", 19.2);
         l.transponder(sat, 11766);
         l.transponder(sat, 11769);
     },
     [](ListBuilder& l) { l.transponder(l.satellite("Astra", 19.2), 11767); },
     {"differs transponder 11766 V 27500 [Freq]", "only in A transponder 11769 V 27500"}},
    {"another polarisation is another transponder",
     [](ListBuilder& l) { l.transponder(l.satellite("Astra", 19.2), 11766, 0); },
     [](ListBuilder& l) { l.transponder(l.satellite("Astra", 19.2), 11766, 1); },
     {"only in A transponder 11766 V 27500", "only in B transponder 11766 H 27500"}},
    {"a transponder on another satellite is another one, and so are its services",
     [](ListBuilder& l) { l.service(l.transponder(l.satellite("Astra", 19.2), 11766), 5, "X"); },
     [](ListBuilder& l) { l.service(l.transponder(l.satellite("Astra", 28.2), 11766), 5, "X"); },
     {"only in A satellite Astra (19.2)", "only in B satellite Astra (28.2)",
      "only in A transponder 11766 V 27500", "only in B transponder 11766 V 27500",
      "only in A service TV X (SvcId 5)", "only in B service TV X (SvcId 5)"}},
    {"a service is its SvcId: a rename is a change",
     Services({{28006, "ZDF"}}),
     Services({{28006, "ZDF HD"}}),
     {"differs service TV ZDF (SvcId 28006) [Name]"}},
    {"services with SvcId 0 are told apart by name",
     Services({{0, "Alpha"}, {0, "Beta"}}),
     Services({{0, "Beta"}, {0, "Gamma"}}),
     {"only in A service TV Alpha (SvcId 0)", "only in B service TV Gamma (SvcId 0)"}},
    {"TV and radio with one SvcId are different services",
     Services({{7, "Seven"}}, 0, 1),
     Services({{7, "Seven"}}, 0, 0),
     {"only in A service TV Seven (SvcId 7)", "only in B service Radio Seven (SvcId 7)"}},
    {"what a save renumbers counts for nothing",
     Services({{1, "One"}, {2, "Two"}}),
     Services({{1, "One"}, {2, "Two"}}, 3),
     {}},
    {"a service taken out and put back elsewhere is one move, not a cascade",
     Services({{1, "One"}, {2, "Two"}, {3, "Three"}, {4, "Four"}, {5, "Five"}}),
     Services({{2, "Two"}, {3, "Three"}, {4, "Four"}, {5, "Five"}, {1, "One"}}),
     {"moved service TV One (SvcId 1) 1->5"}},
    {"a favourite is its group's name and its service",
     [](ListBuilder& l) {
         const std::int32_t tp = l.transponder(l.satellite("Astra", 19.2), 11766);
         const std::int32_t one = l.service(tp, 1, "One"), two = l.service(tp, 2, "Two");
         // The other list makes these groups in the opposite order, so a match by place would pair
         // News with Sport. The expected lines hold just when groups are paired by name.
         const std::int32_t news = l.group("News"), sport = l.group("Sport");
         l.favourite(news, one);
         l.favourite(sport, two);
     },
     [](ListBuilder& l) {
         const std::int32_t tp = l.transponder(l.satellite("Astra", 19.2), 11766);
         const std::int32_t one = l.service(tp, 1, "One"), two = l.service(tp, 2, "Two");
         const std::int32_t sport = l.group("Sport"), news = l.group("News");
         // The favourites here are News: One, News: Two and Sport: One, against News: One and
         // Sport: Two in the first list. News: One is common and goes unreported, which leaves one
         // line for A and two for B.
         l.favourite(news, one);
         l.favourite(news, two);
         l.favourite(sport, one);
     },
     {"only in A favourite Sport: TV Two (SvcId 2)", "only in B favourite News: TV Two (SvcId 2)",
      "only in B favourite Sport: TV One (SvcId 1)"}},
};

// googletest takes letters, digits and underscores in these names, so the sentences in what cannot
// serve and the index stands in: Case0, Case1 and so on.
INSTANTIATE_TEST_SUITE_P(Cases, MatchRulesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The transponders are added in the order Astra, Hot Bird, Astra, so table order and grouped order
// differ. The change on Astra's 12000 is added last but has to be reported first, before the one
// on Hot Bird. One is alike in both lists and adds nothing.
TEST(ListComparisonTest, DifferencesAreGroupedPerSatelliteAndTransponder) {
    TDM_7xx a, b;
    ListBuilder inA{a}, inB{b};
    // One loop builds both lists, so that they differ in just the two names chosen by comparing
    // list with inA.
    for (ListBuilder* list : {&inA, &inB}) {
        const std::int32_t astra = list->satellite("Astra", 19.2);
        const std::int32_t hotBird = list->satellite("Hot Bird", 13);
        list->service(list->transponder(astra, 11766), 1, "One");
        list->service(list->transponder(hotBird, 10992), 2, list == &inA ? "Two" : "Deux");
        list->service(list->transponder(astra, 12000), 3, list == &inA ? "Three" : "Trois");
    }
    const ListComparison comparison = CompareLists(a, b);
    ASSERT_EQ(comparison.differences.size(), 2u);
    const RowDifference& three = comparison.differences[0];
    const RowDifference& two = comparison.differences[1];
    EXPECT_EQ(three.row.English(), "TV Three (SvcId 3)");
    EXPECT_EQ(three.satellite.label, "Astra (19.2)");
    EXPECT_EQ(three.transponder.label, "12000 V 27500");
    EXPECT_EQ(two.satellite.label, "Hot Bird (13)");
    // fields holds what changed in the row, here the name and nothing else; the a and b of a field
    // are the values from the first and the second list.
    ASSERT_EQ(two.fields.size(), 1u);
    EXPECT_EQ(ValueText(two.fields[0].a), "Two");
    EXPECT_EQ(ValueText(two.fields[0].b), "Deux");
}

TEST(ListComparisonTest, ReadsTheTablesWithoutMovingACursor) {
    TDM_7xx a, b;
    ListBuilder inA{a}, inB{b};
    Services({{1, "One"}, {2, "Two"}})(inA);
    Services({{2, "Two"}})(inB);
    a.ServiceTable.first();
    // The filter hides One, the very row that the second list lacks. It still has to be reported,
    // so the comparison must read the whole table and not the rows shown.
    a.ServiceTable.setFilterText("SvcId=2");
    // Taken after the filter is set, since setting one may move the cursor. From here on just
    // CompareLists and Summary could change the place.
    const int current = a.ServiceTable.recNo();
    const ListComparison comparison = CompareLists(a, b);
    EXPECT_EQ(Summary(a, comparison),
              std::vector<std::string>{"only in A service TV One (SvcId 1)"});
    EXPECT_EQ(a.ServiceTable.recNo(), current);
    EXPECT_EQ(a.ServiceTable.filterText(), "SvcId=2");
}

}  // namespace
}  // namespace zalvon::exchange
