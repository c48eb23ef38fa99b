#include "editor/editing_commands.h"

#include <string>

#include "editor/command_refused.h"
#include "editor/current_row.h"
#include "editor/view_brackets.h"

namespace zalvon::editor {
namespace {

namespace SvcField = channeldb::SvcField;
namespace TpField = channeldb::TpField;

// ChMode codes.
constexpr std::int32_t kRadio = 0;
constexpr std::int32_t kTv = 1;

}  // namespace

void EditingCommands::addSatellite() {
    db_.SatelliteTable.append();
    db_.SatelliteTable.post();
}

void EditingCommands::addTransponder() {
    db_.TrTable.append();
    db_.TrTable.post();
}

void EditingCommands::addChannel() {
    // A channel needs a transponder: without one shown, the new row would take whatever
    // transponder the table last had, often on another satellite.
    if (db_.TrTable.isEmpty() || (view_.filterChecked() && db_.SatelliteTable.isEmpty()))
        throw CommandRefused(channeldb::MarkedText(kNeedsTransponder));
    db_.ServiceTable.append();
    // Without a type the channel would match neither type filter and never be saved.
    db_.ServiceTable.setInt(channeldb::SvcField::TypCh,
                            view_.activePage() == ServicePage::Radio ? kRadio : kTv);
    db_.ServiceTable.post();
}

void EditingCommands::clearLnb() {
    if (db_.SatelliteTable.isEmpty()) return;
    db_.SatelliteTable.edit();
    db_.SatelliteTable.setInt(channeldb::SatField::Lnb_Index, 255);
    db_.SatelliteTable.post();
}

void EditingCommands::deleteChannel() { db_.ServiceTable.remove(); }

void EditingCommands::deleteTransponder() {
    if (db_.TrTable.isEmpty()) return;
    ViewsDetached detached(db_);
    db_.DeleteServicesWhere(channeldb::FieldEquals{SvcField::TpIdx, CurrentCode(db_.TrTable)});
    db_.TrTable.remove();
    // The services of the transponder now current.
    if (view_.filterChecked()) filters_.ApplyTransponderFilter();
}

void EditingCommands::deleteSatellite() {
    if (db_.SatelliteTable.isEmpty()) return;
    ViewsDetached detached(db_);
    const std::int32_t satellite = CurrentCode(db_.SatelliteTable);
    db_.DeleteTranspondersWhere(channeldb::FieldEquals{TpField::SatIdx, satellite});
    db_.DeleteServicesWhere(channeldb::FieldEquals{SvcField::SatIdx, satellite});
    db_.SatelliteTable.remove();
    // The transponders and services of the satellite now current.
    if (view_.filterChecked()) filters_.ApplySatelliteFilter();
}

void EditingCommands::deleteChannelsOfSatellite() {
    deleteChannelsOf(db_.SatelliteTable, SvcField::SatIdx);
}

void EditingCommands::deleteChannelsOfTransponder() {
    deleteChannelsOf(db_.TrTable, SvcField::TpIdx);
}

void EditingCommands::deleteChannelsOf(const channeldb::Table& owner, channeldb::FieldIndex link) {
    if (owner.isEmpty()) return;
    ViewsDetached detached(db_);
    db_.DeleteServicesWhere(channeldb::FieldEquals{link, CurrentCode(owner)});
}

}  // namespace zalvon::editor
