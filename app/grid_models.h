#pragma once

// The table models behind the window's grids: each grid's columns, editable cells, lookup
// lists and bold rows.

#include "app/table_model.h"
#include "editor/document.h"

namespace zalvon::app {

TableModel* makeSatelliteModel(editor::Document& document, QObject* parent);
TableModel* makeLnbModel(editor::Document& document, QObject* parent);
TableModel* makeTransponderModel(editor::Document& document, QObject* parent);
// Both service grids show this one model.
TableModel* makeServiceModel(editor::Document& document, QObject* parent);
TableModel* makeGroupModel(editor::Document& document, QObject* parent);
// Both favourites grids show this one model.
TableModel* makeFavouritesModel(editor::Document& document, QObject* parent);

}  // namespace zalvon::app
