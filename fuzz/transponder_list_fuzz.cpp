// Feeds arbitrary bytes to one reader of published transponder lists (satellites.xml or a
// satellite's .ini, chosen when built) and plans whatever it reads over a small demo list,
// report and preview lines included: no input may crash, hang or read out of bounds.

#include <cstdint>
#include <string_view>
#include <variant>

#include "channeldb/channel_tables.h"
#include "demo/demo_content.h"
#include "exchange/satellite_ini.h"
#include "exchange/satellites_xml.h"
#include "exchange/transponder_import.h"
#include "settingsfile/rir.h"

namespace {

using namespace zalvon;

// A few satellites at demo positions, with their transponders; made once and only read.
const channeldb::TDM_7xx& OpenList() {
    static channeldb::TDM_7xx db;
    static settingsfile::CRir rir(db);
    static const bool filled = [] {
        demo::FillDemoContent(db, rir, {4, 2, 40, 40, 8});
        return true;
    }();
    (void)filled;
    return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
#ifdef ZALVON_FUZZ_INI
    const exchange::ListReadResult read = exchange::ReadSatelliteIni(text);
#else
    const exchange::ListReadResult read = exchange::ReadSatellitesXml(text);
#endif
    const auto* list = std::get_if<exchange::TransponderList>(&read);
    if (!list) return 0;
    for (const exchange::ImportOptions options :
         {exchange::ImportOptions{false, false}, exchange::ImportOptions{true, true}}) {
        const exchange::ImportPlan plan =
            exchange::PlanTransponderImport(OpenList(), *list, options);
        channeldb::English(exchange::ImportReport(plan));
        channeldb::English(exchange::ImportChanges(plan));
    }
    return 0;
}
