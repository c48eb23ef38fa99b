// Whole files through the writer and the reader: content made by the demo builder is saved,
// loaded and saved again, and the second file must carry the same chunk bodies.

#include <algorithm>

#include "demo/demo_content.h"
#include "image_builder.h"
#include "record_chunk_fixture.h"

namespace zalvon::settingsfile::testing {
namespace {

using namespace channeldb;

class RoundTripTest : public RecordChunkTest, public ::testing::WithParamInterface<demo::DemoSize> {
protected:
    // The counts come in the order of dataTables(), which the expected list in the test has to
    // follow.
    std::vector<std::int32_t> RowCounts() {
        std::vector<std::int32_t> counts;
        for (Table* table : db.dataTables()) counts.push_back(table->recordCount());
        return counts;
    }
};

// LoadBytes empties the tables and resets the object, so the second save can draw only on what the
// first file held. The fifth table is expected to have 16 rows at each size, even when the other
// counts are zero.
TEST_P(RoundTripTest, SavingWhatWasLoadedGivesTheSameChunkBodies) {
    const demo::DemoSize size = GetParam();
    demo::FillDemoContent(db, rir, size);
    const std::vector<std::int32_t> counts{size.satellites, size.lnbs, size.transponders,
                                           size.services,   16,        size.memberships};
    ASSERT_EQ(RowCounts(), counts);
    const Bytes first = Save();

    LoadBytes(first);
    ASSERT_TRUE(loaded.accepted()) << loaded.reason.English();
    EXPECT_EQ(RowCounts(), counts);
    const Bytes second = Save();

    // Comparing chunk by chunk before the whole files makes a failure name the tag that differs.
    // The check for the tag has to come first, since at() throws on a missing one.
    const auto before = InflatedChunks(first);
    const auto after = InflatedChunks(second);
    ASSERT_EQ(before.size(), 11u);
    for (const auto& [tag, body] : before) {
        ASSERT_TRUE(after.contains(tag)) << std::hex << tag;
        EXPECT_TRUE(after.at(tag) == body) << "chunk 0x" << std::hex << tag << " differs";
    }
    // Equal bodies are not enough here: the framing and the compressed bytes must come out the
    // same too.
    EXPECT_TRUE(first == second);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RoundTripTest,
                         ::testing::Values(demo::kDemoSize, demo::kLargeDemoSize,
                                           demo::DemoSize{0, 0, 0, 0, 0}),
                         [](const auto& info) {
                             // GoogleTest needs a different name for each case, so two sizes with
                             // the same number of services would clash.
                             return "services_" + std::to_string(info.param.services);
                         });

// Satellites are compared by name because their index in the file changes with the sort order; a
// stale index would show up as a transponder or service under the wrong satellite.
TEST_F(RecordChunkTest, SortedSatellitesAreSavedInThatOrderAndKeepTheirTransponders) {
    demo::FillDemoContent(db, rir, demo::kDemoSize);
    db.SatelliteTable.sortBy({SatField::Name}, false);
    const std::vector<std::string> sortedNames = Texts(db.SatelliteTable, SatField::Name);
    const std::vector<std::string> tpSatellites = Texts(db.TrTable, TpField::SatName);
    // The file holds the TV services before the radio services, each in table order.
    std::vector<std::pair<bool, std::string>> services;
    ForEachRow(db.ServiceTable, [&] {
        services.emplace_back(db.ServiceTable.asInt(SvcField::TypCh) == 1,
                              db.ServiceTable.asText(SvcField::SatName));
    });
    // The stable partition keeps the table order inside each half: TV a, radio b, TV c becomes a,
    // c, b. This matches the file only while each demo service is either TV or radio.
    std::stable_partition(services.begin(), services.end(), [](const auto& s) { return s.first; });
    std::vector<std::string> serviceSatellites;
    for (const auto& service : services) serviceSatellites.push_back(service.second);

    LoadBytes(Save());
    EXPECT_EQ(Texts(db.SatelliteTable, SatField::Name), sortedNames);
    EXPECT_EQ(Texts(db.TrTable, TpField::SatName), tpSatellites);
    EXPECT_EQ(Texts(db.ServiceTable, SvcField::SatName), serviceSatellites);
}

TEST_F(RecordChunkTest, ATransponderChunkUnderAnotherTagIsSavedUnderTheFirst) {
    // One 16-byte record starting at offset 16, right after the framing; the 11766 in its first
    // two bytes is the mark looked for after the save.
    Bytes tps = RecordBody(1, 16, 1);
    PutU16(tps, 16, 11766);
    LoadBytes(BuildImage({{0xFD030302, tps}}).bytes);
    ASSERT_EQ(db.TrTable.recordCount(), 1);
    const auto chunks = InflatedChunks(Save());
    EXPECT_FALSE(chunks.contains(0xFD030302));
    ASSERT_TRUE(chunks.contains(0xFD030300));
    EXPECT_EQ(GetU16(chunks.at(0xFD030300), 16), 11766);
}

}  // namespace
}  // namespace zalvon::settingsfile::testing
