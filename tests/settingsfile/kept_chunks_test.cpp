/*
 * Checks two chunks whose contents are carried from a loaded file into the next save: a block and
 * a table of records. Each test loads an image made by BuildImage, looks at the stores in rir and
 * often saves again to compare the inflated bodies. The stores outlive a load, so the order of
 * loads within a test matters: a chunk that is present replaces its whole store, and one that is
 * absent leaves it alone.
 */
#include <gtest/gtest.h>

#include "image_builder.h"
#include "rir_fixture.h"
#include "settingsfile/chunk_io.h"

namespace zalvon::settingsfile::testing {
namespace {

constexpr std::size_t kRecordsBytes = kKeptRecordCount * kKeptRecordSize;

Bytes Store(std::span<const std::uint8_t> store) { return Bytes(store.begin(), store.end()); }

// The body a save writes for each kept chunk.
Bytes WrittenBlockBody(const Bytes& block) {
    // The block's body ends with three zero bytes behind the data, which the records' body does
    // not have.
    Bytes body = FramedBody(kKeptBlockSize, block);
    body.resize(body.size() + 3, 0);
    return body;
}
Bytes WrittenRecordsBody(const Bytes& records) { return FramedBody(kKeptRecordCount, records); }

Bytes ZeroPadded(Bytes bytes, std::size_t length) {
    // Zeros are added up to length; a longer input would be cut instead, so callers pass a length
    // no smaller than the data.
    bytes.resize(length, 0);
    return bytes;
}

class KeptChunks : public RirFixture {};

// The first save widens the ten records to the full table and writes a count of 64. Loading that
// and saving again must change nothing more, so the form is stable after one pass.
TEST_F(KeptChunks, TenRecordsAreWrittenBackAsSixtyFourAndReadAgainAlike) {
    const Bytes ten = Filled(10 * kKeptRecordSize, 9);
    LoadBytes(BuildImage({{tags::kKeptRecords, FramedBody(10, ten)}}).bytes);
    const Bytes saved = Save();
    const Bytes expected = WrittenRecordsBody(ZeroPadded(ten, kRecordsBytes));
    EXPECT_EQ(InflatedChunks(saved).at(tags::kKeptRecords), expected);

    LoadBytes(saved);
    EXPECT_EQ(Store(rir.stores.KeptRecords), ZeroPadded(ten, kRecordsBytes));
    const Bytes again = Save();
    EXPECT_EQ(InflatedChunks(again).at(tags::kKeptRecords), expected);
    EXPECT_EQ(InflatedChunks(again).at(tags::kKeptBlock),
              InflatedChunks(saved).at(tags::kKeptBlock));
}

struct RecordsCase {
    const char* what;
    std::uint16_t count;
    std::size_t bytesPresent;
    Bytes expectedStore;
};

// A count above 64 rejects the records as a whole instead of taking the first 64, and the store is
// still cleared. Within the limit, the copy takes what the body really holds: a count of 64 with
// 50 bytes present gives those 50 and zeros after them.
TEST_F(KeptChunks, RecordCountsAndShortBodies) {
    const Bytes data = Filled(kRecordsBytes, 3);
    const RecordsCase cases[] = {
        {"count 65 leaves every record zero", 65, kRecordsBytes, Bytes(kRecordsBytes, 0)},
        {"count 64", 64, kRecordsBytes, data},
        {"body shorter than its count: copy stops at its end", 64, 50,
         ZeroPadded(Bytes(data.begin(), data.begin() + 50), kRecordsBytes)},
        {"count 0", 0, kRecordsBytes, Bytes(kRecordsBytes, 0)},
    };
    for (const auto& c : cases) {
        // Refilled for each case, so that the zeros expected below can only come from this load.
        rir.stores.KeptRecords.fill(0xEE);  // what an earlier file left
        const Bytes present(data.begin(),
                            data.begin() + static_cast<std::ptrdiff_t>(c.bytesPresent));
        LoadBytes(BuildImage({{tags::kKeptRecords, FramedBody(c.count, present)}}).bytes);
        EXPECT_EQ(Store(rir.stores.KeptRecords), c.expectedStore) << c.what;
    }
}

TEST_F(KeptChunks, BlockIsCopiedWhateverItsSizeFieldAndStopsAtTheBodyEnd) {
    const Bytes block = Filled(kKeptBlockSize, 5);
    // The size field says 100, yet the whole block is expected in the store.
    LoadBytes(BuildImage({{tags::kKeptBlock, FramedBody(100, block)}}).bytes);
    EXPECT_EQ(Store(rir.stores.KeptBlock), block);

    // The full block from the load above is still in the store, so the zeros after these ten bytes
    // show that the store is cleared before the copy.
    const Bytes part(block.begin(), block.begin() + 10);
    LoadBytes(BuildImage({{tags::kKeptBlock, FramedBody(kKeptBlockSize, part)}}).bytes);
    EXPECT_EQ(Store(rir.stores.KeptBlock), ZeroPadded(part, kKeptBlockSize));
}

TEST_F(KeptChunks, NeverReadStoresAreWrittenAsZeros) {
    const auto chunks = InflatedChunks(Save());
    EXPECT_EQ(chunks.at(tags::kKeptBlock), WrittenBlockBody(Bytes(kKeptBlockSize, 0)));
    EXPECT_EQ(chunks.at(tags::kKeptRecords), WrittenRecordsBody(Bytes(kRecordsBytes, 0)));
}

// The second image lists a version chunk alone. Clearing the stores at the start of every load,
// rather than when their chunk is read, would lose the data here.
TEST_F(KeptChunks, FileWithoutThemCarriesThoseOfTheFileBefore) {
    const Bytes block = Filled(kKeptBlockSize, 11);
    const Bytes records = Filled(kRecordsBytes, 13);
    LoadBytes(BuildImage({{tags::kKeptBlock, FramedBody(kKeptBlockSize, block)},
                          {tags::kKeptRecords, FramedBody(kKeptRecordCount, records)}})
                  .bytes);
    LoadBytes(BuildImage({{tags::kVersion, Bytes(19, 0)}}).bytes);
    const auto chunks = InflatedChunks(Save());
    EXPECT_EQ(chunks.at(tags::kKeptBlock), WrittenBlockBody(block));
    EXPECT_EQ(chunks.at(tags::kKeptRecords), WrittenRecordsBody(records));
}

}  // namespace
}  // namespace zalvon::settingsfile::testing
