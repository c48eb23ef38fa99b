/*
 * Puts TV and radio service records through their readers and writers, which share one table and
 * are told apart by TypCh: 1 for TV, 0 for radio. Transponders go first in both directions, since
 * a read service takes its satellite from the transponder record and a written one needs the
 * position its transponder was given. The service writers also fill rir.ServiceNamePool and put
 * each name's position into the record. They must leave the table's filter as they found it, even
 * when they throw.
 */
#include "record_chunk_fixture.h"
#include "settingsfile/chunk_kinds.h"

namespace zalvon::settingsfile::testing {
namespace {

using namespace channeldb;
// Offsets used below: service id 0, audio bits 10, name index 12, transponder index 14, favourite
// mask 16, CA mask 20, packed flags 26 and 27. Bytes from 30 on are ignored on reading and written
// as zero.
constexpr std::size_t kSvc = 40;

// Service records by hand: service id, transponder index and favourite mask.
struct ServiceSpec {
    std::uint16_t svcId = 0;
    // Position of the transponder record in its chunk, counted from 0.
    std::uint16_t tpIdx = 0;
    // One bit for each favourite group, bit 0 being the group with code 0.
    std::uint32_t favIdx = 0;
};

// Fields that a spec does not name stay zero, so each service made here has name index 0.
Bytes ServiceBody(const std::vector<ServiceSpec>& services) {
    Bytes body = RecordBody(static_cast<std::uint16_t>(services.size()), kSvc, services.size());
    for (std::size_t i = 0; i < services.size(); ++i) {
        const std::size_t r = RecordStart(i, kSvc);
        PutU16(body, r, services[i].svcId);
        PutU16(body, r + 14, services[i].tpIdx);
        PutU32(body, r + 16, services[i].favIdx);
    }
    return body;
}

class ServiceChunkTest : public RecordChunkTest {
protected:
    // A typCh other than 1 or 0 gives a row that neither service chunk takes.
    void AddService(int typCh, int tpIdx, std::string_view name) {
        db.ServiceTable.append();
        db.ServiceTable.setInt(SvcField::TypCh, typCh);
        db.ServiceTable.setInt(SvcField::TpIdx, tpIdx);
        db.ServiceTable.setText(SvcField::Name, name);
        db.ServiceTable.post();
    }
    // Works on the first row the table shows, so an active filter or sort decides which service is
    // changed.
    void EditFirstService(FieldIndex field, std::int32_t value) {
        db.ServiceTable.first();
        db.ServiceTable.edit();
        db.ServiceTable.setInt(field, value);
        db.ServiceTable.post();
    }
};

// N starts again at 1 for the radio chunk, while Code runs on from the TV rows and so stays unique
// in the table. Service records hold no text, so the rows have a placeholder name until a pool is
// read.
TEST_F(ServiceChunkTest, TvThenRadioAreNumberedPerChunkAndKeepAutomaticCodes) {
    ASSERT_TRUE(ReadServices(rir, {tags::kTvServices, ServiceBody({{1}, {2}, {3}})}));
    ASSERT_TRUE(ReadServices(rir, {tags::kRadioServices, ServiceBody({{4}, {5}})}));
    Table& svcs = db.ServiceTable;
    EXPECT_EQ(Ints(svcs, SvcField::TypCh), (std::vector<std::int32_t>{1, 1, 1, 0, 0}));
    EXPECT_EQ(Ints(svcs, SvcField::N), (std::vector<std::int32_t>{1, 2, 3, 1, 2}));
    EXPECT_EQ(Ints(svcs, SvcField::Code), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Texts(svcs, SvcField::Name), std::vector<std::string>(5, "New Channel"));
}

TEST_F(ServiceChunkTest, TakesTheSatelliteFromTheTransponderRecordAndMarksItUsed) {
    Bytes tps = RecordBody(6, 16, 6);
    for (std::size_t i = 0; i < 6; ++i) PutU16(tps, RecordStart(i, 16), 11000);
    // Only transponder 5 gets a satellite other than 0, so SatIdx 2 can have come from nowhere
    // else.
    PutU16(tps, RecordStart(5, 16) + 8, 2);
    ReadTransponders(rir, {tags::kTransponders, tps});
    // The second service points to transponder 12000 of 6: it is still read, gets satellite 0 and
    // marks no transponder as used.
    ReadServices(rir, {tags::kTvServices, ServiceBody({{1, 5}, {2, 12000}})});

    Table& svcs = db.ServiceTable;
    EXPECT_EQ(Ints(svcs, SvcField::SatIdx), (std::vector<std::int32_t>{2, 0}));
    EXPECT_EQ(Ints(db.TrTable, TpField::Used), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 1}));
}

// read is put into the record at offset and written is what a save must give back; they differ
// where a bit has no field to keep it.
struct BitFieldCase {
    std::size_t offset;
    std::uint8_t width;
    std::uint32_t read;
    std::vector<std::pair<FieldIndex, std::int32_t>> fields;
    std::uint32_t written;
    friend std::ostream& operator<<(std::ostream& out, const BitFieldCase& c) {
        return out << "value 0x" << std::hex << c.read << " at record offset " << std::dec
                   << c.offset;
    }
};

class ServiceBitFieldTest : public ServiceChunkTest,
                            public ::testing::WithParamInterface<BitFieldCase> {};

TEST_P(ServiceBitFieldTest, ReadsEachFieldAndWritesTheBitsBack) {
    const BitFieldCase& c = GetParam();
    Bytes body = ServiceBody({{1}});
    const std::size_t at = RecordStart(0, kSvc) + c.offset;
    // Writing two bytes for a one-byte field would also set the next byte, which holds other
    // fields.
    if (c.width == 1)
        body[at] = static_cast<std::uint8_t>(c.read);
    else
        PutU16(body, at, static_cast<std::uint16_t>(c.read));
    ReadServices(rir, {tags::kTvServices, body});
    db.ServiceTable.first();
    for (const auto& [field, value] : c.fields)
        EXPECT_EQ(db.ServiceTable.asInt(field), value) << db.ServiceTable.fields()[field].name;

    const Bytes written = Write(WriteTvServices);
    const std::uint32_t back = c.width == 1 ? written[at] : GetU16(written, at);
    EXPECT_EQ(back, c.written);
}

// Fields are packed from the low bit up. 0xFFFB has only bit 2 clear, which is AudioRes, and its
// upper 13 bits give AudioPid 8191. 0xC6 is 11000110: the low 10 is TunerNum 2, then IsSkip, three
// zero flags and 11 for IsEitAvail 3. In 0xFF the fields fill bits 0 to 6, so bit 7 is lost and
// 0x7F is written.
INSTANTIATE_TEST_SUITE_P(Fields, ServiceBitFieldTest,
                         ::testing::Values(BitFieldCase{10,
                                                        2,
                                                        0xFFFB,
                                                        {{SvcField::IsAc3, 1},
                                                         {SvcField::AudioAuto, 1},
                                                         {SvcField::AudioRes, 0},
                                                         {SvcField::AudioPid, 8191}},
                                                        0xFFFB},
                                           BitFieldCase{26,
                                                        1,
                                                        0xC6,
                                                        {{SvcField::TunerNum, 2},
                                                         {SvcField::IsSkip, 1},
                                                         {SvcField::IsCas, 0},
                                                         {SvcField::IsLock, 0},
                                                         {SvcField::IsRenamed, 0},
                                                         {SvcField::IsEitAvail, 3}},
                                                        0xC6},
                                           BitFieldCase{27,
                                                        1,
                                                        0xFF,
                                                        {{SvcField::SoundMode, 7},
                                                         {SvcField::SoundLevel, 3},
                                                         {SvcField::MarkBit, 1},
                                                         {SvcField::DelCheck, 1}},
                                                        0x7F}));

TEST_F(ServiceChunkTest, KeepsAll32FavouriteBitsAndNamesTheCaSystem) {
    // The mask has bits 0, 2, 16 and 31 set. Only 0 and 2 give rows in the favourites table, yet
    // all four must be in the saved record, so the mask has to be kept beside those rows.
    Bytes body = ServiceBody({{1, 0, 0x80010005u}});
    PutU32(body, RecordStart(0, kSvc) + 20, 0x800);
    std::fill(body.begin() + RecordStart(0, kSvc) + 30, body.end(), 0x55);  // never read
    ReadServices(rir, {tags::kTvServices, body});
    db.ServiceTable.first();
    EXPECT_EQ(db.ServiceTable.asText(SvcField::CaSystem), "NAGR2");
    EXPECT_EQ(Ints(db.FavTable, FavField::GroupFav_Code), (std::vector<std::int32_t>{0, 2}));

    Bytes expected = body;
    std::fill(expected.begin() + RecordStart(0, kSvc) + 30, expected.end(), 0);
    PutU16(expected, RecordStart(0, kSvc) + 12, 0);  // NameIndex: its pool entry
    EXPECT_EQ(Write(WriteTvServices), expected);
    EXPECT_EQ(db.ServiceTable.filterText(), "");
}

TEST_F(ServiceChunkTest, WritesEachTypeInTableOrderWithPoolIndicesAndWrittenTransponders) {
    // Codes 0, 10, 20 and 30 differ from the record positions 0 to 3, so a code written without
    // being translated would be noticed.
    for (int code = 0; code < 4; ++code) {
        db.TrTable.append();
        db.TrTable.setInt(TpField::Code, 10 * code);
        db.TrTable.setInt(TpField::Freq, 11000);
        db.TrTable.post();
    }
    AddService(1, 30, "One");  // the transponder written fourth
    AddService(0, 0, "Radio");
    AddService(1, 10, "One");      // a name twice makes two entries
    AddService(-1, 0, "Untyped");  // in neither chunk
    // The writers read every row whatever the view shows, and leave the view as it was.
    db.ServiceTable.setFilterText("TypCh=0");
    // Transponders first, to set the positions: code 30 becomes 3 and code 10 becomes 1. The radio
    // writer then adds to the pool the TV writer has begun, so "Radio" gets index 2 although its
    // row is the second in the table.
    Write(WriteTransponders);
    const Bytes tv = Write(WriteTvServices);
    const Bytes radio = Write(WriteRadioServices);

    ASSERT_EQ(tv.size(), 16 + 2 * kSvc);
    ASSERT_EQ(radio.size(), 16 + kSvc);
    EXPECT_EQ(GetU16(tv, RecordStart(0, kSvc) + 14), 3);
    EXPECT_EQ(GetU16(tv, RecordStart(1, kSvc) + 14), 1);
    EXPECT_EQ(GetU16(tv, RecordStart(0, kSvc) + 12), 0);
    EXPECT_EQ(GetU16(tv, RecordStart(1, kSvc) + 12), 1);
    EXPECT_EQ(GetU16(radio, RecordStart(0, kSvc) + 12), 2);
    EXPECT_EQ(rir.ServiceNamePool, (std::vector<std::string>{"One", "One", "Radio"}));
    EXPECT_EQ(db.ServiceTable.filterText(), "TypCh=0");
    EXPECT_EQ(db.ServiceTable.asText(SvcField::Name), "Radio");
    db.ServiceTable.setFilterText("");
    // Each writer numbers only its own rows: the two TV rows get 1 and 2, the radio row 1, and the
    // untyped row keeps the 4 it got when it was added.
    EXPECT_EQ(Ints(db.ServiceTable, SvcField::N), (std::vector<std::int32_t>{1, 1, 2, 4}));
}

// A chunk with no rows is still a full 16-byte frame with a count of 0, even over stale bytes.
TEST_F(ServiceChunkTest, WithoutRadioServicesTheRadioChunkHoldsOnlyItsFraming) {
    AddService(1, 0, "TV");
    const Bytes radio = Write(WriteRadioServices);
    EXPECT_EQ(radio, Bytes(16, 0));
}

TEST_F(ServiceChunkTest, WideValuesAreCutAndAFailedWriteLeavesTheFilterAlone) {
    AddService(1, 0, "TV");
    EditFirstService(SvcField::SvcId, 0x12345);
    // The audio PID has 13 bits, so 8197 loses its bit 13 and 5 is left.
    EditFirstService(SvcField::AudioPid, 8192 + 5);
    const Bytes tv = Write(WriteTvServices);
    EXPECT_EQ(GetU16(tv, RecordStart(0, kSvc)), 0x2345);
    EXPECT_EQ(GetU16(tv, RecordStart(0, kSvc) + 10) >> 3, 5);

    // Room for the 16 bytes of framing and 4 of the 40 a record needs; the writer has to throw
    // before it runs past the end.
    Bytes tooSmall(20);
    EXPECT_THROW(WriteTvServices(rir, tooSmall), std::length_error);
    EXPECT_EQ(db.ServiceTable.filterText(), "");
}

}  // namespace
}  // namespace zalvon::settingsfile::testing
