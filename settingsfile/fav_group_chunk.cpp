// The favourite group chunk (0xFD030500): 16 name slots of 128 bytes. Membership is not in
// this chunk; it travels as the `FavIdx` bits of the service records.

#include <algorithm>
#include <array>
#include <string>

#include "settingsfile/chunk_kinds.h"
#include "settingsfile/record_chunk.h"
#include "settingsfile/rir.h"
#include "settingsfile/text_codec.h"

namespace zalvon::settingsfile {

namespace {

constexpr std::size_t kSlotSize = 128;
constexpr std::size_t kGroupDataOffset = 16;
// The receiver's chunk ends with three zero bytes after the group data.
constexpr std::size_t kTrailerSize = 3;

std::span<std::uint8_t, kSlotSize> Slot(CRir& rir, std::size_t group) {
    return std::span(rir.FavGroupBlock).subspan(group * kSlotSize).first<kSlotSize>();
}

}  // namespace

bool ReadFavGroups(CRir& rir, const ChunkView& chunk) {
    channeldb::Table& groups = rir.db().GroupFavTable;
    const ByteReader body(chunk.body);
    // A size beyond the block or the body copies only what both hold; bytes of the block
    // past the copy keep what an earlier file left there.
    const auto data =
        body.bytes(kGroupDataOffset, std::min<std::size_t>(body.u16(0), kFavGroupBlockSize));
    std::copy(data.begin(), data.end(), rir.FavGroupBlock.begin());
    const std::size_t groupCount = data.size() / kSlotSize;
    for (std::size_t g = 0; g < groupCount; ++g) {
        groups.append();
        groups.setText(channeldb::GroupField::Name, DecodeText(Slot(rir, g), kSlotSize));
        groups.post();
    }
    groups.first();
    return true;
}

std::size_t WriteFavGroups(CRir& rir, std::span<std::uint8_t> body) {
    ForEachStoredRow(rir.db().GroupFavTable, [&](const channeldb::StoredRow& group) {
        const std::int32_t code = group.code();
        if (code < 0 || static_cast<std::size_t>(code) >= kFavGroups) return;  // no slot
        std::string name = EncodeText(group.asText(channeldb::GroupField::Name));
        name.resize(std::min(name.size(), kSlotSize - 1));
        // Only the name and its terminator are overwritten; the slot's tail is kept.
        const auto slot = Slot(rir, static_cast<std::size_t>(code));
        std::copy(name.begin(), name.end(), slot.begin());
        slot[name.size()] = 0;
    });
    static constexpr std::array<std::uint8_t, kTrailerSize> kTrailer{};
    ByteWriter out(body);
    WriteLeadingCount(out, kFavGroupBlockSize);
    out.bytes(kGroupDataOffset, rir.FavGroupBlock);
    out.bytes(kGroupDataOffset + kFavGroupBlockSize, kTrailer);
    return kGroupDataOffset + kFavGroupBlockSize + kTrailerSize;
}

void AddFavourites(CRir& rir, std::uint32_t mask) {
    using namespace channeldb::FavField;
    channeldb::Table& services = rir.db().ServiceTable;
    channeldb::Table& favourites = rir.db().FavTable;
    for (std::size_t g = 0; g < kFavGroups; ++g) {
        if ((mask >> g & 1u) == 0) continue;
        const int n = ++rir.FavCounters[g];
        favourites.append();
        favourites.setInt(GroupFav_Code, static_cast<std::int32_t>(g));
        favourites.setInt(Service_Code, services.asInt(channeldb::SvcField::Code));
        favourites.setInt(TypCh, services.asInt(channeldb::SvcField::TypCh));
        favourites.setInt(N, n);
        favourites.post();
    }
}

bool IsFavBitSet(std::uint32_t mask, std::int32_t group) {
    return (mask >> (static_cast<std::uint32_t>(group) & 31u) & 1u) != 0;
}

}  // namespace zalvon::settingsfile
