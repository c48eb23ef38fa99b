#pragma once

// CSV as RFC 4180 has it: fields separated by commas, records ended by CRLF, a field quoted
// when it holds a comma, a quote or a line end, and a quote inside doubled.

#include <string>
#include <string_view>
#include <vector>

namespace zalvon::exchange {

class CsvWriter {
public:
    void field(std::string_view text);
    void endRecord();
    // The fields of a whole record.
    void record(const std::vector<std::string>& fields);

    const std::string& text() const { return text_; }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
    bool recordStarted_ = false;
};

using CsvRecord = std::vector<std::string>;

// Records of a CSV text; line ends may be CRLF or LF alone. A quote left open runs to the end.
std::vector<CsvRecord> ParseCsv(std::string_view text);

}  // namespace zalvon::exchange
