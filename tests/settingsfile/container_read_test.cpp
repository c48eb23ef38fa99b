/*
 * Loads settings files built in memory, most of them with one fault, and checks which chunks still
 * arrive. A test builds an image, changes bytes at known offsets, loads it through the fixture,
 * then compares the stores, the tables and the list of skipped chunks. A file refused as a whole
 * loads nothing, a refused chunk is listed while the walk goes on, and a table error is thrown and
 * ends the load. The offsets rest on one layout: directory header at 1024, its body at 1040, and
 * 92-byte entries starting 8 bytes into that body.
 */
#include <gtest/gtest.h>

#include <functional>
#include <system_error>

#include "demo/demo_content.h"
#include "image_builder.h"
#include "rir_fixture.h"
#include "settingsfile/chunk_io.h"

namespace zalvon::settingsfile::testing {
namespace {

// The two kept chunks serve as probes: each read shows in its store.
const Bytes kBlockData = Filled(kKeptBlockSize, 1);
const Bytes kRecordsData = Filled(kKeptRecordCount * kKeptRecordSize, 7);

// FramedBody is given the block's size in bytes here, but the number of records in RecordsChunk.
ChunkSpec BlockChunk(Storage storage = Storage::Compressed) {
    return {tags::kKeptBlock, FramedBody(kKeptBlockSize, kBlockData), storage};
}
ChunkSpec RecordsChunk() {
    return {tags::kKeptRecords, FramedBody(kKeptRecordCount, kRecordsData), Storage::Compressed};
}

// A span has no == of its own, so the store is copied into a Bytes that can be compared.
Bytes Store(std::span<const std::uint8_t> store) { return Bytes(store.begin(), store.end()); }

class ContainerRead : public RirFixture {
protected:
    // Compares the whole store with the pattern, so a partly filled store counts as not read.
    bool BlockRead() const { return Store(rir.stores.KeptBlock) == kBlockData; }
    bool RecordsRead() const { return Store(rir.stores.KeptRecords) == kRecordsData; }
};

// --- the file as a whole -------------------------------------------------------------------

TEST_F(ContainerRead, AcceptedFileSetsNameAndSize) {
    const Bytes image = BuildImage({BlockChunk()}).bytes;
    const std::string path = folder.file("ok.rir");
    WriteBytes(path, image);
    Load(path);
    EXPECT_TRUE(loaded.accepted()) << loaded.reason.English();
    EXPECT_EQ(rir.FileName, path);
    EXPECT_EQ(rir.LoadedSize, image.size());
    EXPECT_TRUE(BlockRead());
}

struct RefusedFile {
    const char* what;
    // A function, so the image is built when the test runs and not when the cases are registered.
    std::function<Bytes()> make;
    const char* reason;
};

// The fixture already derives from the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class RefusedFiles : public ContainerRead, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedFiles, ShowErrorLoadNothingButSetTheLoadedSize) {
    const Bytes image = GetParam().make();
    // A name set beforehand shows that a refusal keeps the old one, while LoadedSize does change
    // to the size of the refused file.
    rir.FileName = "previous.rir";
    LoadBytes(image);
    EXPECT_FALSE(loaded.accepted());
    EXPECT_EQ(loaded.reason.English(), GetParam().reason);
    EXPECT_EQ(rir.FileName, "previous.rir");
    EXPECT_EQ(rir.LoadedSize, image.size());
    EXPECT_FALSE(BlockRead());
    for (auto* table : db.dataTables()) EXPECT_EQ(table->recordCount(), 0) << table->name();
}

// Byte 1027 is the last of the four tag bytes at 1024. The header there is 16 bytes long and ends
// at 1040, so 1039 bytes is the longest file that is still too short; its tag byte is set to 0xFD
// so that the length is the fault shown.
INSTANTIATE_TEST_SUITE_P(Container, RefusedFiles,
                         ::testing::Values(RefusedFile{"byte 1027 is not 0xFD",
                                                       [] {
                                                           Bytes image =
                                                               BuildImage({BlockChunk()}).bytes;
                                                           image[1027] = 0xFC;
                                                           return image;
                                                       },
                                                       "the file has the wrong directory tag: it "
                                                       "is not a settings file"},
                                           RefusedFile{"shorter than the directory header",
                                                       [] {
                                                           Bytes image(1039, 0);
                                                           image[1027] = 0xFD;
                                                           return image;
                                                       },
                                                       "the file is too short to be a settings "
                                                       "file (1039 bytes)"},
                                           RefusedFile{"empty", [] { return Bytes{}; },
                                                       "the file is too short to be a settings "
                                                       "file (0 bytes)"}),
                         [](const auto& info) { return ParamName(info.param.what); });

// A file that cannot be opened is an exception and not a refusal: no reason is set, and unlike
// after a refusal LoadedSize keeps its old value.
TEST_F(ContainerRead, FileThatCannotBeOpenedRaisesTheSystemErrorAndKeepsNameAndSize) {
    rir.FileName = "previous.rir";
    rir.LoadedSize = 1234;
    EXPECT_THROW(Load(folder.file("missing.rir")), std::system_error);
    EXPECT_EQ(rir.FileName, "previous.rir");
    EXPECT_EQ(rir.LoadedSize, 1234u);
    EXPECT_TRUE(loaded.accepted()) << loaded.reason.English();
}

// --- one chunk's checks --------------------------------------------------------------------

struct ChunkCase {
    const char* what;
    Storage storage;
    std::function<void(BuiltImage&)> damage;  // applied to the first chunk of {block, records}
    bool blockRead;
    // A case that leaves this out expects an empty list, that is, nothing reported as skipped.
    std::vector<SkippedChunk> skipped;
};

// The kept block chunk, passed over for `why`.
// A chunk kind as its English name; a skipped chunk compares by text.
channeldb::TextMark Kind(const char* english) { return {"CoreText", english}; }

// The list has one element, so comparing it with loaded.skipped also proves that no other chunk
// was passed over.
std::vector<SkippedChunk> BlockSkipped(channeldb::TextMark why) {
    return {{tags::kKeptBlock, Kind("kept block"), why}};
}

std::size_t FirstHeader(const BuiltImage& image) { return image.chunkHeaders[0]; }
// Offsets within the 16-byte chunk header: 0 is the tag, 4 the stored size, 8 the CRC of a stored
// chunk or the inflated size of a compressed one, and 12 the compression. The body starts at 16.
void Patch32(BuiltImage& image, std::size_t offsetInHeader, std::uint32_t value) {
    PutU32(image.bytes, FirstHeader(image) + offsetInHeader, value);
}

class ChunkChecks : public ContainerRead, public ::testing::WithParamInterface<ChunkCase> {};

TEST_P(ChunkChecks, RefusedChunkIsPassedOverAndTheNextStillLoads) {
    const ChunkCase& c = GetParam();
    BuiltImage image = BuildImage({BlockChunk(c.storage), RecordsChunk()});
    // The undamaged cases hold an empty function, and calling one would throw.
    if (c.damage) c.damage(image);
    LoadBytes(image.bytes);
    EXPECT_TRUE(loaded.accepted()) << loaded.reason.English();
    EXPECT_EQ(BlockRead(), c.blockRead);
    EXPECT_TRUE(RecordsRead());
    EXPECT_EQ(loaded.skipped, c.skipped);
}

const auto kNoDamage = std::function<void(BuiltImage&)>{};

// An entry's offset counts from the directory body at 1040. In 32 bits 0xFFFFFFF0 + 1040 would
// wrap to 1024, the directory's own header, so the sum must not be allowed to wrap. 0xFFFFFFFF is
// different: it marks an entry without a chunk and is passed over with no report. An unknown tag
// that has the 0xFD byte is reported as found in the header, but one without it is reported under
// the kept block's tag, which the header no longer holds.
INSTANTIATE_TEST_SUITE_P(
    Container, ChunkChecks,
    ::testing::Values(
        ChunkCase{"stored, CRC 0: read unverified", Storage::Stored, kNoDamage, true},
        ChunkCase{"stored, right CRC", Storage::StoredWithCrc, kNoDamage, true},
        ChunkCase{"stored, wrong CRC", Storage::StoredWithCrc,
                  [](BuiltImage& i) { Patch32(i, 8, GetU32(i.bytes, FirstHeader(i) + 8) ^ 1); },
                  false, BlockSkipped(skip_reasons::kWrongChecksum)},
        ChunkCase{"stored, body changed under its CRC", Storage::StoredWithCrc,
                  [](BuiltImage& i) { i.bytes[FirstHeader(i) + 16 + 100] ^= 0x40; }, false,
                  BlockSkipped(skip_reasons::kWrongChecksum)},
        ChunkCase{"compressed", Storage::Compressed, kNoDamage, true},
        ChunkCase{"compression 2", Storage::Compressed,
                  [](BuiltImage& i) { i.bytes[FirstHeader(i) + 12] = 2; }, false,
                  BlockSkipped(skip_reasons::kUnknownCompression)},
        ChunkCase{"unknown tag with 0xFD",
                  Storage::Compressed,
                  [](BuiltImage& i) { Patch32(i, 0, 0xFD050300); },
                  false,
                  {{0xFD050300, kUnknownKind, skip_reasons::kNotKept}}},
        ChunkCase{"tag without 0xFD", Storage::Compressed,
                  [](BuiltImage& i) { Patch32(i, 0, 0xFC050100); }, false,
                  BlockSkipped(skip_reasons::kRefusedByReader)},
        ChunkCase{"DataSize 0", Storage::Stored, [](BuiltImage& i) { Patch32(i, 4, 0); }, false,
                  BlockSkipped(skip_reasons::kRefusedByReader)},
        ChunkCase{"DataSize past the end of the file", Storage::Stored,
                  [](BuiltImage& i) { Patch32(i, 4, 0x7FFFFFF0); }, false,
                  BlockSkipped(skip_reasons::kPastEnd)},
        ChunkCase{"inflates to fewer bytes than declared", Storage::Compressed,
                  [](BuiltImage& i) { Patch32(i, 8, GetU32(i.bytes, FirstHeader(i) + 8) + 1); },
                  false, BlockSkipped(skip_reasons::kInflatesShort)},
        ChunkCase{"declared size of 4 GiB", Storage::Compressed,
                  [](BuiltImage& i) { Patch32(i, 8, 0xFFFFFFFF); }, false,
                  BlockSkipped(skip_reasons::kDamagedCompression)},
        ChunkCase{"entry without chunk", Storage::Compressed,
                  [](BuiltImage& i) { PutU32(i.bytes, EntryAt(0) + 4, 0xFFFFFFFF); }, false},
        ChunkCase{"entry offset past the end", Storage::Compressed,
                  [](BuiltImage& i) { PutU32(i.bytes, EntryAt(0) + 4, 0x7FFFFFFF); }, false,
                  BlockSkipped(skip_reasons::kPastEnd)},
        ChunkCase{"entry offset that would wrap back to the directory", Storage::Compressed,
                  [](BuiltImage& i) { PutU32(i.bytes, EntryAt(0) + 4, 0xFFFFFFF0); }, false,
                  BlockSkipped(skip_reasons::kPastEnd)},
        ChunkCase{"entry count above 64 is cut to the table", Storage::Compressed,
                  [](BuiltImage& i) { PutU16(i.bytes, 1040, 0xFFFF); }, true}),
    [](const auto& info) { return ParamName(info.param.what); });

TEST_F(ContainerRead, EntryWithoutChunkAmongElevenLeavesTheOtherTenLoaded) {
    // The numbers are LNBs, satellites, transponders, services and favourites, as the counts
    // checked below show.
    demo::FillDemoContent(db, rir, {3, 3, 12, 20, 10});
    rir.Reset();
    Bytes file = Save();
    // Makes sure that the fourth entry is the transponders' before it is changed; if the saving
    // order moved, the test would otherwise remove some other chunk.
    ASSERT_EQ(GetU32(file, EntryAt(3)), tags::kTransponders);
    PutU32(file, EntryAt(3) + 4, 0xFFFFFFFF);
    LoadBytes(file);
    EXPECT_TRUE(loaded.accepted()) << loaded.reason.English();
    EXPECT_EQ(db.LnbTable.recordCount(), 3);
    EXPECT_EQ(db.SatelliteTable.recordCount(), 3);
    // The table held demo rows before the load, so the zero also shows that old rows do not
    // survive it.
    EXPECT_EQ(db.TrTable.recordCount(), 0);
    EXPECT_EQ(db.ServiceTable.recordCount(), 20);
    EXPECT_EQ(db.GroupFavTable.recordCount(), 16);
    EXPECT_EQ(db.FavTable.recordCount(), 10);
}

TEST_F(ContainerRead, TableErrorEndsTheLoadWithoutLeavingARowHalfMade) {
    // Each LNB chunk numbers its records from 0: the second one's first record takes a Code
    // that is already posted.
    const ChunkSpec lnbs{tags::kLnbs, FramedBody(2, Filled(2 * 28, 1))};
    // The records chunk comes last, so its store tells whether the load went on after the error.
    const Bytes file = BuildImage({lnbs, lnbs, RecordsChunk()}).bytes;
    EXPECT_THROW(LoadBytes(file), channeldb::TableError);
    // Browse means that the row being added was given up; the two rows from the first chunk stay
    // posted.
    EXPECT_EQ(db.LnbTable.state(), channeldb::Table::State::Browse);
    EXPECT_EQ(db.LnbTable.recordCount(), 2);
    EXPECT_FALSE(RecordsRead()) << "nothing after the error is read";
    const Bytes saved = Save();
    // Saving again proves that the table is still usable: a 16-byte frame and two records of 28
    // bytes make 72 bytes, with no trace of a third row.
    EXPECT_EQ(InflatedChunks(saved).at(tags::kLnbs).size(), 16u + 2 * 28);
}

// --- a damaged zlib stream is passed over like any refused chunk --------------------------

struct StreamCase {
    const char* what;
    std::function<void(BuiltImage&)> damage;  // applied to the middle chunk
};

class BrokenStreams : public ContainerRead, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(BrokenStreams, AreSkippedAndTheLoadGoesOn) {
    // The third chunk repeats the damaged one intact. The block can therefore arrive only if the
    // load goes on past the damage, and the records in front show that earlier data is kept.
    BuiltImage image = BuildImage({RecordsChunk(), BlockChunk(), BlockChunk()});
    GetParam().damage(image);
    LoadBytes(image.bytes);
    EXPECT_TRUE(loaded.accepted());
    EXPECT_TRUE(RecordsRead());
    EXPECT_TRUE(BlockRead()) << "the chunk after the damaged one is read";
    EXPECT_EQ(loaded.skipped, BlockSkipped(skip_reasons::kDamagedCompression));
}

INSTANTIATE_TEST_SUITE_P(
    Container, BrokenStreams,
    ::testing::Values(StreamCase{"damaged deflate data",
                                 [](BuiltImage& i) {
                                     const std::size_t header = i.chunkHeaders[1];
                                     const std::uint32_t length = GetU32(i.bytes, header + 4);
                                     // Overwrites the deflate data but spares the two-byte zlib
                                     // header and the four-byte checksum at the end. A first byte
                                     // of 0xFF selects deflate's reserved block type, so inflating
                                     // fails at once.
                                     for (std::size_t b = 2; b + 4 < length; ++b)
                                         i.bytes[header + 16 + b] = 0xFF;
                                 }},
                      StreamCase{"needs more room than declared",
                                 [](BuiltImage& i) {
                                     const std::size_t header = i.chunkHeaders[1];
                                     // One byte less than the stream yields counts as damaged
                                     // compression, whereas one byte more, in the chunk checks
                                     // above, is reported as inflating short.
                                     PutU32(i.bytes, header + 8, GetU32(i.bytes, header + 8) - 1);
                                 }},
                      StreamCase{"truncated stream",
                                 [](BuiltImage& i) {
                                     const std::size_t header = i.chunkHeaders[1];
                                     // Cuts off the four checksum bytes and the last two bytes of
                                     // deflate data. The next chunk is still found, because its
                                     // place comes from its own entry and not from this size.
                                     PutU32(i.bytes, header + 4, GetU32(i.bytes, header + 4) - 6);
                                 }}),
    [](const auto& info) { return ParamName(info.param.what); });

// --- the directory walk --------------------------------------------------------------------

TEST_F(ContainerRead, ChunkAtOffset1024NeedNotBeADirectory) {
    const ChunkSpec block = BlockChunk(Storage::StoredWithCrc);
    Bytes image(1024, 0);
    const BuiltImage single = BuildImage({block});
    // Copies the chunk from its header onwards behind 1024 zero bytes, so it stands where the
    // directory header normally would and no entry points to it.
    image.insert(image.end(), single.bytes.begin() + single.chunkHeaders[0], single.bytes.end());
    LoadBytes(image);
    EXPECT_TRUE(BlockRead());
}

TEST_F(ContainerRead, EntriesOutsideTheDirectoryBodyAreNotRead) {
    BuiltImage image = BuildImage({BlockChunk(), RecordsChunk()});
    // The entry count still says two, but 8 + 92 = 100 bytes end before the second entry. The
    // block's data lies beyond the shortened body and is read all the same: the limit applies to
    // entries, not to the chunks they name.
    PutU32(image.bytes, 1028, 8 + 92);  // the body now holds only the first entry
    LoadBytes(image.bytes);
    EXPECT_TRUE(BlockRead());
    EXPECT_FALSE(RecordsRead());
}

// A directory nesting `depth - 1` further directories, the block chunk in the innermost.
BuiltImage NestedDirectories(int depth, Storage storage) {
    ChunkSpec inner = BlockChunk();
    // Starts at 1 because BuildImage adds the outermost directory itself: depth 8 wraps seven
    // times. The records chunk sits in that outermost directory, so it shows whether the walk
    // comes back up.
    for (int level = 1; level < depth; ++level)
        inner = ChunkSpec{tags::kDirectory, DirectoryBody({inner}), storage};
    return BuildImage({inner, RecordsChunk()});
}

TEST_F(ContainerRead, NestedDirectoriesAreWalkedStoredOrCompressed) {
    for (const Storage storage : {Storage::Stored, Storage::Compressed}) {
        // Clears what the first round loaded, or the second could pass on old data.
        rir.stores.KeptBlock.fill(0);
        LoadBytes(NestedDirectories(8, storage).bytes);
        EXPECT_TRUE(BlockRead()) << "storage " << static_cast<int>(storage);
        EXPECT_TRUE(RecordsRead());
    }
}

TEST_F(ContainerRead, DirectoryChainDeeperThanEightEndsTheWalkThere) {
    LoadBytes(NestedDirectories(9, Storage::Stored).bytes);
    EXPECT_FALSE(BlockRead());
    EXPECT_TRUE(RecordsRead());
    // The ninth directory is the one reported. The block chunk inside it is not listed, since the
    // walk never got that far.
    EXPECT_EQ(loaded.skipped, (std::vector<SkippedChunk>{{tags::kDirectory, Kind("directory"),
                                                          skip_reasons::kRefusedByReader}}));
}

TEST_F(ContainerRead, FileCutShortKeepsEveryChunkLyingWhollyInsideIt) {
    demo::FillDemoContent(db, rir, {3, 3, 12, 20, 10});
    rir.Reset();
    Bytes file = Save();
    // Cut right after the transponder chunk: the directory now runs past the end of the file.
    const std::size_t transponders = 1040 + GetU32(file, EntryAt(3) + 4);
    // Confirms that the computed position is a chunk header before its size is used for the cut.
    ASSERT_EQ(GetU32(file, transponders), tags::kTransponders);
    // Keeps the 16-byte header and the whole body, so the transponder chunk ends exactly at the
    // end of the file and must still count as inside.
    file.resize(transponders + 16 + GetU32(file, transponders + 4));
    LoadBytes(file);
    EXPECT_TRUE(loaded.accepted());
    EXPECT_EQ(db.LnbTable.recordCount(), 3);
    EXPECT_EQ(db.SatelliteTable.recordCount(), 3);
    EXPECT_EQ(db.TrTable.recordCount(), 12);
    EXPECT_EQ(db.ServiceTable.recordCount(), 0);
    // The seven entries after the transponders, in directory order. Each is reported by itself
    // although the cut is a single fault.
    const std::vector<SkippedChunk> pastTheEnd{
        {tags::kTvServices, Kind("TV services"), skip_reasons::kPastEnd},
        {tags::kRadioServices, Kind("radio services"), skip_reasons::kPastEnd},
        {tags::kServiceNamePool, Kind("service names"), skip_reasons::kPastEnd},
        {tags::kTpNamePool, Kind("transponder names"), skip_reasons::kPastEnd},
        {tags::kKeptBlock, Kind("kept block"), skip_reasons::kPastEnd},
        {tags::kKeptRecords, Kind("kept records"), skip_reasons::kPastEnd},
        {tags::kFavGroups, Kind("favourite groups"), skip_reasons::kPastEnd}};
    EXPECT_EQ(loaded.skipped, pastTheEnd);
    EXPECT_TRUE(loaded.lostListData());
}

TEST_F(ContainerRead, OnlyAChunkOfAnUnknownKindLosesNoListData) {
    LoadResult result;
    // The result is filled by hand, so this tests the rule alone, without a load. The unknown
    // chunk stays in the list when a known one is added, which shows that one known kind is enough
    // to report a loss.
    result.skipped = {{0xFD050300, kUnknownKind, skip_reasons::kNotKept}};
    EXPECT_FALSE(result.lostListData());
    result.skipped.push_back({tags::kKeptBlock, Kind("kept block"), skip_reasons::kWrongChecksum});
    EXPECT_TRUE(result.lostListData());
    // The description gives the tag in hexadecimal, then the kind, then the reason in brackets.
    EXPECT_EQ(result.skipped.back().describe().English(), "0xFD050100 kept block (wrong checksum)");
}

TEST_F(ContainerRead, DirectoriesPointingAgainAndAgainAtOneChunkStillEnd) {
    // Six levels of 64 entries that all name the same directory below: without a bound on
    // the work a load would visit the block chunk 64^5 times.
    auto fanOut = [](ChunkSpec inner) {
        Bytes body = DirectoryBody({inner});
        PutU16(body, 0, 64);
        // Repeats the first entry, offset included, so all 64 name the same chunk. The body must
        // have room for the full table, 8 + 64 * 92 = 5896 bytes, or the copies would run over the
        // nested chunk.
        for (std::size_t i = 1; i < 64; ++i)
            std::copy_n(body.begin() + 8, 92, body.begin() + 8 + i * 92);
        return ChunkSpec{tags::kDirectory, body, Storage::Stored};
    };
    ChunkSpec level = BlockChunk(Storage::Stored);
    // Five of these directories and the outer one from BuildImage make six levels. That is within
    // the eight allowed, so the depth limit does not stop this walk and the amount of work needs a
    // bound of its own.
    for (int i = 0; i < 5; ++i) level = fanOut(level);
    LoadBytes(BuildImage({level, RecordsChunk()}).bytes);
    // Just the block is checked; whether the walk still gets to the records within its bound is
    // left open here.
    EXPECT_TRUE(BlockRead());
}

}  // namespace
}  // namespace zalvon::settingsfile::testing
