#include "app/grid_models.h"

#include "editor/bold_rows.h"

namespace zalvon::app {

using namespace channeldb;

namespace {

TableModel* editableModel(DataSource& source, const Table& table, QObject* parent,
                          TableModel::BoldRule bold) {
    auto* model = new TableModel(source, table, TableModel::shownColumns(table), parent);
    model->setEditable(true);
    model->setBoldRule(std::move(bold));
    return model;
}

}  // namespace

TableModel* makeSatelliteModel(TDM_7xx& db, QObject* parent) {
    return editableModel(db.SatelliteTable_DataSource, db.SatelliteTable, parent,
                         editor::IsBoldSatelliteRow);
}

TableModel* makeLnbModel(TDM_7xx& db, QObject* parent) {
    auto* model = editableModel(db.LnbTable_DataSource, db.LnbTable, parent, editor::IsBoldLnbRow);
    model->setLookupTable(LnbField::Diseqc10Name, db.DiSEqC_10Mode);
    model->setLookupTable(LnbField::Diseqc11Name, db.DiSEqC_11Mode);
    return model;
}

TableModel* makeTransponderModel(TDM_7xx& db, QObject* parent) {
    auto* model =
        editableModel(db.TrTable_DataSource, db.TrTable, parent, editor::IsBoldTransponderRow);
    model->setLookupTable(TpField::Polar_Lookup, db.PolarName);
    return model;
}

TableModel* makeServiceModel(TDM_7xx& db, QObject* parent) {
    return editableModel(db.ServiceTable_DataSource, db.ServiceTable, parent,
                         editor::IsBoldServiceRow);
}

TableModel* makeGroupModel(TDM_7xx& db, QObject* parent) {
    auto* model = new TableModel(db.GroupFavTable_DataSource, db.GroupFavTable,
                                 {{GroupField::N, true}, {GroupField::Name}}, parent);
    model->setEditable(true);
    return model;
}

TableModel* makeFavouritesModel(TDM_7xx& db, QObject* parent) {
    auto* model = new TableModel(
        db.FavTable_DataSource, db.FavTable,
        {{FavField::N}, {FavField::SeviceName, true}, {FavField::SatName, true}}, parent);
    model->setEditable(true);
    return model;
}

}  // namespace zalvon::app
