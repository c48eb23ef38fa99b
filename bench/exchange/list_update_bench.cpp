// Updating transponders from a published list, and checking a list, at full size:
// - importing a satellites.xml of 3,000 transponders (read, planned and applied as one step,
//   half of them matching the open list's transponders and half new) should take at most
//   100 ms;
// - checking the 20,000-service list with 8,000 transponders should take at most 50 ms.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <variant>

#include "channeldb/change_journal.h"
#include "channeldb/field_value.h"
#include "demo/demo_content.h"
#include "editor/document.h"
#include "editor/list_check.h"
#include "exchange/transponder_import.h"
#include "exchange/transponder_list.h"

namespace zalvon::exchange::bench {
namespace {

// Room for the list's new transponders below the reader's 8,000.
constexpr demo::DemoSize kImportSize{250, 67, 5000, 20000, 20000};
constexpr int kListTransponders = 3000;

void Fill(editor::Document& document, const demo::DemoSize& size) {
    document.fill([&size](channeldb::TDM_7xx& db, settingsfile::CRir& rir) {
        demo::FillDemoContent(db, rir, size);
    });
}

// The first satellites' transponders as a satellites.xml gives them (every other one with a
// new symbol rate), each followed by a new one 7 MHz above, until the list holds `count`.
std::string SatellitesXml(const channeldb::TDM_7xx& db, int count) {
    using namespace channeldb;
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n";
    int written = 0;
    const Table& satellites = db.SatelliteTable;
    const Table& tr = db.TrTable;
    for (int s = 1; s <= satellites.rowCount() && written < count; ++s) {
        const auto satellite = valueAsInt(satellites.valueAtPosition(s, SatField::Code));
        const double usals = std::get<double>(*satellites.valueAtPosition(s, SatField::USALS));
        xml += "\t<sat name=\"Satellite " + std::to_string(s) + "\" flags=\"0\" position=\"" +
               std::to_string(std::lround(usals * 10)) + "\">\n";
        for (int p = 1; p <= tr.rowCount() && written < count; ++p) {
            if (valueAsInt(tr.valueAtPosition(p, TpField::SatIdx)) != satellite) continue;
            const auto freq = valueAsInt(tr.valueAtPosition(p, TpField::Freq));
            const auto sr = valueAsInt(tr.valueAtPosition(p, TpField::Sr)) + (p % 2) * 500;
            // The demo's polarisation 1 is H, which the list calls 0.
            const int polarization = valueAsInt(tr.valueAtPosition(p, TpField::Polar)) == 1 ? 0 : 1;
            for (const int shift : {0, 7}) {
                xml += "\t\t<transponder frequency=\"" + std::to_string((freq + shift) * 1000) +
                       "\" symbol_rate=\"" + std::to_string(sr * 1000) + "\" polarization=\"" +
                       std::to_string(polarization) +
                       "\" fec_inner=\"3\" system=\"1\" modulation=\"2\"/>\n";
                ++written;
            }
        }
        xml += "\t</sat>\n";
    }
    return xml + "</satellites>\n";
}

void BM_ImportSatellitesXml(benchmark::State& state) {
    editor::Document document;
    Fill(document, kImportSize);
    const std::string xml = SatellitesXml(document.db(), kListTransponders);
    ImportCounts counts;
    for (auto _ : state) {
        const ListReadResult read = ReadTransponderList(xml);
        const auto* list = std::get_if<TransponderList>(&read);
        if (!list) std::abort();
        const ImportPlan plan = PlanTransponderImport(document.db(), *list, {});
        document.importTransponders(plan);
        counts = plan.counts;
        state.PauseTiming();
        document.undo();
        state.ResumeTiming();
    }
    state.counters["added"] = counts.transpondersAdded;
    state.counters["updated"] = counts.transpondersUpdated;
    state.counters["unchanged"] = counts.transpondersUnchanged;
}
BENCHMARK(BM_ImportSatellitesXml)->Unit(benchmark::kMillisecond);

void BM_CheckLargeList(benchmark::State& state) {
    editor::Document document;
    Fill(document, demo::kLargeDemoSize);
    std::size_t findings = 0;
    for (auto _ : state) {
        findings = editor::CheckList(document.db()).size();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["findings"] = static_cast<double>(findings);
    state.counters["services"] = document.db().ServiceTable.rowCount();
}
BENCHMARK(BM_CheckLargeList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zalvon::exchange::bench
