/*
 * Prints the groups the duplicate finder returns, one line each, taking the service names from an
 * index by `Code` built here from the service table.
 */
#include "cli/duplicate_lines.h"

#include <unordered_map>

#include "channeldb/field_value.h"
#include "editor/duplicates.h"
#include "exchange/service_listing.h"
#include "text/cp1251.h"

namespace zalvon::cli {

void WriteDuplicates(std::ostream& out, channeldb::TDM_7xx& db) {
    using namespace channeldb;
    const std::vector<editor::DuplicateGroup> groups = editor::FindDuplicates(db);
    // Without duplicates nothing is printed, and the index of names is not built.
    if (groups.empty()) return;
    std::unordered_map<std::int32_t, std::string> nameOf;
    const Table& services = db.ServiceTable;
    // Positions run from 1 to rowCount() inclusive. Should a `Code` repeat, try_emplace keeps the
    // name of the first row.
    for (int p = 1; p <= services.rowCount(); ++p)
        nameOf.try_emplace(valueAsInt(services.valueAtPosition(p, SvcField::Code)),
                           valueAsText(services.valueAtPosition(p, SvcField::Name)));
    for (const editor::DuplicateGroup& group : groups) {
        out << "Duplicates: SvcId " << group.svcId << ", " << group.freq << ' '
            << exchange::PolarLetter(group.polar) << ", "
            << text::Cp1251ToUtf8(db.SatNameByCode.at(group.satelliteCode)) << ':';
        // One space after the colon, then a comma before each further service, so none trails.
        const char* separator = " ";
        for (const std::int32_t code : group.serviceCodes) {
            out << separator << code << " \"" << text::Cp1251ToUtf8(nameOf[code]) << '"';
            separator = ", ";
        }
        out << '\n';
    }
}

}  // namespace zalvon::cli
