// The transponder chunks (0xFD030300, read also under 0xFD030301 and 0xFD030302): 16-byte
// records. A transponder's record index is its `Code`; services name only their transponder,
// so TpSatMap remembers each record's satellite for the service reader.

#include <algorithm>

#include "settingsfile/chunk_kinds.h"
#include "settingsfile/name_pool.h"
#include "settingsfile/record_chunk.h"
#include "settingsfile/rir.h"

namespace zalvon::settingsfile {

namespace {

using channeldb::TpField::Code;
using channeldb::TpField::N;
using channeldb::TpField::NameIndex;
using channeldb::TpField::NetName;
using channeldb::TpField::SatIdx;

constexpr std::size_t kMaxTransponders = 8000;
constexpr std::int32_t kFirstSpareCode = kMaxTransponders;
constexpr const RecordField& kFreq = LayoutField(kTransponderRecord, channeldb::TpField::Freq);
constexpr const RecordField& kSatIdx = LayoutField(kTransponderRecord, SatIdx);

}  // namespace

bool ReadTransponders(CRir& rir, const ChunkView& chunk) {
    channeldb::Table& transponders = rir.db().TrTable;
    const ByteReader body(chunk.body);
    const std::size_t count = RecordsToRead(body, kTransponderRecord.size, kMaxTransponders);

    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t start = RecordStart(i, kTransponderRecord.size);
        // The receiver leaves records of frequency 0 empty; the index still counts.
        if (ReadFieldValue(body, start, kFreq) == 0) continue;
        const auto index = static_cast<std::int32_t>(i);
        // A file may hold more than one transponder chunk, each numbering its records from 0.
        // Services link to the record read first under an index; a later record whose index
        // is taken is kept under a Code beyond every record index (and every Code posted), so
        // no transponder is lost, the key stays unique and no later index meets it.
        const bool indexTaken = transponders.locate(Code, index);
        transponders.append();
        transponders.setInt(
            Code, indexTaken ? std::max(transponders.asInt(Code), kFirstSpareCode) : index);
        ReadRecordFields(transponders, kTransponderRecord, body, start);
        transponders.post();
        if (!indexTaken) rir.stores.TpSatMap.set(index, ReadFieldValue(body, start, kSatIdx));
    }
    return true;
}

std::size_t WriteTransponders(CRir& rir, std::span<std::uint8_t> body) {
    channeldb::Table& transponders = rir.db().TrTable;
    ByteWriter out(body);
    std::size_t k = 0;
    ForEachStoredRow(transponders, [&](const channeldb::StoredRow& transponder) {
        const std::int32_t code = transponder.code();
        rir.stores.TpIndexMap.set(code, static_cast<std::uint32_t>(k));
        transponders.setIntOfCode(code, NameIndex,
                                  AddPoolEntry(rir.TpNamePool, transponder.asText(NetName)));
        transponders.setIntOfCode(code, N, static_cast<std::int32_t>(k + 1));
        WriteRecordFields(out, kTransponderRecord, RecordStart(k, kTransponderRecord.size),
                          FromRowLinked(transponder, SatIdx, rir.stores.SatIndexMap));
        ++k;
    });
    return WriteRecordFraming(out, k, kTransponderRecord.size);
}

}  // namespace zalvon::settingsfile
