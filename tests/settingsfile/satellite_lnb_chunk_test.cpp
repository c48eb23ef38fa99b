/*
 * Puts satellite and LNB records through their readers and writers one chunk at a time, with
 * bodies built byte by byte. Read tests fill a body and look at the table rows; write tests fill
 * rows and look at the bytes, which Write lays over stale data so that unset bytes show.
 * WriteSatellites also records in rir.stores.SatIndexMap where each satellite code ended up, and
 * WriteTransponders relies on this, so the satellites have to be written first. The readers stop
 * at a fixed number of records, while the satellite writer has no such limit at 250.
 */
#include <cmath>

#include "record_chunk_fixture.h"
#include "settingsfile/chunk_kinds.h"

namespace zalvon::settingsfile::testing {
namespace {

using namespace channeldb;
// Record layout as the tests use it: name in bytes 0 to 31, USALS tenths as a signed 16-bit number
// at 32, position at 34, LNB index in byte 36, and 11 bytes up to the end that are written as
// zero.
constexpr std::size_t kSat = 48;
// Bytes 0 to 12 hold plain values, byte 13 the packed flags and byte 14 the positioner index;
// bytes 15 to 27 are ignored on reading and zeroed on writing.
constexpr std::size_t kLnb = 28;

class SatelliteChunkTest : public RecordChunkTest {
protected:
    // Code is left to the table, which numbers new rows from 0; the tests below count on that when
    // they refer to a satellite by its code.
    void AddSatellite(std::string_view name, double usals, int lnb = 0) {
        db.SatelliteTable.append();
        db.SatelliteTable.setText(SatField::Name, name);
        db.SatelliteTable.setFloat(SatField::USALS, usals);
        db.SatelliteTable.setInt(SatField::Lnb_Index, lnb);
        db.SatelliteTable.post();
    }
};

// The rows expected are the smallest of the count in the header, the whole records present and the
// limit of 250.
struct CountCase {
    std::uint16_t count;
    std::size_t held;
    int rows;
    friend std::ostream& operator<<(std::ostream& out, const CountCase& c) {
        return out << "count " << c.count << ", records held " << c.held << " -> rows " << c.rows;
    }
};

class SatelliteCountTest : public SatelliteChunkTest,
                           public ::testing::WithParamInterface<CountCase> {};

TEST_P(SatelliteCountTest, ReadsAtMost250WholeRecords) {
    const CountCase c = GetParam();
    Bytes body = RecordBody(c.count, kSat, c.held);
    body.push_back(0x41);  // a partial record after the last whole one is not read
    ASSERT_TRUE(ReadSatellites(rir, {tags::kSatellites, body}));
    ASSERT_EQ(db.SatelliteTable.recordCount(), c.rows);
    // Code starts at 0 and N at 1, so the two differ by one for each row just read.
    EXPECT_EQ(Ints(db.SatelliteTable, SatField::Code), Numbers(0, c.rows));
    EXPECT_EQ(Ints(db.SatelliteTable, SatField::N), Numbers(1, c.rows));
}

INSTANTIATE_TEST_SUITE_P(Counts, SatelliteCountTest,
                         ::testing::Values(CountCase{0, 0, 0}, CountCase{5, 5, 5},
                                           CountCase{300, 300, 250},
                                           CountCase{10, 3, 3},  // the body ends first
                                           CountCase{1, 0, 0}));

TEST_F(SatelliteChunkTest, ReadsNameUsalsPositionAndLnb) {
    Bytes body = RecordBody(2, kSat, 2);
    const std::size_t r0 = RecordStart(0, kSat), r1 = RecordStart(1, kSat);
    // With all 32 bytes used, only the field width ends the name; a reader looking for a NUL would
    // run on into the USALS bytes.
    PutText(body, r0, std::string(32, 'S'));  // no terminator
    PutText(body, r0 + 32, "\x85\xFF");       // -123 tenths
    // The top bit is set on purpose: the position must come back as 48879 and not as a negative
    // number.
    PutU16(body, r0 + 34, 0xBEEF);
    body[r0 + 36] = 4;
    PutText(body, r1, "\xB0\xB1");  // receiver Cyrillic
    PutU16(body, r1 + 32, 131);
    ASSERT_TRUE(ReadSatellites(rir, {tags::kSatellites, body}));
    Table& sats = db.SatelliteTable;
    sats.first();
    EXPECT_EQ(sats.asText(SatField::Name), std::string(32, 'S'));
    EXPECT_DOUBLE_EQ(sats.asFloat(SatField::USALS), -12.3);
    EXPECT_EQ(sats.asInt(SatField::Position), 0xBEEF);
    EXPECT_EQ(sats.asInt(SatField::Lnb_Index), 4);
    sats.next();
    EXPECT_EQ(sats.asText(SatField::Name), "\xC0\xC1");
    EXPECT_DOUBLE_EQ(sats.asFloat(SatField::USALS), 13.1);
    // The name lookup is keyed by Code, which is 1 for the second record, and holds the converted
    // text.
    EXPECT_EQ(db.SatNameByCode.at(1), "\xC0\xC1");
}

TEST_F(SatelliteChunkTest, WritesNamesTenthsAndZeroTails) {
    AddSatellite(std::string(32, 'N'), -12.3, 300);
    AddSatellite("Astra", 13.1);
    AddSatellite("\xDD\xEA", 0.0);  // Cyrillic in Windows-1251
    const Bytes body = Write(WriteSatellites);
    ASSERT_EQ(body.size(), 16 + 3 * kSat) << Hex(body);
    EXPECT_EQ(GetU16(body, 0), 3);
    // These bytes and the padding after "Astra" held 0xAA before the write, so zeros here mean
    // that the writer cleared them itself.
    EXPECT_EQ(Bytes(body.begin() + 2, body.begin() + 16), Bytes(14, 0));
    const std::size_t r0 = RecordStart(0, kSat), r1 = RecordStart(1, kSat),
                      r2 = RecordStart(2, kSat);
    EXPECT_EQ(std::string(body.begin() + r0, body.begin() + r0 + 32), std::string(32, 'N'));
    EXPECT_EQ(body[r0 + 32], 0x85);
    EXPECT_EQ(body[r0 + 33], 0xFF);
    EXPECT_EQ(body[r0 + 36], 300 & 0xFF);  // cut to 8 bits
    EXPECT_EQ(std::string(body.begin() + r1, body.begin() + r1 + 5), "Astra");
    EXPECT_EQ(Bytes(body.begin() + r1 + 5, body.begin() + r1 + 32), Bytes(27, 0));
    EXPECT_EQ(GetU16(body, r1 + 32), 131);
    EXPECT_EQ(body[r2], 0xCD);
    EXPECT_EQ(body[r2 + 1], 0xDA);
    for (const std::size_t r : {r0, r1, r2})
        EXPECT_EQ(Bytes(body.begin() + r + 37, body.begin() + r + kSat), Bytes(11, 0)) << r;
    EXPECT_EQ(Ints(db.SatelliteTable, SatField::N), (std::vector<std::int32_t>{1, 2, 3}));
}

// A tenth becomes a fractional number of degrees on reading, which binary cannot hold exactly in
// most cases, so the writer has to round to get the same integer back. The test walks all 65536
// values in batches of 250, the most one read accepts; the last batch starts at 32732 and holds
// 36.
TEST_F(SatelliteChunkTest, EveryTenthFromMinus3276_8To3276_7SurvivesReadAndWrite) {
    for (int from = -32768; from <= 32767; from += 250) {
        const int count = std::min(250, 32768 - from);
        Bytes body = RecordBody(static_cast<std::uint16_t>(count), kSat, count);
        for (int i = 0; i < count; ++i)
            PutU16(body, RecordStart(i, kSat) + 32, static_cast<std::uint16_t>(from + i));
        // Rows of the previous batch have to go, so that written record i is the one just made
        // from from + i.
        db.EmptyAllTables();
        ReadSatellites(rir, {tags::kSatellites, body});
        const Bytes written = Write(WriteSatellites);
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(static_cast<std::int16_t>(GetU16(written, RecordStart(i, kSat) + 32)),
                      from + i);
    }
}

struct UsalsCase {
    double degrees;
    std::int16_t tenths;
    friend std::ostream& operator<<(std::ostream& out, const UsalsCase& c) {
        return out << c.degrees << " degrees -> " << c.tenths << " tenths";
    }
};

class UsalsWriteTest : public SatelliteChunkTest,
                       public ::testing::WithParamInterface<UsalsCase> {};

// The value is scaled by ten, rounded and then held within 16 bits, so 5000 degrees gives 32767
// and does not wrap round to some other position.
TEST_P(UsalsWriteTest, RoundsHalfAwayFromZeroAndKeepsToTheRange) {
    AddSatellite("S", GetParam().degrees);
    const Bytes body = Write(WriteSatellites);
    EXPECT_EQ(static_cast<std::int16_t>(GetU16(body, RecordStart(0, kSat) + 32)),
              GetParam().tenths);
}

// 0.25 is exact in binary, so 2.5 is a true half and tests the rounding direction on both sides of
// zero. NAN has no nearest tenth and is written as 0.
INSTANTIATE_TEST_SUITE_P(Tenths, UsalsWriteTest,
                         ::testing::Values(UsalsCase{0.25, 3}, UsalsCase{-0.25, -3},
                                           UsalsCase{0.24, 2}, UsalsCase{3276.7, 32767},
                                           UsalsCase{5000.0, 32767}, UsalsCase{-5000.0, -32768},
                                           UsalsCase{NAN, 0}));

// A transponder refers to its satellite by Code in the table but by record position in the file.
// Sorting by name gives Amos, Hot Bird, Thor, so code 0 turns into position 1 while code 2 stays
// at 2.
TEST_F(SatelliteChunkTest, WritesASortedTableInItsShownOrderAndTranspondersFollow) {
    AddSatellite("Hot Bird", 13.0);  // Code 0
    AddSatellite("Amos", -4.0);      // Code 1
    AddSatellite("Thor", -0.8);      // Code 2
    db.TrTable.append();
    db.TrTable.setInt(TpField::Freq, 11000);
    db.TrTable.setInt(TpField::SatIdx, 0);
    db.TrTable.post();
    db.TrTable.append();
    db.TrTable.setInt(TpField::Freq, 12000);
    db.TrTable.setInt(TpField::SatIdx, 2);
    db.TrTable.post();
    db.SatelliteTable.sortBy({SatField::Name}, false);

    const Bytes sats = Write(WriteSatellites);
    const Bytes tps = Write(WriteTransponders);
    EXPECT_EQ(
        std::string(sats.begin() + RecordStart(0, kSat), sats.begin() + RecordStart(0, kSat) + 4),
        "Amos");
    EXPECT_EQ(sats[RecordStart(1, kSat)], 'H');
    EXPECT_EQ(sats[RecordStart(2, kSat)], 'T');
    EXPECT_EQ(Ints(db.SatelliteTable, SatField::N), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(GetU16(tps, RecordStart(0, 16) + 8), 1);  // Hot Bird is written second
    EXPECT_EQ(GetU16(tps, RecordStart(1, 16) + 8), 2);  // Thor third
}

// The writer renumbers N while the table is sorted by that very column. If the walk followed the
// changing sort, a row could move and be written twice or missed; D, C, B, A must each come out
// once.
TEST_F(SatelliteChunkTest, ATableSortedByNumberIsWrittenOnceInThatOrder) {
    for (const char* name : {"A", "B", "C", "D"}) AddSatellite(name, 0.0);
    db.SatelliteTable.sortBy({SatField::N}, true);
    const Bytes body = Write(WriteSatellites);
    std::string order;
    for (int i = 0; i < 4; ++i) order += static_cast<char>(body[RecordStart(i, kSat)]);
    EXPECT_EQ(order, "DCBA");
    EXPECT_EQ(rir.stores.SatIndexMap.at(3), 0u);
    EXPECT_EQ(rir.stores.SatIndexMap.at(0), 3u);
}

// The limit of 250 belongs to the reader, so all 260 rows are written. The last row has position
// 259 whatever its code, and looking up the code -1 gives 0 without throwing.
TEST_F(SatelliteChunkTest, WritesEveryRowBeyond250AndACodeBeyondTheMap) {
    for (int i = 0; i < 260; ++i) AddSatellite("S", 0.0);
    db.SatelliteTable.last();
    db.SatelliteTable.edit();
    db.SatelliteTable.setInt(SatField::Code, 5000);
    db.SatelliteTable.post();
    const Bytes body = Write(WriteSatellites);
    EXPECT_EQ(GetU16(body, 0), 260);
    EXPECT_EQ(body.size(), 16 + 260 * kSat);
    EXPECT_EQ(rir.stores.SatIndexMap.at(5000), 259u);
    EXPECT_EQ(rir.stores.SatIndexMap.at(-1), 0u);
}

TEST_F(RecordChunkTest, LnbFlagByteE5ReadsAndWritesBack) {
    Bytes body = RecordBody(1, kLnb, 1);
    const std::size_t r = RecordStart(0, kLnb);
    const Bytes fields = Filled(13, 1);  // Type 1, ResByte 2, Freq 0x0403, ...
    std::copy(fields.begin(), fields.end(), body.begin() + r);
    // 0xE5 is 11100101 in binary. Bits 3 and 4 are Positioner, here 0, and bit 1 is V12, also 0;
    // the remaining ones give LnbPower, Kh22, Used and a ResBit of 3.
    body[r + 13] = 0xE5;
    body[r + 14] = 9;
    std::fill(body.begin() + r + 15, body.begin() + r + kLnb, 0x77);  // never read
    ASSERT_TRUE(ReadLnbs(rir, {tags::kLnbs, body}));
    Table& lnbs = db.LnbTable;
    lnbs.first();
    EXPECT_EQ(lnbs.asInt(LnbField::Code), 0);
    EXPECT_EQ(lnbs.asInt(LnbField::N), 1);
    EXPECT_EQ(lnbs.asInt(LnbField::Type), 1);
    EXPECT_EQ(lnbs.asInt(LnbField::Freq), 0x0403);
    EXPECT_EQ(lnbs.asInt(LnbField::HighFreq), 0x0807);
    EXPECT_EQ(lnbs.asInt(LnbField::SkewVer), 13);
    EXPECT_TRUE(lnbs.asBool(LnbField::LnbPower));
    EXPECT_FALSE(lnbs.asBool(LnbField::V12));
    EXPECT_TRUE(lnbs.asBool(LnbField::Kh22));
    EXPECT_EQ(lnbs.asInt(LnbField::Positioner), 0);
    EXPECT_TRUE(lnbs.asBool(LnbField::Used));
    EXPECT_EQ(lnbs.asInt(LnbField::ResBit), 3);
    EXPECT_EQ(lnbs.asInt(LnbField::PositionerIdx), 9);

    // Apart from the tail the record must come back byte for byte, so the reserved values the
    // reader met have to be kept in the row too.
    Bytes expected = body;
    std::fill(expected.begin() + r + 15, expected.end(), 0);
    EXPECT_EQ(Write(WriteLnbs), expected);
}

TEST_F(RecordChunkTest, LnbsBeyond67AreIgnoredAndWideValuesAreCut) {
    ASSERT_TRUE(ReadLnbs(rir, {tags::kLnbs, RecordBody(70, kLnb, 70)}));
    EXPECT_EQ(db.LnbTable.recordCount(), 67);
    db.LnbTable.first();
    db.LnbTable.edit();
    // 6 is 110 in binary and keeps only its low 10. Shifted by 3 without the cut, its top bit
    // would land in bit 5 and set a neighbouring flag.
    db.LnbTable.setInt(LnbField::Positioner, 6);  // two bits: 2
    db.LnbTable.setInt(LnbField::Freq, 0x12345);
    db.LnbTable.post();
    const Bytes body = Write(WriteLnbs);
    EXPECT_EQ(body.size(), 16 + 67 * kLnb);
    EXPECT_EQ(body[RecordStart(0, kLnb) + 13], 2 << 3);
    EXPECT_EQ(GetU16(body, RecordStart(0, kLnb) + 2), 0x2345);
}

}  // namespace
}  // namespace zalvon::settingsfile::testing
