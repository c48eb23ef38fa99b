// The LNB chunk (0xFD030400): 28-byte records. The editor neither adds, deletes nor reorders
// LNBs, so each keeps the record index the satellites' `Lnb_Index` refers to.

#include "settingsfile/chunk_kinds.h"
#include "settingsfile/record_chunk.h"
#include "settingsfile/rir.h"

namespace zalvon::settingsfile {

namespace {
constexpr std::size_t kMaxLnbs = 67;
}

bool ReadLnbs(CRir& rir, const ChunkView& chunk) {
    channeldb::Table& lnbs = rir.db().LnbTable;
    const ByteReader body(chunk.body);
    const std::size_t count = RecordsToRead(body, kLnbRecord.size, kMaxLnbs);
    for (std::size_t i = 0; i < count; ++i) {
        lnbs.append();
        lnbs.setInt(channeldb::LnbField::Code, static_cast<std::int32_t>(i));
        ReadRecordFields(lnbs, kLnbRecord, body, RecordStart(i, kLnbRecord.size));
        lnbs.post();
    }
    lnbs.first();
    return true;
}

std::size_t WriteLnbs(CRir& rir, std::span<std::uint8_t> body) {
    ByteWriter out(body);
    std::size_t k = 0;
    ForEachStoredRow(rir.db().LnbTable, [&](const channeldb::StoredRow& lnb) {
        WriteRecordFields(out, kLnbRecord, RecordStart(k, kLnbRecord.size), FromRow(lnb));
        ++k;
    });
    return WriteRecordFraming(out, k, kLnbRecord.size);
}

}  // namespace zalvon::settingsfile
