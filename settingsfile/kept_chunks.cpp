// The two chunks the editor neither shows nor changes: an opaque block and a table of 64
// opaque records. Reading copies them into stores that live for the whole run; every save
// writes the stores back, so the receiver's data passes through the editor unchanged.

#include <algorithm>

#include "settingsfile/byte_cursor.h"
#include "settingsfile/chunk_kinds.h"
#include "settingsfile/rir.h"

namespace zalvon::settingsfile {
namespace {

constexpr std::size_t kCountOffset = 0;
constexpr std::size_t kDataOffset = 16;
// Like the favourite group chunk, the block chunk carries three zero bytes after its data.
constexpr std::size_t kBlockTrailer = 3;

// Copies what the body holds from `offset` into the start of `store`; the rest of the store
// is cleared, so a short body never leaves bytes of an earlier file behind.
void CopyIntoStore(const ByteReader& body, std::size_t offset, std::size_t length,
                   std::span<std::uint8_t> store) {
    const auto data = body.bytes(offset, std::min(length, store.size()));
    std::fill(std::copy(data.begin(), data.end(), store.begin()), store.end(), 0);
}

}  // namespace

bool ReadKeptBlock(CRir& rir, const ChunkView& chunk) {
    const ByteReader body(chunk.body);
    CopyIntoStore(body, kDataOffset, kKeptBlockSize, rir.stores.KeptBlock);
    return body.u16(kCountOffset) == kKeptBlockSize;
}

bool ReadKeptRecords(CRir& rir, const ChunkView& chunk) {
    const ByteReader body(chunk.body);
    auto& store = rir.stores.KeptRecords;
    const std::size_t count = body.u16(kCountOffset);
    if (count > kKeptRecordCount) {
        store.fill(0);
        return false;
    }
    CopyIntoStore(body, kDataOffset, count * kKeptRecordSize, store);
    return true;
}

std::size_t WriteKeptBlock(CRir& rir, std::span<std::uint8_t> body) {
    ByteWriter out(body);
    out.u16(kCountOffset, kKeptBlockSize);
    out.bytes(kDataOffset, rir.stores.KeptBlock);
    return kDataOffset + kKeptBlockSize + kBlockTrailer;  // the trailer stays as cleared
}

std::size_t WriteKeptRecords(CRir& rir, std::span<std::uint8_t> body) {
    ByteWriter out(body);
    // All 64 records go back, whatever count the file read had.
    out.u16(kCountOffset, kKeptRecordCount);
    out.bytes(kDataOffset, rir.stores.KeptRecords);
    return kDataOffset + kKeptRecordCount * kKeptRecordSize;
}

}  // namespace zalvon::settingsfile
