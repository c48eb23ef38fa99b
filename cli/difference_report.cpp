/*
 * Prints a finished comparison in one of two forms, an indented text report or a JSON object. Both
 * walk the same sorted list of pointers into the comparison, so the order of the differences is
 * the same in either. The text form needs that order, because it writes a heading only when the
 * satellite or transponder changes from the row before. Table A is consulted just for field names;
 * the values shown come from the differences themselves.
 */
#include "cli/difference_report.h"

#include <algorithm>
#include <vector>

#include "cli/json_writer.h"
#include "text/cp1251.h"

namespace zalvon::cli {
namespace {

using exchange::DifferenceKind;
using exchange::RowDifference;

// The report's order: per satellite, then per transponder, the tables in their order within.
std::vector<const RowDifference*> Grouped(const exchange::ListComparison& comparison) {
    // The pointers refer into `comparison.differences`, so the comparison must outlive the result
    // and stay unchanged while it is used.
    std::vector<const RowDifference*> rows;
    for (const RowDifference& d : comparison.differences) rows.push_back(&d);
    // The sort has to be stable: rows with equal satellite and transponder keep the order the
    // comparison gave them.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* x, const auto* y) {
        return std::tie(x->satellite, x->transponder) < std::tie(y->satellite, y->transponder);
    });
    return rows;
}

std::string_view FieldName(const channeldb::TDM_7xx& db, const RowDifference& d,
                           channeldb::FieldIndex field) {
    return exchange::TableOf(db, d.table).fields()[static_cast<std::size_t>(field)].name;
}

// Quotes mark text values, so an empty text still shows as "" and the text "5" differs from the
// number 5.
std::string ShownValue(const channeldb::FieldValue& value) {
    const std::string text = text::Cp1251ToUtf8(exchange::ValueText(value));
    return std::holds_alternative<std::string>(value) ? "\"" + text + "\"" : text;
}

void WriteLine(std::ostream& out, const channeldb::TDM_7xx& db, const RowDifference& d) {
    out << exchange::KindName(d.kind) << ": " << exchange::RowNoun(d.table) << ' '
        << text::Cp1251ToUtf8(d.row.English());
    if (d.kind == DifferenceKind::Moved) out << ": place " << d.placeA << " -> " << d.placeB;
    // The first field follows a colon and later ones a semicolon, as in `: X 1 -> 2; Y 3 -> 4`;
    // with no fields the line ends after the row or its places.
    for (std::size_t k = 0; k < d.fields.size(); ++k) {
        const auto& field = d.fields[k];
        out << (k == 0 ? ": " : "; ") << FieldName(db, d, field.field) << ' ' << ShownValue(field.a)
            << " -> " << ShownValue(field.b);
    }
    out << '\n';
}

// Starts with a comma, so the object must already hold a member. Only the value is converted;
// `name` is written as it is.
void WriteMember(std::ostream& out, std::string_view name, std::string_view cp1251) {
    out << ", ";
    WriteJsonString(out, name);
    out << ": ";
    WriteJsonString(out, text::Cp1251ToUtf8(cp1251));
}

}  // namespace

void WriteDifferenceReport(std::ostream& out, const channeldb::TDM_7xx& a,
                           const exchange::ListComparison& comparison) {
    const RowDifference* previous = nullptr;
    for (const RowDifference* d : Grouped(comparison)) {
        if (!previous || previous->satellite != d->satellite)
            out << "Satellite " << text::Cp1251ToUtf8(d->satellite.label) << '\n';
        const bool underTransponder = !d->transponder.label.empty();
        // The satellite is compared too, since equal transponders under two satellites each need
        // their own heading.
        if (underTransponder && (!previous || previous->satellite != d->satellite ||
                                 previous->transponder != d->transponder))
            out << "  Transponder " << text::Cp1251ToUtf8(d->transponder.label) << '\n';
        out << (underTransponder ? "    " : "  ");
        WriteLine(out, a, *d);
        previous = d;
    }
}

void WriteDifferenceJson(std::ostream& out, const channeldb::TDM_7xx& a,
                         const exchange::ListComparison& comparison, const std::string& fileA,
                         const std::string& fileB) {
    out << "{\n  \"a\": ";
    WriteJsonString(out, fileA);
    out << ",\n  \"b\": ";
    WriteJsonString(out, fileB);
    out << ",\n  \"equal\": " << (comparison.equal() ? "true" : "false")
        << ",\n  \"differences\": [";
    bool first = true;
    for (const RowDifference* d : Grouped(comparison)) {
        out << (first ? "\n    " : ",\n    ") << "{\"table\": ";
        first = false;
        WriteJsonString(out, exchange::TableName(d->table));
        out << ", \"kind\": ";
        WriteJsonString(out, exchange::KindKey(d->kind));
        // Both labels go into every object, even when empty, because the flat list has no headings
        // to carry them.
        WriteMember(out, "satellite", d->satellite.label);
        WriteMember(out, "transponder", d->transponder.label);
        WriteMember(out, "row", d->row.English());
        if (d->kind == DifferenceKind::Moved)
            out << ", \"placeA\": " << d->placeA << ", \"placeB\": " << d->placeB;
        if (d->kind == DifferenceKind::Changed) {
            out << ", \"fields\": [";
            for (std::size_t k = 0; k < d->fields.size(); ++k) {
                out << (k == 0 ? "{\"field\": " : ", {\"field\": ");
                WriteJsonString(out, FieldName(a, *d, d->fields[k].field));
                out << ", \"a\": ";
                WriteValue(out, d->fields[k].a);
                out << ", \"b\": ";
                WriteValue(out, d->fields[k].b);
                out << '}';
            }
            out << ']';
        }
        out << '}';
    }
    // `first` is still true when nothing was written, which closes the empty list on the same line
    // as `[]`.
    out << (first ? "]\n}\n" : "\n  ]\n}\n");
}

}  // namespace zalvon::cli
