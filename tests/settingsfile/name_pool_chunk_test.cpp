/*
 * Checks how names travel between the pool chunks and the rows of the service and transponder
 * tables. To read, rows holding a NameIndex are set up first, then a body made by hand is read
 * over them and fills in their names. To write services, WriteTvServices has to run before
 * WriteServiceNamePool, because it is what gathers the names and numbers them. Names are
 * Windows-1251 in the tables and receiver Cyrillic in the file, so both directions convert as
 * well.
 */
#include "record_chunk_fixture.h"
#include "settingsfile/chunk_kinds.h"

namespace zalvon::settingsfile::testing {
namespace {

using namespace channeldb;

// A pool body by hand: the entries back to back after the offset table, each ended by a NUL.
Bytes PoolBody(const std::vector<std::string>& entries) {
    // The zeroed offset table is in place before the loop, so body.size() there is the offset of
    // the next entry from the start of the body. For {"Kept", "Lost"} the table fills bytes 16 to
    // 23 and the entries start at 24 and 29.
    Bytes body = FramedBody(static_cast<std::uint16_t>(entries.size()), Bytes(4 * entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PutU32(body, 16 + 4 * i, static_cast<std::uint32_t>(body.size()));
        body.insert(body.end(), entries[i].begin(), entries[i].end());
        body.push_back(0);
    }
    return body;
}

class NamePoolTest : public RecordChunkTest {
protected:
    void AddService(int nameIndex, int svcId = 0, int codePage = 0) {
        db.ServiceTable.append();
        db.ServiceTable.setInt(SvcField::NameIndex, nameIndex);
        db.ServiceTable.setInt(SvcField::SvcId, svcId);
        db.ServiceTable.setInt(SvcField::CodePage, codePage);
        // Type 1 puts the row into the TV chunk; without it WriteTvServices would pass the row
        // over and the pool would stay empty.
        db.ServiceTable.setInt(SvcField::TypCh, 1);
        db.ServiceTable.post();
    }
    void AddTransponder(int nameIndex, std::string_view netName) {
        db.TrTable.append();
        db.TrTable.setInt(TpField::NameIndex, nameIndex);
        db.TrTable.setText(TpField::NetName, netName);
        db.TrTable.post();
    }
};

// codePageBefore is what the row holds before the read. An entry with no code page byte in front
// leaves it alone: "ABC" read over 3 keeps 3, and the save then puts a 3 in front of the name.
struct EntryCase {
    std::string entry;  // as the file holds it, without its NUL
    std::int32_t codePageBefore;
    std::int32_t codePage;
    std::string name;
    std::string writtenBack;  // the entry a save makes of the row
    friend std::ostream& operator<<(std::ostream& out, const EntryCase& c) {
        return out << "entry "
                   << Hex(std::span(reinterpret_cast<const std::uint8_t*>(c.entry.data()),
                                    c.entry.size()));
    }
};

class ServiceNameTest : public NamePoolTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ServiceNameTest, NamesTheServiceAndWritesItBack) {
    const EntryCase& c = GetParam();
    AddService(0, 7, c.codePageBefore);
    ASSERT_TRUE(ReadNamePool(rir, {tags::kServiceNamePool, PoolBody({c.entry, "Next entry"})}));
    db.ServiceTable.first();
    EXPECT_EQ(db.ServiceTable.asInt(SvcField::CodePage), c.codePage);
    EXPECT_EQ(db.ServiceTable.asText(SvcField::Name), c.name);

    // The pool is built anew from the rows, so "Next entry", which no row points to, is not in the
    // saved body.
    Write(WriteTvServices);
    EXPECT_EQ(Write(WriteServiceNamePool), PoolBody({c.writtenBack}));
}

// The "\x05" and "ABC" literals are kept apart because A, B and C are hex digits and would be
// taken into the escape. The entry that starts with a NUL needs its length of 5 given, or the
// string would end up empty.
INSTANTIATE_TEST_SUITE_P(
    Entries, ServiceNameTest,
    ::testing::Values(EntryCase{"\x05"
                                "ABC",
                                0, 5, "ABC",
                                "\x05"
                                "ABC"},
                      EntryCase{std::string("\0\x05"
                                            "ABC",
                                            5),
                                3, 0, "ABC", "ABC"},
                      EntryCase{"ABC", 3, 3, "ABC",
                                "\x03"
                                "ABC"},
                      EntryCase{std::string(40, 'L'), 0, 0, std::string(32, 'L'),
                                std::string(32, 'L')},
                      EntryCase{"\xBF\xE0\xD8\xD2\xD5\xE2", 0, 0, "\xCF\xF0\xE8\xE2\xE5\xF2",
                                "\xBF\xE0\xD8\xD2\xD5\xE2"},
                      // An empty name does not borrow the next entry's text.
                      EntryCase{"", 4, 0, "", ""},
                      // A code page before 32 characters: the reader takes 31 of them.
                      EntryCase{"\x02" + std::string(32, 'W'), 0, 2, std::string(31, 'W'),
                                "\x02" + std::string(31, 'W')}));

TEST_F(NamePoolTest, AnIndexOrOffsetOutsideThePoolNamesTheServiceAfterItsId) {
    AddService(2, 1234);  // equal to the entry count
    AddService(1, 55);    // its offset points past the body
    AddService(-1, 66);
    AddService(0, 77);
    Bytes body = PoolBody({"Kept", "Lost"});
    // Overwrites the second offset, at 16 + 4 * 1 = 20; the body is only 34 bytes long.
    PutU32(body, 20, 5000);
    ReadNamePool(rir, {tags::kServiceNamePool, body});
    EXPECT_EQ(Texts(db.ServiceTable, SvcField::Name),
              (std::vector<std::string>{"SVC_1234", "SVC_55", "SVC_66", "Kept"}));

    // This body is 25 bytes long, so the offset of entry 2, at 24, runs over its end, and the slot
    // of entry 1, at 20, holds the letters of "Kept" instead of an offset.
    Bytes shortBody = PoolBody({"Kept"});
    PutU16(shortBody, 0, 1000);  // claims offsets the body does not hold
    ReadNamePool(rir, {tags::kServiceNamePool, shortBody});
    EXPECT_EQ(Texts(db.ServiceTable, SvcField::Name),
              (std::vector<std::string>{"SVC_1234", "SVC_55", "SVC_66", "Kept"}));
}

// Unlike a service, a transponder without a pool entry gets no made-up name: index 9 keeps "Old",
// while index 1 has its "Old" replaced.
TEST_F(NamePoolTest, TranspondersOutsideThePoolKeepTheirNetworkName) {
    AddTransponder(0, "");
    AddTransponder(1, "Old");
    AddTransponder(9, "Old");
    ReadNamePool(rir, {tags::kTpNamePool, PoolBody({std::string(40, 'T'), "\xBD\xC2\xB2"})});
    EXPECT_EQ(Texts(db.TrTable, TpField::NetName),
              (std::vector<std::string>{std::string(32, 'T'), "\xCD\xD2\xC2", "Old"}));
}

TEST_F(NamePoolTest, WritesEntriesInOrderWithTheirOffsets) {
    EXPECT_EQ(Write(WriteServiceNamePool), Bytes(16, 0));
    // The pool is filled directly here, so no transponder has to be written first. The three
    // offsets follow from the lengths with their NULs: 16 + 12 = 28, 28 + 4 = 32, 32 + 1 = 33, and
    // the last entry of 6 bytes ends the body at 39.
    rir.TpNamePool = {"abc", "", "\xC0\xE1\xE2\xE3\xE4"};
    const Bytes body = Write(WriteTpNamePool);
    ASSERT_EQ(body.size(), 39u) << Hex(body);
    EXPECT_EQ(GetU16(body, 0), 3);
    EXPECT_EQ(GetU32(body, 16), 28u);
    EXPECT_EQ(GetU32(body, 20), 32u);
    EXPECT_EQ(GetU32(body, 24), 33u);
    EXPECT_EQ(Bytes(body.begin() + 28, body.end()),
              (Bytes{'a', 'b', 'c', 0, 0, 0xB0, 0xD1, 0xD2, 0xD3, 0xD4, 0}));
}

// The code page byte does not count against the 32 characters when writing, so the entry is 33
// bytes before its NUL.
TEST_F(NamePoolTest, AFullNameAfterACodePageIsWrittenWhole) {
    AddService(0, 1, 2);
    db.ServiceTable.edit();
    db.ServiceTable.setText(SvcField::Name, std::string(32, 'F'));
    db.ServiceTable.post();
    Write(WriteTvServices);
    EXPECT_EQ(Write(WriteServiceNamePool), PoolBody({"\x02" + std::string(32, 'F')}));
}

TEST_F(NamePoolTest, ServicesNamedAlikeGetEntriesOfTheirOwn) {
    for (int i = 0; i < 2; ++i) {
        AddService(0);
        db.ServiceTable.edit();
        db.ServiceTable.setText(SvcField::Name, "Same");
        db.ServiceTable.post();
    }
    Write(WriteTvServices);
    // Both rows started with NameIndex 0; the writer stores the new pool position in the row as
    // well as in the record.
    EXPECT_EQ(Ints(db.ServiceTable, SvcField::NameIndex), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(Write(WriteServiceNamePool), PoolBody({"Same", "Same"}));
}

}  // namespace
}  // namespace zalvon::settingsfile::testing
