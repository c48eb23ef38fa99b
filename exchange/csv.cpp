/*
 * Writes and parses comma-separated text. CsvWriter appends to a single string, and recordStarted_
 * tells field whether a comma is due, so endRecord must close each record before the next one
 * starts. ParseCsv makes one pass in which quoted decides whether commas and line ends are data or
 * separators.
 */
#include "exchange/csv.h"

namespace zalvon::exchange {

void CsvWriter::field(std::string_view text) {
    if (recordStarted_) text_ += ',';
    recordStarted_ = true;
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        text_ += text;
        return;
    }
    text_ += '"';
    for (const char c : text) {
        // The field a"b comes out as "a""b".
        if (c == '"') text_ += '"';
        text_ += c;
    }
    text_ += '"';
}

void CsvWriter::endRecord() {
    text_ += "\r\n";
    recordStarted_ = false;
}

void CsvWriter::record(const std::vector<std::string>& fields) {
    for (const std::string& text : fields) field(text);
    endRecord();
}

std::vector<CsvRecord> ParseCsv(std::string_view text) {
    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    const auto endField = [&] {
        record.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
            fieldStarted = true;
        } else if (c == ',') {
            endField();
            fieldStarted = true;  // a comma always has a field after it
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            // A blank line still ends a field, so it yields a record holding one empty field.
            endField();
            records.push_back(std::move(record));
            record.clear();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // The last record may lack a line end. Text ending in "a," gives a and an empty field, while
    // text ending in a line end adds no further record.
    if (fieldStarted || !record.empty()) {
        endField();
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace zalvon::exchange
