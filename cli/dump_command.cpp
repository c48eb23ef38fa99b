// rirtool dump FILE: the tables a load fills, as one JSON object. Each data table is a list of
// its rows in table order; a row holds the table's stored fields in field order, taken from
// the field definitions, so the dump follows the tables without a list of its own. Around the
// tables stand the rest of what a save writes: the size of the file read, and the favourite
// group block and the two kept chunks as hex, so that `rirtool build` can make the file again.

#include <array>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/document_io.h"
#include "cli/dump_writer.h"
#include "cli/json_writer.h"
#include "cli/table_keys.h"
#include "text/cp1251.h"

namespace zalvon::cli {

namespace {

using channeldb::FieldKind;
using channeldb::FieldValue;
using channeldb::Table;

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

// The chunks the load passed over, so that a dump never looks whole when the file was not.
void WriteSkipped(std::ostream& out, const std::vector<settingsfile::SkippedChunk>& skipped) {
    out << "  \"skipped\": [";
    for (std::size_t i = 0; i < skipped.size(); ++i) {
        out << (i == 0 ? "\n    " : ",\n    ") << "{\"tag\": ";
        WriteJsonString(out, settingsfile::TagText(skipped[i].tag));
        out << ", \"what\": ";
        WriteJsonString(out, skipped[i].what.text);
        out << ", \"why\": ";
        WriteJsonString(out, skipped[i].why.text);
        out << '}';
    }
    out << (skipped.empty() ? "],\n" : "\n  ],\n");
}

void WriteHex(std::ostream& out, std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    out << '"' << text << '"';
}

void WriteBlocks(std::ostream& out, const settingsfile::CRir& rir) {
    out << ",\n  ";
    WriteJsonString(out, kSizeKey);
    out << ": " << rir.LoadedSize;
    const std::array<std::span<const std::uint8_t>, 3> blocks{
        rir.FavGroupBlock, rir.stores.KeptBlock, rir.stores.KeptRecords};
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        out << ",\n  ";
        WriteJsonString(out, kBlockKeys[b]);
        out << ": ";
        WriteHex(out, blocks[b]);
    }
    out << '\n';
}

void WriteTables(std::ostream& out, channeldb::TDM_7xx& db) {
    const auto tables = db.dataTables();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const Table& table = *tables[t];
        out << "  ";
        WriteJsonString(out, kTableKeys[t]);
        out << ": [";
        for (int row = 0; row < table.visibleCount(); ++row) {
            out << (row == 0 ? "\n    " : ",\n    ");
            WriteRow(out, table, row);
        }
        out << (table.visibleCount() > 0 ? "\n  ]" : "]") << (t + 1 < tables.size() ? ",\n" : "");
    }
}

}  // namespace

void WriteDump(std::ostream& out, editor::Document& document,
               const std::vector<settingsfile::SkippedChunk>& skipped) {
    out << "{\n";
    WriteSkipped(out, skipped);
    // A load leaves every filter cleared, so each table shows all its rows.
    WriteTables(out, document.db());
    WriteBlocks(out, document.rir());
    out << "}\n";
}

int RunDump(Args args) {
    if (args.size() != 1) {
        std::cerr << "usage: rirtool dump FILE\n";
        return kExitUsage;
    }
    editor::Document document;
    settingsfile::LoadResult loaded;
    if (!OpenOrReport(document, args[0], &loaded)) return kExitFailed;
    WriteDump(std::cout, document, loaded.skipped);
    return kExitOk;
}

}  // namespace zalvon::cli
