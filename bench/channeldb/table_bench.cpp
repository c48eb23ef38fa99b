// The table facility alone, on plain keyed tables of 5,000 and 20,000 rows: an equality
// filter should cost about its matches, not the table, and a cascading bulk delete should
// stay linear in the work it does. The members sit at random places, unlike favourites,
// which are made in service order; so beyond the 5,000 tables' cache footprint the
// cascade's time also counts cache misses, while the instructions it runs grow fourfold.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "channeldb/table.h"

namespace zalvon::channeldb::bench {
namespace {

enum : FieldIndex { Code, Owner, Group, Mark };

FieldDef intField(std::string_view name) {
    FieldDef def;
    def.name = name;
    return def;
}

std::unique_ptr<Table> keyedTable(const char* name) {
    return std::make_unique<Table>(name,
                                   std::vector<FieldDef>{intField("Code"), intField("Owner"),
                                                         intField("Group"), intField("Mark")},
                                   TableOptions{.autoKey = true, .filterSwitch = true});
}

void fill(Table& table, int rows, int owners, int groups) {
    for (int i = 0; i < rows; ++i) {
        table.append();
        table.setInt(Owner, (i * 7919) % owners);
        table.setInt(Group, i % groups);
        table.setInt(Mark, 0);
        table.post();
    }
}

// One owner's few rows picked out of the whole table, as the favourites of one service are.
void BM_EqualityFilterAndWalk(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto table = keyedTable("Members");
    fill(*table, rows, rows, 16);
    int owner = 0;
    for (auto _ : state) {
        table->setFilterText("Owner = " + std::to_string(owner));
        owner = (owner + 97) % rows;
        for (table->first(); !table->eof(); table->next())
            benchmark::DoNotOptimize(table->asInt(Group));
    }
}

// Owners of one group deleted one by one; each delete removes the owner's members, and each
// member's delete marks the owner first.
void BM_CascadingDelete(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto owners = keyedTable("Owners");
        auto members = keyedTable("Members");
        fill(*owners, rows, 1, 4);
        fill(*members, rows, rows, 16);
        members->onBeforeDelete = [&](Table& m) {
            if (!owners->locate(Code, m.asInt(Owner))) return;
            owners->edit();
            owners->setInt(Mark, owners->asInt(Mark) + 1);
            owners->post();
        };
        owners->onBeforeDelete = [&](Table& o) {
            members->setFilterText("Owner = " + std::to_string(o.asInt(Code)));
            for (members->first(); !members->eof();) members->remove();
        };
        state.ResumeTiming();
        owners->setFilterText("Group=3");
        for (owners->first(); !owners->eof();) owners->remove();
        state.PauseTiming();
        owners.reset();
        members.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows / 4);
}

BENCHMARK(BM_EqualityFilterAndWalk)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CascadingDelete)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zalvon::channeldb::bench

BENCHMARK_MAIN();
