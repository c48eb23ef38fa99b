/*
 * Writes single JSON values to a stream: strings with their escapes, doubles, and table fields,
 * which WriteValue sends to the right form by the type they hold. An empty field becomes null.
 */
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <variant>

#include "text/cp1251.h"

namespace zalvon::cli {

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
    // to_chars gives the shortest text that reads back as the same double, whatever the locale:
    // 0.1 stays 0.1, and 5.0 becomes 5.
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    out << std::string_view(text, static_cast<std::size_t>(end - text));
}

void WriteValue(std::ostream& out, const std::optional<channeldb::FieldValue>& value) {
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

}  // namespace zalvon::cli
