/*
 * Feeds hand-made chunk bodies to the readers of favourite groups and services, then checks the
 * database tables, the raw group block kept beside them and the body that WriteFavGroups makes.
 * Groups live in 128-byte name slots of a 2048-byte block, so there are at most 16. Membership
 * comes from a bit mask in each service record, which turns into rows of FavTable numbered through
 * FavCounters. Writing combines the names in the table with the kept block, which is why the tests
 * look at bytes behind a name's NUL too.
 */
#include "record_chunk_fixture.h"
#include "settingsfile/chunk_kinds.h"

namespace zalvon::settingsfile::testing {
namespace {

using namespace channeldb;

// A group chunk body: the size field, then `data` (the slots as they stand in the file).
Bytes GroupBody(std::uint16_t size, const Bytes& data) { return FramedBody(size, data); }

// Each name starts at a multiple of 128 and the rest of its slot stays zero. A name has to be
// shorter than its slot to keep a NUL.
Bytes Slots(const std::vector<std::string>& names) {
    Bytes data(names.size() * 128);
    for (std::size_t g = 0; g < names.size(); ++g) PutText(data, g * 128, names[g]);
    return data;
}

struct SizeCase {
    std::uint16_t size;
    std::size_t held;  // bytes of group data in the body
    int groups;
    // Lets gtest print the case in words when it fails, instead of as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const SizeCase& c) {
        return out << "size " << c.size << ", " << c.held << " bytes held -> " << c.groups
                   << " groups";
    }
};

class FavGroupSizeTest : public RecordChunkTest, public ::testing::WithParamInterface<SizeCase> {};

// The usable length is the smallest of the size field, the bytes held and 2048, and the group
// count is that length divided by 128, rounded down. A size of 2048 with 200 bytes held gives 200
// / 128 = 1 group.
TEST_P(FavGroupSizeTest, MakesOneGroupPerWholeSlotAndKeepsTheRestOfTheBlock) {
    const SizeCase& c = GetParam();
    rir.FavGroupBlock.fill(0x33);  // left by an earlier file
    Bytes data = Filled(c.held, 0x61);
    ASSERT_TRUE(ReadFavGroups(rir, {tags::kFavGroups, GroupBody(c.size, data)}));
    EXPECT_EQ(db.GroupFavTable.recordCount(), c.groups);
    // Codes count from 0 and the display order N from 1.
    EXPECT_EQ(Ints(db.GroupFavTable, GroupField::Code), Numbers(0, c.groups));
    EXPECT_EQ(Ints(db.GroupFavTable, GroupField::N), Numbers(1, c.groups));
    // The copy is by bytes and not by slots: with 300 bytes, the 44 behind the second slot reach
    // the block although they make no group. Bytes past the copy keep the 0x33 of before.
    const std::size_t copied = std::min<std::size_t>({c.size, c.held, 2048});
    for (std::size_t i = 0; i < 2048; ++i)
        ASSERT_EQ(rir.FavGroupBlock[i], i < copied ? data[i] : 0x33) << "block byte " << i;
}

INSTANTIATE_TEST_SUITE_P(Sizes, FavGroupSizeTest,
                         ::testing::Values(SizeCase{2048, 2048, 16}, SizeCase{1024, 1024, 8},
                                           SizeCase{300, 300, 2},  // the remainder makes no group
                                           SizeCase{4096, 4096, 16},  // more than the block holds
                                           SizeCase{2048, 200, 1},    // the body ends first
                                           SizeCase{0, 0, 0}));

// The last byte of a slot is reserved for the NUL, so a full slot of 128 characters loses its last
// one both in the table and in the file.
TEST_F(RecordChunkTest, ASlotWithoutNulGives127CharactersAndIsWrittenWithOne) {
    ReadFavGroups(rir, {tags::kFavGroups, GroupBody(128, Bytes(128, 'x'))});
    db.GroupFavTable.first();
    EXPECT_EQ(db.GroupFavTable.asText(GroupField::Name), std::string(127, 'x'));
    const Bytes body = Write(WriteFavGroups);
    // 2 bytes of size, 14 reserved, the 2048-byte block and 3 trailing zeros. The whole block is
    // written even though one slot was read.
    ASSERT_EQ(body.size(), 2067u);
    EXPECT_EQ(GetU16(body, 0), 2048);
    EXPECT_EQ(body[16 + 126], 'x');
    EXPECT_EQ(body[16 + 127], 0);
    EXPECT_EQ(Bytes(body.begin() + 2, body.begin() + 16), Bytes(14, 0));
    EXPECT_EQ(Bytes(body.end() - 3, body.end()), Bytes(3, 0));
}

TEST_F(RecordChunkTest, RenamingKeepsTheTailOfTheLongerNameAndEncodesCyrillic) {
    ReadFavGroups(rir, {tags::kFavGroups, GroupBody(256, Slots({"Documentaries", "Kids"}))});
    db.GroupFavTable.first();
    db.GroupFavTable.edit();
    db.GroupFavTable.setText(GroupField::Name, "News");
    // The first edit is not posted explicitly; moving to the next record has to store it, or
    // "News" would be missing from the body.
    db.GroupFavTable.next();
    db.GroupFavTable.edit();
    db.GroupFavTable.setText(GroupField::Name, "\xCA\xE8\xED\xEE");  // Кино
    db.GroupFavTable.post();
    const Bytes body = Write(WriteFavGroups);
    // "News" and its NUL cover the first five letters of "Documentaries", and "entaries" stays
    // behind them as it was.
    EXPECT_EQ(std::string(body.begin() + 16, body.begin() + 16 + 14),
              std::string("News\0entaries\0", 14));
    // The second slot starts at 16 + 128 = 144. The table holds the name in Windows-1251 and the
    // file in ISO 8859-5, so 0xCA becomes 0xBA.
    EXPECT_EQ(Bytes(body.begin() + 144, body.begin() + 149), (Bytes{0xBA, 0xD8, 0xDD, 0xDE, 0}));
}

TEST_F(RecordChunkTest, MembersAreNumberedInReadingOrderPerGroup) {
    Bytes services = RecordBody(3, 40, 3);
    PutU32(services, RecordStart(0, 40) + 16, 1u << 3);       // A
    PutU32(services, RecordStart(1, 40) + 16, 1u << 3);       // B
    // Bits 0 and 3 put this service into two groups. The lower bit is handled first, so the row
    // for group 0 comes before the one for group 3.
    PutU32(services, RecordStart(2, 40) + 16, 1u << 3 | 1u);  // C
    ReadServices(rir, {tags::kTvServices, services});
    EXPECT_EQ(Ints(db.FavTable, FavField::GroupFav_Code), (std::vector<std::int32_t>{3, 3, 0, 3}));
    EXPECT_EQ(Ints(db.FavTable, FavField::Service_Code), (std::vector<std::int32_t>{0, 1, 2, 2}));
    // Numbers run per group: the third service is number 1 in group 0 and number 3 in group 3.
    // Each counter ends at the last number given out.
    EXPECT_EQ(Ints(db.FavTable, FavField::N), (std::vector<std::int32_t>{1, 2, 1, 3}));
    EXPECT_EQ(Ints(db.FavTable, FavField::TypCh), (std::vector<std::int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(rir.FavCounters[3], 3);
    EXPECT_EQ(rir.FavCounters[0], 1);
}

TEST_F(RecordChunkTest, AddFavouritesCopiesTheServicesSatelliteName) {
    db.SatelliteTable.append();
    db.SatelliteTable.setText(SatField::Name, "Astra");
    db.SatelliteTable.post();
    db.ServiceTable.append();
    db.ServiceTable.setInt(SvcField::SatIdx, 0);
    db.ServiceTable.setInt(SvcField::TypCh, 0);
    db.ServiceTable.post();
    AddFavourites(rir, 0);
    EXPECT_EQ(db.FavTable.recordCount(), 0);
    // Bit 15 is the last that stands for a group. Bit 16 is ignored, so the two bits make one row.
    AddFavourites(rir, 1u << 15 | 1u << 16);
    db.FavTable.first();
    EXPECT_EQ(db.FavTable.recordCount(), 1);
    EXPECT_EQ(db.FavTable.asInt(FavField::GroupFav_Code), 15);
    EXPECT_EQ(db.FavTable.asText(FavField::SatName), "Astra");
    EXPECT_EQ(db.FavTable.asInt(FavField::TypCh), 0);
}

struct BitCase {
    std::uint32_t mask;
    std::int32_t group;
    bool set;
    friend std::ostream& operator<<(std::ostream& out, const BitCase& c) {
        // std::hex stays in force on the stream, so std::dec is needed for the group to print as
        // decimal.
        return out << "mask 0x" << std::hex << c.mask << std::dec << ", group " << c.group;
    }
};

class FavBitTest : public ::testing::TestWithParam<BitCase> {};

TEST_P(FavBitTest, TestsTheGroupNumberModulo32) {
    EXPECT_EQ(IsFavBitSet(GetParam().mask, GetParam().group), GetParam().set);
}

// 35 modulo 32 is 3, the bit set in 0x8. Group -32 comes down to bit 0, so negative numbers have
// to wrap as well, and bit 31 checks the top of the mask.
INSTANTIATE_TEST_SUITE_P(Bits, FavBitTest,
                         ::testing::Values(BitCase{0x8, 35, true}, BitCase{0x8, 3, true},
                                           BitCase{0x8, 2, false}, BitCase{0x80000000u, 31, true},
                                           BitCase{0x1, 32, true}, BitCase{0x1, -32, true},
                                           BitCase{0x0, 0, false}));

}  // namespace
}  // namespace zalvon::settingsfile::testing
