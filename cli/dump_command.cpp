// rirtool dump FILE: the tables a load fills, as one JSON object. Each data table is a list of
// its rows in table order; a row holds the table's stored fields in field order, taken from
// the field definitions, so the dump follows the tables without a list of its own.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string_view>
#include <variant>

#include "cli/commands.h"
#include "cli/document_io.h"
#include "text/cp1251.h"

namespace zalvon::cli {

namespace {

using channeldb::FieldKind;
using channeldb::FieldValue;
using channeldb::Table;

// The keys of the six data tables, in the order of TDM_7xx::dataTables().
constexpr std::array<std::string_view, 6> kTableKeys{"satellites", "lnbs",       "transponders",
                                                     "services",   "fav_groups", "favourites"};

void WriteJsonString(std::ostream& out, std::string_view utf8) {
    out << '"';
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out << escaped;
        } else {
            out << c;
        }
    }
    out << '"';
}

void WriteNumber(std::ostream& out, double value) {
    if (!std::isfinite(value)) {
        out << "null";  // JSON has no such number
        return;
    }
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    out << std::string_view(text, static_cast<std::size_t>(end - text));
}

void WriteValue(std::ostream& out, const std::optional<FieldValue>& value) {
    if (!value) {
        out << "null";
        return;
    }
    std::visit(
        [&out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>)
                out << (v ? "true" : "false");
            else if constexpr (std::is_same_v<V, double>)
                WriteNumber(out, v);
            else if constexpr (std::is_same_v<V, std::string>)
                WriteJsonString(out, text::Cp1251ToUtf8(v));
            else
                out << v;
        },
        *value);
}

void WriteRow(std::ostream& out, const Table& table, int row) {
    const auto& fields = table.fields();
    bool first = true;
    out << '{';
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (fields[f].kind != FieldKind::Stored) continue;
        if (!first) out << ", ";
        first = false;
        WriteJsonString(out, fields[f].name);
        out << ": ";
        WriteValue(out, table.valueAt(row, static_cast<channeldb::FieldIndex>(f)));
    }
    out << '}';
}

void WriteTables(std::ostream& out, channeldb::TDM_7xx& db) {
    const auto tables = db.dataTables();
    out << "{\n";
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const Table& table = *tables[t];
        out << "  ";
        WriteJsonString(out, kTableKeys[t]);
        out << ": [";
        for (int row = 0; row < table.visibleCount(); ++row) {
            out << (row == 0 ? "\n    " : ",\n    ");
            WriteRow(out, table, row);
        }
        out << (table.visibleCount() > 0 ? "\n  ]" : "]") << (t + 1 < tables.size() ? ",\n" : "\n");
    }
    out << "}\n";
}

}  // namespace

int RunDump(Args args) {
    if (args.size() != 1) {
        std::cerr << "usage: rirtool dump FILE\n";
        return kExitUsage;
    }
    editor::Document document;
    if (!OpenOrReport(document, args[0])) return kExitFailed;
    // A load leaves every filter cleared, so each table shows all its rows.
    WriteTables(std::cout, document.db());
    return kExitOk;
}

}  // namespace zalvon::cli
