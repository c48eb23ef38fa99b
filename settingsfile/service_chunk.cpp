// The service chunks: TV (0xFD030100) and radio (0xFD030101), 40-byte records. A service
// names only its transponder; its satellite comes from the transponder's record (TpSatMap)
// and its name from the service name pool, which the file stores after these chunks.

#include <limits>
#include <string_view>

#include "settingsfile/chunk_kinds.h"
#include "settingsfile/name_pool.h"
#include "settingsfile/record_chunk.h"
#include "settingsfile/rir.h"
#include "settingsfile/text_codec.h"

namespace zalvon::settingsfile {

namespace {

using namespace channeldb::SvcField;

constexpr std::int32_t kTv = 1;
constexpr std::int32_t kRadio = 0;
constexpr const RecordField& kTpIdx = LayoutField(kServiceRecord, TpIdx);
constexpr const RecordField& kFavIdx = LayoutField(kServiceRecord, FavIdx);
constexpr const RecordField& kCaSystemId = LayoutField(kServiceRecord, CaSystemId);

// A transponder is in use as soon as one service refers to it. Most transponders carry
// several services; marking one again would post the same values a second time.
void MarkTransponderUsed(channeldb::Table& transponders, std::int32_t code) {
    if (!transponders.locate(channeldb::TpField::Code, code)) return;
    if (transponders.asBool(channeldb::TpField::Used)) return;
    transponders.edit();
    transponders.setBool(channeldb::TpField::Used, true);
    transponders.post();
}

std::size_t WriteServices(CRir& rir, std::span<std::uint8_t> body, std::int32_t typCh) {
    channeldb::Table& services = rir.db().ServiceTable;
    ByteWriter out(body);
    std::size_t k = 0;
    ForEachStoredRow(services, [&](const channeldb::StoredRow& service) {
        if (service.asInt(TypCh) != typCh) return;
        const std::int32_t code = service.code();
        services.setIntOfCode(code, NameIndex,
                              AddPoolEntry(rir.ServiceNamePool, ServicePoolEntry(service)));
        services.setIntOfCode(code, N, static_cast<std::int32_t>(k + 1));
        WriteRecordFields(out, kServiceRecord, RecordStart(k, kServiceRecord.size),
                          FromRowLinked(service, TpIdx, rir.stores.TpIndexMap));
        ++k;
    });
    return WriteRecordFraming(out, k, kServiceRecord.size);
}

}  // namespace

bool ReadServices(CRir& rir, const ChunkView& chunk) {
    channeldb::Table& services = rir.db().ServiceTable;
    const std::int32_t typCh = chunk.tag == tags::kTvServices ? kTv : kRadio;
    const ByteReader body(chunk.body);
    const std::size_t count =
        RecordsToRead(body, kServiceRecord.size, std::numeric_limits<std::size_t>::max());
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t start = RecordStart(i, kServiceRecord.size);
        const auto tpIdx = static_cast<std::int32_t>(ReadFieldValue(body, start, kTpIdx));
        services.append();
        services.setInt(N, static_cast<std::int32_t>(i + 1));
        ReadRecordFields(services, kServiceRecord, body, start);
        services.setText(CaSystem, CaSystemName(ReadFieldValue(body, start, kCaSystemId)));
        services.setInt(TypCh, typCh);
        services.setInt(SatIdx, static_cast<std::int32_t>(rir.stores.TpSatMap.at(tpIdx)));
        services.post();
        MarkTransponderUsed(rir.db().TrTable, tpIdx);
        AddFavourites(rir, ReadFieldValue(body, start, kFavIdx));
    }
    return true;
}

std::size_t WriteTvServices(CRir& rir, std::span<std::uint8_t> body) {
    return WriteServices(rir, body, kTv);
}

std::size_t WriteRadioServices(CRir& rir, std::span<std::uint8_t> body) {
    return WriteServices(rir, body, kRadio);
}

}  // namespace zalvon::settingsfile
