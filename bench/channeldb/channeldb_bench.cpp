// Speed and memory of the channel database at 5,000 and 20,000 services. The 20,000 figure of
// each benchmark should stay within five times the 5,000 one, and a database of 20,000
// services, 8,000 transponders and 20,000 favourites within 8 MiB.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/channeldb/fill_database.h"
#include "channeldb/channel_tables.h"

namespace zalvon::channeldb::bench {
namespace {

std::unique_ptr<TDM_7xx> filledDatabase(int services) {
    auto db = std::make_unique<TDM_7xx>();
    db->DetachAllViews();
    fillDatabase(*db, DatabaseSize::forServices(services));
    db->AttachAllViews();
    return db;
}

// A load: every view detached, the tables emptied and filled row by row with their rules.
void BM_Fill(benchmark::State& state) {
    const auto size = DatabaseSize::forServices(static_cast<int>(state.range(0)));
    TDM_7xx db;
    for (auto _ : state) {
        db.DetachAllViews();
        db.EmptyAllTables();
        fillDatabase(db, size);
        db.AttachAllViews();
    }
    state.SetItemsProcessed(state.iterations() * size.services);
}

// The TV list restricted to one satellite, walked row by row as a grid reads it.
void BM_FilterBySatelliteAndWalk(benchmark::State& state) {
    const auto size = DatabaseSize::forServices(static_cast<int>(state.range(0)));
    auto db = filledDatabase(size.services);
    Table& svc = db->ServiceTable;
    int satellite = 0;
    std::int64_t rows = 0;
    for (auto _ : state) {
        svc.setFilterText("SatIdx=" + std::to_string(satellite) + " and TypCh = 1");
        satellite = (satellite + 1) % size.satellites;
        for (svc.first(); !svc.eof(); svc.next()) {
            benchmark::DoNotOptimize(svc.asText(SvcField::Name));
            benchmark::DoNotOptimize(svc.asInt(SvcField::SvcId));
            benchmark::DoNotOptimize(svc.asText(SvcField::SatName));
            benchmark::DoNotOptimize(svc.asInt(SvcField::TpName));
            ++rows;
        }
    }
    state.counters["rows_per_walk"] = static_cast<double>(rows) / state.iterations();
}

// The whole TV list, read by visible index as a grid paints it.
void BM_FilterByTypeAndReadAll(benchmark::State& state) {
    auto db = filledDatabase(static_cast<int>(state.range(0)));
    Table& svc = db->ServiceTable;
    int type = 0;
    for (auto _ : state) {
        svc.setFilterText("TypCh=" + std::to_string(type));
        type ^= 1;
        const int count = svc.visibleCount();
        for (int row = 0; row < count; ++row) {
            benchmark::DoNotOptimize(svc.displayTextAt(row, SvcField::Name));
            benchmark::DoNotOptimize(svc.displayTextAt(row, SvcField::SatName));
            benchmark::DoNotOptimize(svc.displayTextAt(row, SvcField::TpName));
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) / 2);
}

void BM_SortServicesByName(benchmark::State& state) {
    auto db = filledDatabase(static_cast<int>(state.range(0)));
    Table& svc = db->ServiceTable;
    bool descending = false;
    for (auto _ : state) {
        svc.sortBy({SvcField::Name}, descending);
        descending = !descending;
        svc.first();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_MoveLastServiceToFirst(benchmark::State& state) {
    const int services = static_cast<int>(state.range(0));
    auto db = filledDatabase(services);
    for (auto _ : state) db->ServiceTable.moveRow(services, 1);
}

// A selection of 1,000 services spread over the table, moved as one block to the top and
// back to the bottom in turn, as a drag of the selection or ordering after a list does.
void BM_MoveThousandServicesAsABlock(benchmark::State& state) {
    const int services = static_cast<int>(state.range(0));
    auto db = filledDatabase(services);
    constexpr int kMoved = 1000;
    std::vector<int> positions;
    for (int i = 0; i < kMoved; ++i) positions.push_back(1 + i * (services / kMoved));
    std::vector<int> fromTop(kMoved);
    for (int i = 0; i < kMoved; ++i) fromTop[static_cast<std::size_t>(i)] = i + 1;
    bool atTop = false;
    for (auto _ : state) {
        db->ServiceTable.moveRowsTo(atTop ? fromTop : positions, atTop ? services : 1);
        atTop = !atTop;
    }
    state.SetItemsProcessed(state.iterations() * kMoved);
}

// Deleting every radio service, each with a favourite, as the satellite delete command does
// with its views detached.
void BM_DeleteHalfOfTheServices(benchmark::State& state) {
    const int services = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto db = filledDatabase(services);
        state.ResumeTiming();
        db->DetachAllViews();
        db->DeleteServicesWhere(FieldEquals{SvcField::TypCh, 0});
        db->AttachAllViews();
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * services / 2);
}

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_DatabaseMemory(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto db = filledDatabase(static_cast<int>(state.range(0)));
        bytes = heapInUse() - before;
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

BENCHMARK(BM_Fill)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterBySatelliteAndWalk)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilterByTypeAndReadAll)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortServicesByName)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveLastServiceToFirst)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveThousandServicesAsABlock)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteHalfOfTheServices)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatabaseMemory)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zalvon::channeldb::bench

BENCHMARK_MAIN();
