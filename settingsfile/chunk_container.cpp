#include "settingsfile/chunk_container.h"

#include <algorithm>
#include <limits>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "settingsfile/chunk_crc.h"
#include "settingsfile/chunk_registry.h"
#include "settingsfile/file_io.h"
#include "settingsfile/zlib_codec.h"

namespace zalvon::settingsfile {
namespace {

// No chunk kind needs a bigger body: 65,535 service records of 40 bytes are 2.5 MiB. A larger
// declared size comes from a damaged header and is refused rather than allocated.
constexpr std::size_t kMaxInflatedBody = 4 * 1024 * 1024;
// A settings file is far smaller; a bigger file gets no image.
constexpr std::uint64_t kMaxFileSize = 64 * 1024 * 1024;
// Entry offsets only lead forward, so a walk never comes back to a directory it is in; a
// damaged file can still chain directory after directory, which this depth stops.
constexpr std::size_t kMaxDirectoryDepth = 8;
// Bytes of chunks one load may handle, inflated bodies counted. Real files stay far below;
// a damaged directory that points at the same large chunk again and again is stopped here
// instead of filling the tables for minutes.
constexpr std::uint64_t kLoadBudget = 16 * 1024 * 1024;

[[noreturn]] void ThrowImageFull() {
    throw std::length_error("The settings do not fit into the 1 MiB file image.");
}

void CancelUnpostedRows(channeldb::TDM_7xx& db) {
    for (channeldb::Table* table : db.dataTables())
        if (table->state() != channeldb::Table::State::Browse) table->cancel();
}

std::uint8_t TagHighByte(std::uint32_t tag) { return static_cast<std::uint8_t>(tag >> 24); }

// One load: how deep the directories nest, what is left of the budget, and what was passed
// over.
class ChunkWalk {
public:
    explicit ChunkWalk(CRir& rir) : rir_(rir) {}

    // `from` starts at a chunk header and runs to the end of the buffer holding it. The tag
    // is the one the directory lists, which names the chunk when its header is unreadable.
    void ReadChunk(std::span<const std::uint8_t> from, std::uint32_t listedTag);
    std::vector<SkippedChunk> TakeSkipped() { return std::move(skipped_); }

private:
    void ReadCompressedChunk(const ChunkHeader& header, std::span<const std::uint8_t> stream);
    void ReadBody(const ChunkHeader& header, std::span<const std::uint8_t> body,
                  std::span<const std::uint8_t> bodyOnwards);
    void ReadDirectory(std::span<const std::uint8_t> body,
                       std::span<const std::uint8_t> bodyOnwards);
    bool Spend(std::uint64_t bytes);
    // A damaged directory may list the same chunk many times; it is reported once.
    void Skip(std::uint32_t tag, channeldb::TextMark why) {
        if (reported_.insert({tag, why.text}).second)
            skipped_.push_back({tag, ChunkWhat(tag), why});
    }

    CRir& rir_;
    std::size_t directoryDepth_ = 0;
    std::uint64_t budgetLeft_ = kLoadBudget;
    std::vector<SkippedChunk> skipped_;
    std::set<std::pair<std::uint32_t, std::string_view>> reported_;
};

bool ChunkWalk::Spend(std::uint64_t bytes) {
    if (bytes > budgetLeft_) return false;
    budgetLeft_ -= bytes;
    return true;
}

void ChunkWalk::ReadChunk(std::span<const std::uint8_t> from, std::uint32_t listedTag) {
    const ByteReader bytes(from);
    if (!bytes.fits(0, kChunkHeaderSize)) return Skip(listedTag, skip_reasons::kPastEnd);
    const ChunkHeader header = ReadChunkHeader(bytes, 0);
    if (header.DataSize == 0 || TagHighByte(header.Tag) != kTagHighByte)
        return Skip(listedTag, skip_reasons::kRefusedByReader);
    const std::size_t present = from.size() - kChunkHeaderSize;
    // A directory cut short by the end of the file is still walked: the chunks lying wholly
    // inside the file are read, the others are reported past the end. Any other chunk that
    // claims more bytes than the file holds is damaged; nothing of it is read.
    const bool cutDirectory = header.Tag == tags::kDirectory && header.Compression == kStored &&
                              header.CrcOrRawSize == 0 && header.DataSize > present;
    if (header.DataSize > present && !cutDirectory) return Skip(header.Tag, skip_reasons::kPastEnd);
    const std::size_t size = std::min<std::size_t>(header.DataSize, present);
    // A damaged directory can point at the same large chunk again and again; past the budget
    // the rest of the walk is given up.
    if (!Spend(kChunkHeaderSize + std::uint64_t{size}))
        return Skip(header.Tag, skip_reasons::kRefusedByReader);
    const auto body = from.subspan(kChunkHeaderSize, size);
    if (header.Compression != kStored) return ReadCompressedChunk(header, body);
    // A stored chunk with CRC 0 is taken unverified.
    if (header.CrcOrRawSize != 0 && ChunkCrc(body) != header.CrcOrRawSize)
        return Skip(header.Tag, skip_reasons::kWrongChecksum);
    ReadBody(header, body, from.subspan(kChunkHeaderSize));
}

// InflateChunk and the reading of the inflated chunk, which then counts as stored, unverified:
// zlib's own Adler-32 trailer has guarded it.
void ChunkWalk::ReadCompressedChunk(const ChunkHeader& header,
                                    std::span<const std::uint8_t> stream) {
    if (header.Compression != kZlib) return Skip(header.Tag, skip_reasons::kUnknownCompression);
    if (header.CrcOrRawSize > kMaxInflatedBody)
        return Skip(header.Tag, skip_reasons::kDamagedCompression);
    if (!Spend(header.CrcOrRawSize)) return Skip(header.Tag, skip_reasons::kRefusedByReader);
    std::optional<std::vector<std::uint8_t>> inflated;
    try {
        inflated = InflateExact(stream, header.CrcOrRawSize);
    } catch (const std::runtime_error&) {
        return Skip(header.Tag, skip_reasons::kDamagedCompression);
    }
    if (!inflated) return Skip(header.Tag, skip_reasons::kInflatesShort);
    const ChunkHeader stored{header.Tag, header.CrcOrRawSize, 0, kStored};
    ReadBody(stored, *inflated, *inflated);
}

void ChunkWalk::ReadBody(const ChunkHeader& header, std::span<const std::uint8_t> body,
                         std::span<const std::uint8_t> bodyOnwards) {
    if (header.Tag == tags::kDirectory) return ReadDirectory(body, bodyOnwards);
    const ChunkReader reader = FindChunkReader(header.Tag);
    // A kind the editor does not know is passed over, and a save does not write it again.
    if (reader == nullptr) return Skip(header.Tag, skip_reasons::kNotKept);
    bool accepted = false;
    // A table error ends the load; the rows posted before stay, but a row the reader had not
    // posted yet would otherwise be posted, and fail again, by the next save.
    try {
        accepted = reader(rir_, ChunkView{header.Tag, body});
    } catch (const channeldb::TableError& error) {
        CancelUnpostedRows(rir_.db());
        // The table's own words do not say which chunk holds the damage.
        throw channeldb::TableError(channeldb::MarkedText(
            ZALVON_TR_NOOP("CoreText",
                           "the file was not opened: chunk %1 %2 repeats rows already read (%3)"),
            {channeldb::MarkedText::Plain(TagText(header.Tag)),
             channeldb::MarkedText(ChunkWhat(header.Tag)), error.why()}));
    } catch (...) {
        CancelUnpostedRows(rir_.db());
        throw;
    }
    if (!accepted) Skip(header.Tag, skip_reasons::kRefusedByReader);
}

// Entry offsets count from the directory body's first byte and may lead past the body
// (the body spans the chunks only in files that keep to the layout), up to the buffer's end.
void ChunkWalk::ReadDirectory(std::span<const std::uint8_t> body,
                              std::span<const std::uint8_t> bodyOnwards) {
    if (directoryDepth_ == kMaxDirectoryDepth)
        return Skip(tags::kDirectory, skip_reasons::kRefusedByReader);
    ++directoryDepth_;
    const ByteReader entries(body);
    // The entry table has 64 places; a larger count comes from a damaged file.
    const std::size_t count = std::min<std::size_t>(entries.u16(0), kDirectoryEntryCount);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kDirectoryEntryTableOffset + i * kDirectoryEntrySize;
        if (!entries.fits(entry, 8)) break;  // the table ends with the directory body
        const std::uint32_t tag = entries.u32(entry);
        const std::uint32_t offset = entries.u32(entry + 4);
        if (offset == kNoChunk) continue;
        if (offset >= bodyOnwards.size()) {
            Skip(tag, skip_reasons::kPastEnd);
            continue;
        }
        ReadChunk(bodyOnwards.subspan(offset), tag);
    }
    --directoryDepth_;
}

}  // namespace

ChunkHeader ReadChunkHeader(const ByteReader& bytes, std::size_t offset) {
    return ChunkHeader{bytes.u32(offset), bytes.u32(offset + 4), bytes.u32(offset + 8),
                       bytes.u8(offset + 12)};
}

void WriteChunkHeader(ByteWriter& bytes, std::size_t offset, const ChunkHeader& header) {
    bytes.u32(offset, header.Tag);
    bytes.u32(offset + 4, header.DataSize);
    bytes.u32(offset + 8, header.CrcOrRawSize);
    bytes.u8(offset + 12, header.Compression);
    for (std::size_t reserved = 13; reserved < kChunkHeaderSize; ++reserved)
        bytes.u8(offset + reserved, 0);
}

FileImage ReadWholeFile(CRir& rir, const std::string& path) {
    InputFile file(path);
    rir.LoadedSize = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(file.length(), std::numeric_limits<std::uint32_t>::max()));
    FileImage image;
    if (file.length() > kMaxFileSize) {
        image.result = kRirNoMemory;
        return image;
    }
    try {
        image.bytes.resize(static_cast<std::size_t>(file.length()));
    } catch (const std::bad_alloc&) {
        image.result = kRirNoMemory;
        return image;
    }
    if (file.readAll(image.bytes) < image.bytes.size())
        image.result = kRirShortRead;
    else
        image.result = CheckImage(image.bytes);
    if (image.result != kRirOk) image.bytes = {};
    return image;
}

RirResult CheckImage(std::span<const std::uint8_t> image) {
    // Too short for the directory header: nothing in it can be a settings file.
    if (image.size() < kDirectoryBodyOffset) return kRirNotSettings;
    return image[kSettingsMarkOffset] == kTagHighByte ? kRirOk : kRirNotSettings;
}

std::vector<SkippedChunk> ReadImage(CRir& rir, std::span<const std::uint8_t> image) {
    ChunkWalk walk(rir);
    walk.ReadChunk(image.subspan(std::min(kLeadAreaSize, image.size())), tags::kDirectory);
    return walk.TakeSkipped();
}

std::size_t WriteImage(CRir& rir, std::span<std::uint8_t> image) {
    ByteWriter out(image);
    WriteChunkHeader(out, kLeadAreaSize, ChunkHeader{tags::kDirectory, 0, 0, kStored});
    const std::size_t entryTable = kDirectoryBodyOffset + kDirectoryEntryTableOffset;
    if (image.size() < kDirectoryBodyOffset + kFirstChunkOffset) ThrowImageFull();
    std::fill_n(image.begin() + entryTable, kDirectoryEntryCount * kDirectoryEntrySize, 0xFF);

    std::size_t pos = kFirstChunkOffset;  // directory body offset of the next chunk
    std::uint16_t entryIndex = 0;
    ChunkDeflater deflater;
    for (const ChunkKind& kind : ChunkKinds()) {
        if (kind.write == nullptr) continue;
        const std::size_t header = kDirectoryBodyOffset + pos;
        const std::size_t bodyStart = header + kChunkHeaderSize;
        if (bodyStart > image.size()) ThrowImageFull();
        const auto body = image.subspan(bodyStart);
        const std::size_t bodyLength = kind.write(rir, body);
        if (bodyLength > body.size()) ThrowImageFull();
        const auto stream = deflater.deflate(body.first(bodyLength));
        // The compressed bytes take the place of the body; what the body leaves behind is
        // cleared, so no stale byte lands in an alignment gap or in the next chunk's body.
        std::fill_n(body.begin(), bodyLength, 0);
        out.bytes(bodyStart, stream);
        const auto dataSize = static_cast<std::uint32_t>(stream.size());
        WriteChunkHeader(
            out, header,
            ChunkHeader{kind.tag, dataSize, static_cast<std::uint32_t>(bodyLength), kZlib});
        const std::size_t entry = entryTable + entryIndex * kDirectoryEntrySize;
        out.u32(entry, kind.tag);
        out.u32(entry + 4, static_cast<std::uint32_t>(pos));
        out.u32(entry + 8, dataSize + kChunkHeaderSize);
        pos = (pos + kChunkHeaderSize + dataSize + 3) / 4 * 4;
        ++entryIndex;
    }
    out.u16(kDirectoryBodyOffset, entryIndex);
    out.u32(kLeadAreaSize + 4, static_cast<std::uint32_t>(pos));
    return kDirectoryBodyOffset + pos;
}

}  // namespace zalvon::settingsfile
