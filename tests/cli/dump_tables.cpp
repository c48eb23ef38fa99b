/*
 * Turns the text of a dump back into tables by its line layout, without a JSON parser. A line that
 * starts with two spaces and a quote opens a table, and one with four spaces and a brace is a row
 * of the table opened last. ReadRow walks a row with one position, which ReadString moves past
 * each key and text.
 */
#include "dump_tables.h"

#include <sstream>
#include <stdexcept>

namespace zalvon::cli::testing {
namespace {

// Reads `"text"` at `pos`, undoing the dump's escapes.
std::string ReadString(const std::string& line, std::size_t& pos) {
    if (line.at(pos) != '"') throw std::runtime_error("expected a string: " + line);
    std::string text;
    for (++pos; line.at(pos) != '"'; ++pos) {
        if (line[pos] != '\\') {
            text += line[pos];
        } else if (line.at(++pos) == 'u') {
            text += static_cast<char>(std::stoi(line.substr(pos + 1, 4), nullptr, 16));
            pos += 4;
        } else {
            text += line[pos];
        }
    }
    ++pos;
    return text;
}

DumpRow ReadRow(const std::string& line) {
    DumpRow row;
    std::size_t pos = line.find('{') + 1;
    while (line.at(pos) != '}') {
        const std::string key = ReadString(line, pos);
        pos += 2;  // ": "
        if (line.at(pos) == '"') {
            row[key] = ReadString(line, pos);
        } else {
            const std::size_t end = line.find_first_of(",}", pos);
            row[key] = line.substr(pos, end - pos);
            pos = end;
        }
        if (line.at(pos) == ',') pos += 2;
    }
    return row;
}

}  // namespace

DumpTables ParseDump(const std::string& json) {
    DumpTables tables;
    std::vector<DumpRow>* current = nullptr;
    std::stringstream in(json);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("  \"")) {
            std::size_t pos = 2;
            // A plain member such as `size` also gets an entry here, one without rows.
            current = &tables[ReadString(line, pos)];
        } else if (line.starts_with("    {") && current) {
            current->push_back(ReadRow(line));
        }
    }
    return tables;
}

std::vector<DumpRow> RowsWhere(const DumpTables& tables, const std::string& table,
                               const std::string& field, const std::string& value) {
    std::vector<DumpRow> rows;
    for (const DumpRow& row : tables.at(table))
        if (row.at(field) == value) rows.push_back(row);
    return rows;
}

}  // namespace zalvon::cli::testing
