// The code index against a plain map, with codes drawn where the array and the hash map
// meet: small codes, codes just past the array's end (which grow it and take over entries
// from the map), far codes and negative ones.

#include "channeldb/code_index.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace zalvon::channeldb {
namespace {

std::int32_t DrawCode(std::mt19937& random) {
    switch (random() % 5) {
        case 0:
            return static_cast<std::int32_t>(random() % 64);
        case 1:
            return static_cast<std::int32_t>(random() % 12000);
        case 2:
            return static_cast<std::int32_t>(random() % 3'000'000);
        case 3:
            return -static_cast<std::int32_t>(random() % 100) - 1;
        default:
            return INT32_MAX - static_cast<std::int32_t>(random() % 4);
    }
}

TEST(CodeIndexTest, FindsWhatAPlainMapHoldsThroughSetsErasesAndGrowth) {
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        CodeIndex index;
        std::map<std::int32_t, RowId> model;
        for (RowId step = 0; step < 20000; ++step) {
            const std::int32_t code = DrawCode(random);
            if (random() % 3 == 0) {
                const auto held = model.find(code);
                // Erasing with another row than the holder leaves the entry.
                const RowId row = held != model.end() && random() % 2 ? held->second : step;
                index.erase(code, row);
                if (held != model.end() && held->second == row) model.erase(held);
            } else {
                index.set(code, step);
                model[code] = step;
            }
            const auto held = model.find(code);
            ASSERT_EQ(index.find(code), held == model.end() ? CodeIndex::kNone : held->second)
                << "seed " << seed << " step " << step << " code " << code;
        }
        for (const auto& [code, row] : model)
            ASSERT_EQ(index.find(code), row) << "seed " << seed << " code " << code;
        index.clear();
        for (const auto& entry : model) EXPECT_EQ(index.find(entry.first), CodeIndex::kNone);
    }
}

}  // namespace
}  // namespace zalvon::channeldb
