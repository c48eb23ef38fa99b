// The name pools: service names (0xFD040000) and transponder network names (0xFD040001).
// A pool is a table of entry offsets followed by NUL-terminated strings; records refer to
// their entry by `NameIndex`. The file stores the pools after the records they name.

#include <algorithm>
#include <optional>
#include <string>

#include "settingsfile/chunk_kinds.h"
#include "settingsfile/name_pool.h"
#include "settingsfile/record_chunk.h"
#include "settingsfile/rir.h"
#include "settingsfile/text_codec.h"

namespace zalvon::settingsfile {

namespace {

constexpr std::size_t kOffsetsStart = 16;
constexpr std::size_t kOffsetSize = 4;
constexpr std::size_t kNameWidth = 32;
// Entries whose first byte is below this carry a code-page byte before the name.
constexpr std::uint8_t kCodePageLimit = 10;

class PoolReader {
public:
    explicit PoolReader(const ByteReader& body)
        : body_(body),
          count_(std::min<std::size_t>(
              body.u16(0),
              body.size() > kOffsetsStart ? (body.size() - kOffsetsStart) / kOffsetSize : 0)) {}

    // The bytes from the entry's first byte to the end of the body; none when the index or
    // the entry's offset lies outside the pool.
    std::optional<std::span<const std::uint8_t>> entry(std::int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= count_) return std::nullopt;
        const std::uint32_t offset = body_.u32(kOffsetsStart + kOffsetSize * index);
        if (offset >= body_.size()) return std::nullopt;
        return body_.bytes(offset, body_.size() - offset);
    }

private:
    const ByteReader& body_;
    std::size_t count_;
};

void NameServices(channeldb::Table& services, const PoolReader& pool) {
    using namespace channeldb::SvcField;
    ForEachRow(services, [&] {
        services.edit();
        const auto entry = pool.entry(services.asInt(NameIndex));
        if (!entry) {
            services.setText(Name, "SVC_" + std::to_string(services.asInt(SvcId)));
            return;
        }
        const std::uint8_t first = (*entry)[0];
        const std::uint8_t second = entry->size() > 1 ? (*entry)[1] : 0;
        // A NUL may stand before a code-page byte; before anything else it is an empty name,
        // and the bytes after it belong to the next entry.
        if (first == 0 && (second == 0 || second >= kCodePageLimit)) {
            services.setInt(CodePage, 0);
            services.setText(Name, "");
            return;
        }
        const std::string text = first == 0 ? DecodeText(entry->subspan(1), kNameWidth - 1)
                                            : DecodeText(*entry, kNameWidth);
        if (first < kCodePageLimit) {
            services.setInt(CodePage, first);
            services.setText(Name, text.empty() ? text : text.substr(1));
        } else {
            services.setText(Name, text);
        }
    });
}

void NameTransponders(channeldb::Table& transponders, const PoolReader& pool) {
    using namespace channeldb::TpField;
    ForEachRow(transponders, [&] {
        if (const auto entry = pool.entry(transponders.asInt(NameIndex))) {
            transponders.edit();
            transponders.setText(NetName, DecodeText(*entry, kNameWidth));
        }
    });
}

std::size_t WriteNamePool(const std::vector<std::string>& pool, std::span<std::uint8_t> body) {
    ByteWriter out(body);
    WriteLeadingCount(out, pool.size());
    std::size_t pos = kOffsetsStart + kOffsetSize * pool.size();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const std::string bytes = EncodeText(pool[i]);
        out.u32(kOffsetsStart + kOffsetSize * i, static_cast<std::uint32_t>(pos));
        out.bytes(pos,
                  std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        pos += bytes.size();
        out.u8(pos++, 0);
    }
    return pos;
}

}  // namespace

std::int32_t AddPoolEntry(std::vector<std::string>& pool, std::string text) {
    pool.push_back(std::move(text));
    return static_cast<std::int32_t>(pool.size() - 1);
}

std::string ServicePoolEntry(const channeldb::StoredRow& service) {
    using namespace channeldb::SvcField;
    const std::int32_t codePage = service.asInt(CodePage);
    std::string entry;
    if (codePage > 0 && codePage <= 0xFF) entry.push_back(static_cast<char>(codePage));
    // A 32-character name after a code page makes a 33-byte entry; it is kept whole, although
    // a reader takes only its first 31 characters back.
    entry += service.asText(Name);
    return entry;
}

bool ReadNamePool(CRir& rir, const ChunkView& chunk) {
    const ByteReader body(chunk.body);
    const PoolReader pool(body);
    channeldb::TDM_7xx& db = rir.db();
    if (chunk.tag == tags::kServiceNamePool)
        NameServices(db.ServiceTable, pool);
    else
        NameTransponders(db.TrTable, pool);
    db.ServiceTable.first();
    db.TrTable.first();
    return true;
}

std::size_t WriteServiceNamePool(CRir& rir, std::span<std::uint8_t> body) {
    return WriteNamePool(rir.ServiceNamePool, body);
}

std::size_t WriteTpNamePool(CRir& rir, std::span<std::uint8_t> body) {
    return WriteNamePool(rir.TpNamePool, body);
}

}  // namespace zalvon::settingsfile
