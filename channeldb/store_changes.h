#pragma once

// What one step changed in the stored rows of the channel tables, by `Code`, told once when the
// step ends: a command and its rules' cascade, an undo or a redo, a whole load. Whoever shows
// something that follows the rows (a number in the status bar, a grid) reads the step here
// instead of hearing every row as it changes.

#include <bitset>
#include <cstdint>
#include <utility>
#include <vector>

namespace zalvon::channeldb {

class Table;

// The fields of one row that a step changed, by field index.
inline constexpr std::size_t kMostFields = 64;
using FieldSet = std::bitset<kMostFields>;

struct TableChanges {
    // Rows that came and stayed, in the order they came, and rows that were there and went. A row
    // that came and went within the step is in neither. After the table was emptied, every row
    // it holds came: in the table's order.
    std::vector<std::int32_t> inserted;
    std::vector<std::int32_t> removed;
    // Rows that were there before and after, with the fields that changed, by ascending `Code`.
    std::vector<std::pair<std::int32_t, FieldSet>> edited;
    bool moved = false;    // the row order changed
    bool emptied = false;  // every row went at once: what was there before is gone, whatever it was

    bool operator==(const TableChanges&) const = default;
};

struct StoreChanges {
    bool replayed = false;  // an undo or a redo put the rows back
    std::vector<std::pair<const Table*, TableChanges>> tables;  // only the tables that changed

    // nullptr when `table` did not change.
    const TableChanges* of(const Table& table) const {
        for (const auto& [changed, changes] : tables)
            if (changed == &table) return &changes;
        return nullptr;
    }
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void storeChanged(const StoreChanges& changes) = 0;
};

}  // namespace zalvon::channeldb
