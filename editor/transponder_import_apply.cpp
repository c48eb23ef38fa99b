/*
 * Writes an import plan into the tables in four passes: new satellites, changed Sr values, added
 * transponders, deletions. The satellites come first because an added transponder may belong to
 * one of them, and its Code exists only once the row has been appended. The views stay detached
 * until the function returns or throws.
 */
#include "editor/transponder_import_apply.h"

#include <string>

#include "editor/view_brackets.h"

namespace zalvon::editor {

void ApplyImportPlan(channeldb::TDM_7xx& db, const exchange::ImportPlan& plan) {
    using namespace channeldb;
    ViewsDetached detached(db);
    Table& satellites = db.SatelliteTable;
    std::vector<std::int32_t> newCodes;
    for (const exchange::NewSatellite& satellite : plan.newSatellites) {
        satellites.append();
        satellites.setText(SatField::Name, satellite.name);
        satellites.setFloat(SatField::USALS, satellite.positionTenths / 10.0);
        // The new row's own `Code`: a satellite filter may hide it once stored.
        newCodes.push_back(satellites.asInt(kCodeField));
        satellites.post();
    }
    Table& transponders = db.TrTable;
    for (const exchange::SrUpdate& update : plan.updates) {
        // A code that is not in the table is skipped, so editCode only gets codes that have a row.
        if (transponders.positionOfCode(update.transponderCode) < 0) continue;
        transponders.editCode(update.transponderCode);
        transponders.setInt(TpField::Sr, update.newSr);
        transponders.post();
    }
    // A satellite of zero or more is an existing Code; a negative one counts into newCodes, so -1
    // takes newCodes[0] and -2 takes newCodes[1].
    for (const exchange::NewTransponder& added : plan.additions) {
        transponders.append();
        // The new row would otherwise take the current satellite.
        transponders.setInt(TpField::SatIdx,
                            added.satellite >= 0
                                ? added.satellite
                                : newCodes[static_cast<std::size_t>(-1 - added.satellite)]);
        transponders.setInt(TpField::Freq, added.freq);
        transponders.setInt(TpField::Sr, added.sr);
        transponders.setInt(TpField::Polar, added.polar);
        transponders.post();
    }
    for (const exchange::Deletion& deletion : plan.deletions) {
        // The services go first, so none points through TpIdx at a transponder already removed.
        db.DeleteServicesWhere(
            channeldb::FieldEquals{channeldb::SvcField::TpIdx, deletion.transponderCode});
        transponders.removeCode(deletion.transponderCode);
    }
}

}  // namespace zalvon::editor
