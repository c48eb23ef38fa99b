/*
 * Builds the table models for the window's grids from the tables in document.db(). The satellite,
 * LNB, transponder and service models go through editableModel(), which takes the table's own
 * shown columns and adds a rule for bold rows. The group and favourites models name their columns
 * here and have no such rule. Every model is given the document's address and references to its
 * tables, so the document must outlive them.
 */
#include "app/grid_models.h"

#include "editor/bold_rows.h"

namespace zalvon::app {

using namespace channeldb;

namespace {

// The data source and the table must belong together, and each caller passes the pair of the same
// name.
TableModel* editableModel(editor::Document& document, DataSource& source, const Table& table,
                          QObject* parent, TableModel::BoldRule bold) {
    auto* model = new TableModel(source, table, TableModel::shownColumns(table), parent);
    model->setDocument(&document);
    model->setBoldRule(std::move(bold));
    return model;
}

}  // namespace

TableModel* makeSatelliteModel(editor::Document& document, QObject* parent) {
    TDM_7xx& db = document.db();
    return editableModel(document, db.SatelliteTable_DataSource, db.SatelliteTable, parent,
                         editor::IsBoldSatelliteRow);
}

TableModel* makeLnbModel(editor::Document& document, QObject* parent) {
    TDM_7xx& db = document.db();
    auto* model =
        editableModel(document, db.LnbTable_DataSource, db.LnbTable, parent, editor::IsBoldLnbRow);
    // The two DiSEqC columns take their lookup lists from separate tables, so each field must be
    // paired with its own.
    model->setLookupTable(LnbField::Diseqc10Name, db.DiSEqC_10Mode);
    model->setLookupTable(LnbField::Diseqc11Name, db.DiSEqC_11Mode);
    return model;
}

TableModel* makeTransponderModel(editor::Document& document, QObject* parent) {
    TDM_7xx& db = document.db();
    auto* model = editableModel(document, db.TrTable_DataSource, db.TrTable, parent,
                                editor::IsBoldTransponderRow);
    model->setLookupTable(TpField::Polar_Lookup, db.PolarName);
    return model;
}

TableModel* makeServiceModel(editor::Document& document, QObject* parent) {
    TDM_7xx& db = document.db();
    return editableModel(document, db.ServiceTable_DataSource, db.ServiceTable, parent,
                         editor::IsBoldServiceRow);
}

TableModel* makeGroupModel(editor::Document& document, QObject* parent) {
    TDM_7xx& db = document.db();
    // The columns are written out, so a field added to the table does not appear in this grid
    // until it is listed here.
    auto* model = new TableModel(db.GroupFavTable_DataSource, db.GroupFavTable,
                                 {{GroupField::N, true}, {GroupField::Name}}, parent);
    model->setDocument(&document);
    return model;
}

TableModel* makeFavouritesModel(editor::Document& document, QObject* parent) {
    TDM_7xx& db = document.db();
    // These fields appear in the order given, which is the order of the grid's columns.
    auto* model = new TableModel(
        db.FavTable_DataSource, db.FavTable,
        {{FavField::N}, {FavField::SeviceName, true}, {FavField::SatName, true}}, parent);
    model->setDocument(&document);
    return model;
}

}  // namespace zalvon::app
