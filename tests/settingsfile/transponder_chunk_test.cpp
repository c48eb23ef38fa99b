/*
 * Runs hand-built chunks through ReadTransponders and table rows through WriteTransponders, and
 * checks both the rows of TrTable and the maps kept in rir.stores. Reading turns records into rows
 * whose Code is the record's index where that is free; writing gives the rows new indices from 0
 * and maps Code to index in TpIndexMap. Satellites have to be written before transponders, because
 * a record refers to its satellite by written position.
 */
#include "record_chunk_fixture.h"
#include "settingsfile/chunk_kinds.h"

namespace zalvon::settingsfile::testing {
namespace {

using namespace channeldb;
constexpr std::size_t kTp = 16;

// Transponder records by hand: frequency and satellite index, the rest zero.
Bytes TransponderBody(const std::vector<std::pair<std::uint16_t, std::uint16_t>>& freqAndSat) {
    // The count word at the start of the body agrees with the records that follow; a test that
    // needs a false count overwrites offset 0 afterwards.
    Bytes body = RecordBody(static_cast<std::uint16_t>(freqAndSat.size()), kTp, freqAndSat.size());
    for (std::size_t i = 0; i < freqAndSat.size(); ++i) {
        PutU16(body, RecordStart(i, kTp), freqAndSat[i].first);
        PutU16(body, RecordStart(i, kTp) + 8, freqAndSat[i].second);
    }
    return body;
}

class TransponderChunkTest : public RecordChunkTest {
protected:
    void AddTransponder(int freq, int satIdx, std::string_view netName) {
        db.TrTable.append();
        db.TrTable.setInt(TpField::Freq, freq);
        db.TrTable.setInt(TpField::SatIdx, satIdx);
        db.TrTable.setText(TpField::NetName, netName);
        db.TrTable.post();
    }
};

TEST_F(TransponderChunkTest, EmptyRecordsAreSkippedButKeepTheirIndex) {
    // 77 is a satellite that no record below names, so an overwritten entry would show.
    rir.stores.TpSatMap.set(2, 77);
    ASSERT_TRUE(ReadTransponders(
        rir, {tags::kTransponders,
              TransponderBody({{11000, 1}, {11100, 1}, {0, 9}, {11300, 2}, {11400, 3}})}));
    EXPECT_EQ(Ints(db.TrTable, TpField::Code), (std::vector<std::int32_t>{0, 1, 3, 4}));
    EXPECT_EQ(Ints(db.TrTable, TpField::N), (std::vector<std::int32_t>{1, 2, 3, 5}));
    EXPECT_EQ(Ints(db.TrTable, TpField::Freq),
              (std::vector<std::int32_t>{11000, 11100, 11300, 11400}));
    EXPECT_EQ(rir.stores.TpSatMap.at(2), 77u);  // the empty record leaves its entry alone
    EXPECT_EQ(rir.stores.TpSatMap.at(3), 2u);
    EXPECT_EQ(db.TpFreqByCode.at(4), 11400);
    for (const bool used : Ints(db.TrTable, TpField::Used)) EXPECT_FALSE(used);
}

TEST_F(TransponderChunkTest, ReadsAtMost8000AndStopsAtTheEndOfTheBody) {
    Bytes body = RecordBody(9000, kTp, 9000);
    // The frequency must not be zero, or the records would be skipped as empty and the cap never
    // reached.
    for (std::size_t i = 0; i < 9000; ++i) PutU16(body, RecordStart(i, kTp), 10700);
    ReadTransponders(rir, {tags::kTransponders, body});
    EXPECT_EQ(db.TrTable.recordCount(), 8000);

    db.EmptyAllTables();
    Bytes shortBody = TransponderBody({{11000, 0}, {11100, 0}});
    // Announces 500 records while the bytes hold two; the end of the body wins over the count.
    PutU16(shortBody, 0, 500);
    ReadTransponders(rir, {tags::kTransponders, shortBody});
    EXPECT_EQ(db.TrTable.recordCount(), 2);
}

TEST_F(TransponderChunkTest, FlagWord1236ReadsAndWritesBack) {
    Bytes body = TransponderBody({{12000, 0}});
    const std::size_t r = RecordStart(0, kTp);
    PutU16(body, r + 2, 27500);
    PutU16(body, r + 4, 1);
    PutU16(body, r + 6, 1079);
    // 0x1236 splits into 0x123 = 291, which ResBit receives, and the low digit 6, binary 0110,
    // whose two set bits agree with EchoEit and BellEit at 1 and Polar at 0.
    PutU16(body, r + 12, 0x1236);
    PutU16(body, r + 14, 0xFFFF);  // never read
    ReadTransponders(rir, {tags::kTransponders2, body});
    Table& tps = db.TrTable;
    tps.first();
    EXPECT_EQ(tps.asInt(TpField::Polar), 0);
    EXPECT_EQ(tps.asInt(TpField::EchoEit), 1);
    EXPECT_EQ(tps.asInt(TpField::BellEit), 1);
    EXPECT_EQ(tps.asInt(TpField::ResBit), 291);
    EXPECT_EQ(tps.asInt(TpField::TsId), 1079);

    const Bytes written = Write(WriteTransponders);
    EXPECT_EQ(GetU16(written, r + 12), 0x1236);
    EXPECT_EQ(GetU16(written, r + 2), 27500);
    EXPECT_EQ(GetU16(written, r + 14), 0);
}

TEST_F(TransponderChunkTest, WritingRenumbersNamesAndTranslatesTheSatellite) {
    for (const int code : {3, 5, 7}) {
        db.SatelliteTable.append();
        db.SatelliteTable.setInt(SatField::Code, code);
        db.SatelliteTable.post();
    }
    AddTransponder(11000, 7, "Eutelsat");
    AddTransponder(0, 3, "");  // written like any other
    AddTransponder(70000, 5, "\xD2\xE2");
    db.TrTable.first();
    db.TrTable.edit();
    db.TrTable.setInt(TpField::Code, 9500);  // beyond the map's first capacity
    db.TrTable.post();
    // Called for what it leaves in rir; the bytes are dropped. Codes 3, 5 and 7 take positions 0,
    // 1 and 2, which the transponders written next refer to.
    Write(WriteSatellites);
    const Bytes body = Write(WriteTransponders);

    ASSERT_EQ(body.size(), 16 + 3 * kTp);
    EXPECT_EQ(GetU16(body, RecordStart(0, kTp) + 8), 2);  // satellite Code 7 is the third row
    EXPECT_EQ(GetU16(body, RecordStart(1, kTp) + 8), 0);
    // The frequency field holds 16 bits: 70000 - 65536 = 4464 is what gets written.
    EXPECT_EQ(GetU16(body, RecordStart(2, kTp)), 70000 & 0xFFFF);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(GetU16(body, RecordStart(i, kTp) + 10), i);
    EXPECT_EQ(Ints(db.TrTable, TpField::N), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(Ints(db.TrTable, TpField::NameIndex), (std::vector<std::int32_t>{0, 1, 2}));
    // An empty name takes a pool entry too, which keeps NameIndex equal to the row's position.
    EXPECT_EQ(rir.TpNamePool, (std::vector<std::string>{"Eutelsat", "", "\xD2\xE2"}));
    EXPECT_EQ(rir.stores.TpIndexMap.at(9500), 0u);
    EXPECT_EQ(rir.stores.TpIndexMap.at(2), 2u);
}

TEST_F(TransponderChunkTest, ALaterChunkKeepsItsRecordsWithoutTakingIndicesFromTheFirst) {
    ReadTransponders(rir,
                     {tags::kTransponders, TransponderBody({{11000, 1}, {11100, 1}, {11200, 1}})});
    ReadTransponders(
        rir, {tags::kTransponders1, TransponderBody({{12000, 2}, {0, 2}, {12200, 2}, {12300, 2}})});

    EXPECT_EQ(Ints(db.TrTable, TpField::Freq),
              (std::vector<std::int32_t>{11000, 11100, 11200, 12000, 12200, 12300}));
    // Records 0 and 2 of the second chunk find their index taken and get 8000 and 8001, above the
    // 8000 indices a chunk can fill; record 1 is empty, and record 3 keeps 3.
    EXPECT_EQ(Ints(db.TrTable, TpField::Code), (std::vector<std::int32_t>{0, 1, 2, 8000, 8001, 3}));
    // Indices 0 to 2 stay with the first chunk's satellite; index 3 was free.
    EXPECT_EQ(rir.stores.TpSatMap.at(0), 1u);
    EXPECT_EQ(rir.stores.TpSatMap.at(2), 1u);
    EXPECT_EQ(rir.stores.TpSatMap.at(3), 2u);
    // A third chunk meets no spare Code.
    ReadTransponders(rir, {tags::kTransponders2, TransponderBody({{13000, 4}})});
    EXPECT_EQ(db.TrTable.recordCount(), 7);
}

}  // namespace
}  // namespace zalvon::settingsfile::testing
