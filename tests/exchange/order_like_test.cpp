// Ordering the services like a reference: which services match, the order they take, the
// favourites they take over, and the one undoable step that does it.

#include "exchange/order_like.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channeldb/field_value.h"
#include "exchange/csv.h"
#include "exchange/csv_export.h"
#include "order_like_fixture.h"
#include "text/cp1251.h"

namespace zalvon::exchange {
namespace {

using testing::kFreq;
using testing::kTenths;
using testing::Names;
using testing::OrderLikeTest;
using text::Utf8ToCp1251;

// The key is type, SvcId, frequency, polarisation (1 is H) and position in tenths. The last three
// are those of the fixture's transponder, so an entry fits a service there when type and SvcId
// agree. The name stays empty, as it plays no part in matching by key.
ReferenceEntry Entry(bool tv, std::int32_t svcId, std::vector<std::string> groups = {}) {
    return {ServiceKey{tv, svcId, kFreq, 1, kTenths}, "", std::move(groups)};
}

TEST_F(OrderLikeTest, FullPartialAndNoMatchesOrderAsTheReferenceSays) {
    struct Case {
        const char* what;
        std::vector<ReferenceEntry> reference;
        Names tv, radio;
        int matched;
    };
    // matched counts pairs: in the second case radio 5 and TV 3 and 1 match, SvcId 99 finds
    // nothing, and B and D are the 2 services left unmatched. In the third, radio SvcId 1 misses
    // because that number belongs to a TV service: the type is part of the key.
    const std::vector<Case> cases = {
        {"all, reversed",
         {Entry(true, 3), Entry(true, 2), Entry(true, 1), Entry(false, 5), Entry(false, 4)},
         {"C", "B", "A"},
         {"E", "D"},
         5},
        {"some: the matched first in the reference's order, then the rest as they were",
         {Entry(false, 5), Entry(true, 3), Entry(true, 99), Entry(true, 1)},
         {"C", "A", "B"},
         {"E", "D"},
         3},
        {"none", {Entry(true, 7), Entry(false, 1)}, {"A", "B", "C"}, {"D", "E"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case's step left the TV tab's filter, which would hide the radio rows the
        // builders add.
        document.filters().liftAll();
        // Each case starts from a fresh list. SetUp has to run again because the satellite and
        // transponder are emptied out too, and add needs their new codes in the members.
        db.EmptyAllTables();
        SetUp();
        // TV and radio are mixed in the table, which shows that each type gets its own order.
        add("A", true, 1);
        add("D", false, 4);
        add("B", true, 2);
        add("C", true, 3);
        add("E", false, 5);
        Reference reference;
        reference.entries = c.reference;
        const OrderPlan plan = PlanOrderLike(ListServices(db), reference, false);
        EXPECT_EQ(plan.matched, c.matched);
        EXPECT_EQ(plan.unmatched, 5 - c.matched);
        document.orderLike(plan);
        EXPECT_EQ(names(true), c.tv);
        EXPECT_EQ(names(false), c.radio);
    }
}

TEST_F(OrderLikeTest, ServicesSharingAKeyMatchInTheirOrderOfAppearance) {
    add("first", true, 1);
    add("other", true, 2);
    add("second", true, 1);
    add("third", true, 1);
    Reference reference;
    // Two entries for the key: the first two services with it match, the third is left over.
    reference.entries = {Entry(true, 1), Entry(true, 2), Entry(true, 1)};
    const OrderPlan plan = PlanOrderLike(ListServices(db), reference, false);
    EXPECT_EQ(plan.matched, 3);
    document.orderLike(plan);
    // first and second take the two entries for SvcId 1 in turn, with other between them as the
    // reference has it. third finds no entry left and follows the matched ones.
    EXPECT_EQ(names(true), (Names{"first", "other", "second", "third"}));
}

TEST_F(OrderLikeTest, ACsvExportIsAReferenceByKeyOrElseByName) {
    add(Utf8ToCp1251("Первый канал"), true, 1);
    add("Two", true, 2);
    add(Utf8ToCp1251("Ёлка"), true, 3);
    // The same services in another order as a key CSV, and as names only in other cases.
    CsvWriter byKey;
    // The columns are found by their headers: they stand in another order than in the export, and
    // several are absent. The names x and y fit no service, which shows that the key decides when
    // its columns are there.
    byKey.record({"Type", "SvcId", "Freq", "Polar", "Position", "Name"});
    byKey.record({"TV", "3", "11727", "H", "19.2", "x"});
    byKey.record({"TV", "1", "11727", "H", "19.2", "y"});
    channeldb::MarkedText why;
    auto reference = ReferenceFromCsv(byKey.text(), why);
    ASSERT_TRUE(reference) << why.English();
    EXPECT_FALSE(reference->byName);
    document.orderLike(PlanOrderLike(ListServices(db), *reference, false));
    EXPECT_EQ(names(true), (Names{Utf8ToCp1251("Ёлка"), Utf8ToCp1251("Первый канал"), "Two"}));

    // Without key columns the names have to do, compared without regard to case, Cyrillic
    // included. Ёлка has no entry and therefore goes last.
    CsvWriter byName;
    byName.record({"N", "Name"});
    byName.record({"1", "TWO"});
    byName.record({"2", Utf8ToCp1251("пЕРВЫЙ КАНАЛ")});
    reference = ReferenceFromCsv(byName.text(), why);
    ASSERT_TRUE(reference) << why.English();
    EXPECT_TRUE(reference->byName);
    const OrderPlan plan = PlanOrderLike(ListServices(db), *reference, false);
    EXPECT_EQ(plan.matched, 2);
    document.orderLike(plan);
    EXPECT_EQ(names(true), (Names{"Two", Utf8ToCp1251("Первый канал"), Utf8ToCp1251("Ёлка")}));

    // There are neither key columns nor a Name column, so nothing could be matched: the result is
    // empty and why holds the reason.
    EXPECT_FALSE(ReferenceFromCsv("N,Title\r\n1,x\r\n", why));
    EXPECT_NE(why.English(), "");
}

TEST_F(OrderLikeTest, AnExportedListOrdersItsOwnFileAsItIs) {
    add("A", true, 1);
    add("B", false, 2);
    add("C", true, 3);
    channeldb::MarkedText why;
    const auto fromCsv = ReferenceFromCsv(ServicesCsv(ListServices(db)), why);
    ASSERT_TRUE(fromCsv) << why.English();
    // The plan's order holds places in the table, counted from 1: A is 1, C is 3 and the radio
    // service B is 2.
    const OrderPlan plan = PlanOrderLike(ListServices(db), *fromCsv, false);
    EXPECT_EQ(plan.matched, 3);
    EXPECT_EQ(plan.unmatched, 0);
    EXPECT_EQ(plan.order, (std::vector<int>{1, 3, 2}));  // TV first, as the export lists them
}

TEST_F(OrderLikeTest, FavouritesAreTakenOverByGroupNameAndUndoneWithTheOrder) {
    const std::int32_t sport = addGroup(Utf8ToCp1251("Спорт"));
    const std::int32_t films = addGroup("Films");
    add("A", true, 1, (1u << films) | (1u << 20));  // bit 20 is no group's and stays
    add("B", true, 2, 1u << sport);
    add("C", true, 3);
    Reference reference;
    reference.hasGroups = true;
    // Gone names no group of the open list and is passed over. B's list is empty, which with
    // hasGroups set takes it out of Sport instead of leaving it there.
    reference.entries = {Entry(true, 3, {"Films"}), Entry(true, 1, {Utf8ToCp1251("Спорт"), "Gone"}),
                         Entry(true, 2, {})};
    // A sort by name would go on covering the new row order, so the step has to lift it, as
    // isSorted shows below.
    db.ServiceTable.sortBy({channeldb::SvcField::Name}, true);
    const OrderPlan plan = PlanOrderLike(ListServices(db), reference, true);
    document.orderLike(plan);

    EXPECT_FALSE(db.ServiceTable.isSorted());
    EXPECT_EQ(names(true), (Names{"C", "A", "B"}));
    // Reads the list afresh at each call, so it also serves after undo, when index 0 is A again
    // instead of C.
    const auto favIdx = [&](std::size_t i) { return ListServices(db).services[i].favIdx; };
    EXPECT_EQ(favIdx(0), 1u << films);
    // A had Films and bit 20. Taking over the groups clears Films, sets Sport and leaves bit 20
    // alone.
    EXPECT_EQ(favIdx(1), (1u << sport) | (1u << 20));
    EXPECT_EQ(favIdx(2), 0u);
    // The favourite rows mirror the bits: C in Films, A in Sport.
    db.FavTable.setFilterText("");
    std::vector<std::pair<std::int32_t, std::int32_t>> rows;
    for (int p = 1; p <= db.FavTable.rowCount(); ++p)
        rows.emplace_back(channeldb::valueAsInt(
                              db.FavTable.valueAtPosition(p, channeldb::FavField::GroupFav_Code)),
                          channeldb::valueAsInt(
                              db.FavTable.valueAtPosition(p, channeldb::FavField::Service_Code)));
    // The order of the favourite rows is not under test, and neither is which group has the lower
    // code, so both sides are sorted before they are compared.
    std::sort(rows.begin(), rows.end());
    const auto codeOf = [&](std::size_t i) { return ListServices(db).services[i].code; };
    std::vector<std::pair<std::int32_t, std::int32_t>> expected{{sport, codeOf(1)},
                                                                {films, codeOf(0)}};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rows, expected);

    EXPECT_EQ(document.undoName(), "Order like");
    // A single undo has to bring back the row order and the favourite bits together.
    document.undo();
    EXPECT_EQ(names(true), (Names{"A", "B", "C"}));
    EXPECT_EQ(favIdx(0), (1u << films) | (1u << 20));
    EXPECT_EQ(favIdx(1), 1u << sport);
    EXPECT_EQ(document.redoName(), "Order like");
}

}  // namespace
}  // namespace zalvon::exchange
