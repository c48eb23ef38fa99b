#pragma once

// Two channel lists compared row by row, the way an owner compares an old list with a newer
// one: rows are matched by what they are, never by `Code`. A satellite is its position (USALS
// to the tenth of a degree; by name where two share one), a transponder its satellite, `Polar`
// and `Freq` within 2 MHz (the nearest wins), a service its transponder, `TypCh` and `SvcId`
// (its name where `SvcId` is 0), a favourite its group's name and its service. What a save
// renumbers (`N`, `NameIndex`, `Code`) and what a load derives never counts.
//
// Reads both databases as const tables; no cursor moves.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "channeldb/channel_tables.h"
#include "channeldb/marked_text.h"

namespace zalvon::exchange {

enum class ComparedTable { Satellites, Transponders, Services, Favourites };
enum class DifferenceKind { OnlyInA, OnlyInB, Changed, Moved };

struct FieldDifference {
    channeldb::FieldIndex field = 0;
    channeldb::FieldValue a, b;
};

// Where a difference is listed: its satellite or transponder, in the order of list A, then of
// the rows only in B. An empty label means no such level (a satellite's own row).
struct DifferenceGroup {
    std::int64_t order = -1;
    std::string label;  // Windows-1251
    auto operator<=>(const DifferenceGroup& other) const { return order <=> other.order; }
    bool operator==(const DifferenceGroup& other) const { return order == other.order; }
};

struct RowDifference {
    ComparedTable table = ComparedTable::Satellites;
    DifferenceKind kind = DifferenceKind::Changed;
    std::int32_t codeA = -1;    // the row's `Code` in A; -1 when only in B
    std::int32_t codeB = -1;    // and in B; -1 when only in A
    channeldb::MarkedText row;  // what the row is: its type marked, its name Windows-1251
    DifferenceGroup satellite;
    DifferenceGroup transponder;
    std::vector<FieldDifference> fields;  // Changed
    int placeA = 0, placeB = 0;           // Moved: 1-based place in its type's list
};

// Rows found in both lists: `Code` in B, `Code` in A.
using MatchedCodes = std::vector<std::pair<std::int32_t, std::int32_t>>;

struct ListComparison {
    // Per table in the order of ComparedTable, each grouped per satellite and transponder.
    std::vector<RowDifference> differences;
    MatchedCodes satellites, transponders, services;

    bool equal() const { return differences.empty(); }
};

ListComparison CompareLists(const channeldb::TDM_7xx& a, const channeldb::TDM_7xx& b);

const channeldb::Table& TableOf(const channeldb::TDM_7xx& db, ComparedTable table);
inline channeldb::Table& TableOf(channeldb::TDM_7xx& db, ComparedTable table) {
    return const_cast<channeldb::Table&>(TableOf(std::as_const(db), table));
}
// The fields whose values a comparison holds against each other, in field order.
std::span<const channeldb::FieldIndex> ComparedFields(ComparedTable table);
// A field's value as the lists show it.
std::string ValueText(const channeldb::FieldValue& value);
// The same for the window: a flag in the window's words, any other value as it stands.
channeldb::MarkedText ShownValue(const channeldb::FieldValue& value);

std::string_view TableName(ComparedTable table);  // "satellites"
std::string_view RowNoun(ComparedTable table);    // "satellite"
std::string_view KindName(DifferenceKind kind);   // "only in A"
std::string_view KindKey(DifferenceKind kind);    // "onlyInA", for JSON

}  // namespace zalvon::exchange
