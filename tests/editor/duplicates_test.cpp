// Services that share `SvcId` on the same frequency, polarisation and satellite.

#include "editor/duplicates.h"

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace zalvon::editor::testing {
namespace {

class DuplicatesTest : public EditorTest {
protected:
    // No row is located before edit, so this relies on addService leaving the new service current;
    // otherwise svcId would land on another row.
    std::int32_t add(std::int32_t transponder, std::int32_t svcId, std::int32_t typCh = 1) {
        const std::int32_t code = addService(0, transponder, typCh, "S");
        db.ServiceTable.edit();
        db.ServiceTable.setInt(channeldb::SvcField::SvcId, svcId);
        db.ServiceTable.post();
        return code;
    }
};

TEST_F(DuplicatesTest, GroupsServicesBySvcIdFrequencyPolarisationAndSatellite) {
    const std::int32_t astra = addSatellite("Astra"), hotbird = addSatellite("Hotbird");
    const std::int32_t h = addTransponder(astra, 11727, "", 1);
    const std::int32_t sameAsH = addTransponder(astra, 11727, "", 1);  // a second row, same place
    const std::int32_t v = addTransponder(astra, 11727, "", 0);
    const std::int32_t elsewhere = addTransponder(hotbird, 11727, "", 1);

    const std::int32_t a = add(h, 100);
    add(h, 101);
    const std::int32_t b = add(sameAsH, 100, 0);  // radio too: the receiver tunes by the key
    // These two miss the key of a by one part each: v has polarisation 0, elsewhere has the other
    // satellite.
    add(v, 100);
    add(elsewhere, 100);
    add(999, 100);  // no transponder, nothing to share
    const std::int32_t c = add(elsewhere, 7), d = add(elsewhere, 7);
    // Added after c and d, yet expected in the first group with a and b, so members of a group
    // need not be neighbours in the table.
    const std::int32_t e = add(h, 100);

    const std::vector<DuplicateGroup> groups = FindDuplicates(db);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].svcId, 100);
    EXPECT_EQ(groups[0].freq, 11727);
    EXPECT_EQ(groups[0].polar, 1);
    EXPECT_EQ(groups[0].satelliteCode, astra);
    EXPECT_EQ(groups[0].serviceCodes, (std::vector<std::int32_t>{a, b, e}));
    // SvcId 7 comes second although it is the smaller number, so the groups are not sorted by
    // SvcId.
    EXPECT_EQ(groups[1].svcId, 7);
    EXPECT_EQ(groups[1].satelliteCode, hotbird);
    EXPECT_EQ(groups[1].serviceCodes, (std::vector<std::int32_t>{c, d}));
}

TEST_F(DuplicatesTest, NoneWhereEveryKeyIsItsOwn) {
    // Both services share one transponder and differ in SvcId alone, so a key held by a single
    // service must yield no group.
    const std::int32_t t = addTransponder(addSatellite("Astra"), 11727, "", 1);
    add(t, 1);
    add(t, 2);
    EXPECT_TRUE(FindDuplicates(db).empty());
}

}  // namespace
}  // namespace zalvon::editor::testing
