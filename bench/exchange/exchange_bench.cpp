// The lists going out and coming in at 20,000 services (the large demo file):
// - the service CSV (listing, CSV and UTF-8) should take at most 50 ms;
// - rirtool build from the file's dump should cost at most 1.25 times rirtool resave of the
//   file (both save the same file, compression included);
// - comparing the file with a newer copy of it (2,000 services renamed, 160 transponders moved
//   by a megahertz, 200 services gone, 100 moved) should take at most 100 ms;
// - ordering like a reference (the services reversed) should take at most 100 ms, the save
//   that follows not counted.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "channeldb/change_journal.h"
#include "cli/dump_reader.h"
#include "cli/dump_writer.h"
#include "demo/demo_content.h"
#include "demo/newer_list.h"
#include "editor/document.h"
#include "exchange/csv_export.h"
#include "exchange/list_comparison.h"
#include "exchange/order_like.h"
#include "exchange/service_listing.h"
#include "text/cp1251.h"

namespace zalvon::exchange::bench {
namespace {

std::string TempFile(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// The large demo, saved once by the editor's writer.
const std::string& LargeFile() {
    static const std::string path = [] {
        const std::string file = TempFile("zalvon-exchange-bench.rir");
        std::filesystem::remove(file);
        editor::Document document;
        document.fill([](channeldb::TDM_7xx& db, settingsfile::CRir& rir) {
            demo::FillDemoContent(db, rir, demo::kLargeDemoSize);
        });
        if (!document.saveAs(file)) std::abort();
        return file;
    }();
    return path;
}

settingsfile::LoadResult Open(editor::Document& document) {
    settingsfile::LoadResult loaded = document.open(LargeFile());
    if (!loaded.accepted()) std::abort();
    return loaded;
}

void BM_ExportServicesCsv(benchmark::State& state) {
    editor::Document document;
    Open(document);
    for (auto _ : state) {
        const std::string csv = std::string(kUtf8ByteOrderMark) +
                                text::Cp1251ToUtf8(ServicesCsv(ListServices(document.db())));
        benchmark::DoNotOptimize(csv.data());
    }
    state.counters["services"] = document.db().ServiceTable.recordCount();
}
BENCHMARK(BM_ExportServicesCsv)->Unit(benchmark::kMillisecond);

void BM_ResaveLargeFile(benchmark::State& state) {
    const std::string out = TempFile("zalvon-exchange-bench-resaved.rir");
    for (auto _ : state) {
        std::filesystem::remove(out);
        editor::Document document;
        Open(document);
        if (!document.saveAs(out)) std::abort();
    }
}
BENCHMARK(BM_ResaveLargeFile)->Unit(benchmark::kMillisecond);

void BM_BuildLargeFileFromItsDump(benchmark::State& state) {
    std::ostringstream dump;
    {
        editor::Document document;
        cli::WriteDump(dump, document, Open(document).skipped);
    }
    const std::string json = dump.str();
    const std::string out = TempFile("zalvon-exchange-bench-built.rir");
    for (auto _ : state) {
        std::filesystem::remove(out);
        editor::Document document;
        cli::FillFromDump(document, json);
        if (!document.saveAs(out)) std::abort();
    }
    state.counters["json_bytes"] = static_cast<double>(json.size());
}
BENCHMARK(BM_BuildLargeFileFromItsDump)->Unit(benchmark::kMillisecond);

void BM_OrderLikeReversedReference(benchmark::State& state) {
    editor::Document document;
    Open(document);
    Reference reference = ReferenceFromListing(ListServices(document.db()));
    std::reverse(reference.entries.begin(), reference.entries.end());
    int matched = 0;
    for (auto _ : state) {
        const OrderPlan plan = PlanOrderLike(ListServices(document.db()), reference, false);
        document.orderLike(plan);
        matched = plan.matched;
    }
    state.counters["matched"] = matched;
}
BENCHMARK(BM_OrderLikeReversedReference)->Unit(benchmark::kMillisecond);

void BM_CompareWithANewerCopy(benchmark::State& state) {
    editor::Document document, newer;
    Open(document);
    Open(newer);
    {
        channeldb::JournalPause paused(newer.journal());
        demo::MakeNewerList(newer.db());
    }
    std::size_t differences = 0;
    for (auto _ : state) {
        const ListComparison comparison = CompareLists(document.db(), newer.db());
        differences = comparison.differences.size();
    }
    state.counters["services"] = document.db().ServiceTable.rowCount();
    state.counters["transponders"] = document.db().TrTable.rowCount();
    state.counters["differences"] = static_cast<double>(differences);
}
BENCHMARK(BM_CompareWithANewerCopy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zalvon::exchange::bench

BENCHMARK_MAIN();
