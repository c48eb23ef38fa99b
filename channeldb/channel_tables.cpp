/*
 * Wires the channel database together: it builds each table from its definition, binds the lookup
 * fields, fills the lookup rows, hangs the rules on the tables' events and hands the journal and
 * the listeners to the parts that need them. The constructor does this in stages whose order
 * matters, ending with the wrapping of the insert rules. Afterwards stored changes reach the store
 * listener through one shared change report, while new rows and current-row moves go straight to
 * the events object. The table-set operations, the report and the journal cover the six data
 * tables but not the lookup tables.
 */
#include "channeldb/channel_tables.h"

#include <utility>

#include "channeldb/table_definitions.h"

namespace zalvon::channeldb {

using namespace definitions;

namespace {

std::string tableName(const TableDefinition& definition) { return std::string(definition.name); }

std::vector<FieldDef> fieldList(const TableDefinition& definition) {
    return {definition.fields.begin(), definition.fields.end()};
}

// Each row is posted before the next is appended, and its code is the one the definition gives,
// not a drawn one.
void fillLookupRows(Table& table, const LookupDefinition& definition) {
    for (const auto& row : definition.rows) {
        table.append();
        table.setInt(LookupField::Code, row.code);
        table.setText(LookupField::Name, row.name);
        table.post();
    }
}

// Each data table with the data source its views listen to, in the order of the table-set
// operations.
std::array<std::pair<Table*, DataSource*>, 6> boundDataTables(TDM_7xx& db) {
    // Keep these pairs in step with dataTables(): a table listed only there would be emptied by
    // EmptyAllTables without its views having been detached.
    return {{
        {&db.SatelliteTable, &db.SatelliteTable_DataSource},
        {&db.LnbTable, &db.LnbTable_DataSource},
        {&db.TrTable, &db.TrTable_DataSource},
        {&db.ServiceTable, &db.ServiceTable_DataSource},
        {&db.GroupFavTable, &db.GroupFavTable_DataSource},
        {&db.FavTable, &db.FavTable_DataSource},
    }};
}

}  // namespace

// The class declares the data sources after the tables, so each source takes the address of a
// table already built. Sources and handlers point into this object, which must therefore stay at
// one address; the deleted copy operations see to that.
TDM_7xx::TDM_7xx()
    : SatelliteTable(tableName(kSatelliteTable), fieldList(kSatelliteTable),
                     kSatelliteTable.options),
      LnbTable(tableName(kLnbTable), fieldList(kLnbTable), kLnbTable.options),
      TrTable(tableName(kTrTable), fieldList(kTrTable), kTrTable.options),
      ServiceTable(tableName(kServiceTable), fieldList(kServiceTable), kServiceTable.options),
      GroupFavTable(tableName(kGroupFavTable), fieldList(kGroupFavTable), kGroupFavTable.options),
      FavTable(tableName(kFavTable), fieldList(kFavTable), kFavTable.options),
      PolarName(tableName(kPolarName.table), fieldList(kPolarName.table), kPolarName.table.options),
      SoundMode(tableName(kSoundMode.table), fieldList(kSoundMode.table), kSoundMode.table.options),
      ChMode(tableName(kChMode.table), fieldList(kChMode.table), kChMode.table.options),
      PositionerMode(tableName(kPositionerMode.table), fieldList(kPositionerMode.table),
                     kPositionerMode.table.options),
      DiSEqC_10Mode(tableName(kDiSEqC_10Mode.table), fieldList(kDiSEqC_10Mode.table),
                    kDiSEqC_10Mode.table.options),
      DiSEqC_11Mode(tableName(kDiSEqC_11Mode.table), fieldList(kDiSEqC_11Mode.table),
                    kDiSEqC_11Mode.table.options),
      TypLNBMode(tableName(kTypLNBMode.table), fieldList(kTypLNBMode.table),
                 kTypLNBMode.table.options),
      SatelliteTable_DataSource(&SatelliteTable),
      LnbTable_DataSource(&LnbTable),
      TrTable_DataSource(&TrTable),
      ServiceTable_DataSource(&ServiceTable),
      GroupFavTable_DataSource(&GroupFavTable),
      FavTable_DataSource(&FavTable),
      ChMode_DataSource(&ChMode),
      SoundMode_DataSource(&SoundMode),
      TypLNBMode_DataSource(&TypLNBMode),
      PositionerMode_DataSource(&PositionerMode) {
    LnbTable.bindLookup(LnbField::Diseqc10Name, DiSEqC_10Mode);
    LnbTable.bindLookup(LnbField::Diseqc11Name, DiSEqC_11Mode);
    TrTable.bindLookup(TpField::Polar_Lookup, PolarName);
    // Unlike the fixed lists bound above, this lookup reads a data table, whose rows come and go
    // with loads and edits.
    FavTable.bindLookup(FavField::SeviceName, ServiceTable);

    // The lookup tables get no handlers, change report or journal, so filling them runs no rule
    // and leaves nothing to undo.
    fillLookupRows(PolarName, kPolarName);
    fillLookupRows(SoundMode, kSoundMode);
    fillLookupRows(ChMode, kChMode);
    fillLookupRows(PositionerMode, kPositionerMode);
    fillLookupRows(DiSEqC_10Mode, kDiSEqC_10Mode);
    fillLookupRows(DiSEqC_11Mode, kDiSEqC_11Mode);
    fillLookupRows(TypLNBMode, kTypLNBMode);

    SatelliteTable.onAfterInsert = [this](Table& t) { SatelliteTableAfterInsert(t); };
    SatelliteTable.onBeforePost = [this](Table& t) { SatelliteTableBeforePost(t); };
    LnbTable.onAfterInsert = [this](Table& t) { LnbTableAfterInsert(t); };
    TrTable.onAfterInsert = [this](Table& t) { TrTableAfterInsert(t); };
    TrTable.onBeforePost = [this](Table& t) { TrTableBeforePost(t); };
    TrTable.onCalcFields = [this](CalcRow& row) { TrTableCalcFields(row); };
    ServiceTable.onAfterInsert = [this](Table& t) { ServiceTableAfterInsert(t); };
    ServiceTable.onBeforeDelete = [this](Table& t) { ServiceTableBeforeDelete(t); };
    ServiceTable.onCalcFields = [this](CalcRow& row) { ServiceTableCalcFields(row); };
    GroupFavTable.onAfterInsert = [this](Table& t) { GroupFavTableAfterInsert(t); };
    FavTable.onAfterInsert = [this](Table& t) { FavTableAfterInsert(t); };
    FavTable.onBeforeDelete = [this](Table& t) { FavTableBeforeDelete(t); };
    // Must come after the rules are set: a later assignment to onAfterInsert would discard the
    // wrapper made here, and a second call would announce each new row twice.
    reportEvents();
}

// Lets go of the journal while the tables, side tables and change report all still exist, so the
// journal's watcher list keeps no pointer to the report.
TDM_7xx::~TDM_7xx() { setJournal(nullptr); }

std::array<Table*, 6> TDM_7xx::dataTables() {
    return {&SatelliteTable, &LnbTable, &TrTable, &ServiceTable, &GroupFavTable, &FavTable};
}

// Pairs with AttachAllViews, which undoes the two steps in reverse order for each table.
void TDM_7xx::DetachAllViews() {
    for (auto [table, source] : boundDataTables(*this)) {
        table->disableControls();
        source->detach();
    }
}

void TDM_7xx::EmptyAllTables() {
    for (Table* table : dataTables()) table->empty();
}

void TDM_7xx::AttachAllViews() {
    for (auto [table, source] : boundDataTables(*this)) {
        source->attach(*table);
        table->enableControls();
    }
}

void TDM_7xx::DeleteServicesWhere(const FieldEquals& match) { ServiceTable.removeWhere(match); }

void TDM_7xx::DeleteTranspondersWhere(const FieldEquals& match) { TrTable.removeWhere(match); }

// The handlers read events_ each time they fire, so the receiver can be changed or cleared at any
// point after construction.
void TDM_7xx::setEvents(TableEvents* events) { events_ = events; }

// Changes gathered but not yet told are dropped here, so a new listener hears only of what happens
// from now on.
void TDM_7xx::setStoreListener(StoreListener* listener) { changes_.setListener(listener); }

// Each data table reports its stored changes, its new rows after its own insert rule, and its
// current-row moves.
void TDM_7xx::reportEvents() {
    for (Table* table : dataTables()) {
        table->reportChangesTo(&changes_);
        // The capture moves the table's rule out before the assignment replaces it. The rule runs
        // first, so the receiver sees the new row with the rule's values already in it; a table
        // without a rule is still announced.
        table->onAfterInsert = [this, rule = std::move(table->onAfterInsert)](Table& t) {
            if (rule) rule(t);
            if (events_) events_->rowInserted(t);
        };
        table->onAfterScroll = [this](Table& t) {
            if (events_) events_->currentRowMoved(t);
        };
    }
}

// Everything that records must share one journal: if the side tables were left out, undo would
// bring rows back without the names and frequencies kept beside them. Null takes the journal off
// all of them.
void TDM_7xx::setJournal(ChangeJournal* journal) {
    journal_ = journal;
    changes_.setJournal(journal);
    for (Table* table : dataTables()) table->setJournal(journal);
    SatNameByCode.setJournal(journal);
    TpFreqByCode.setJournal(journal);
}

}  // namespace zalvon::channeldb
