#pragma once

// The table models behind the window's grids: each grid's columns, editable cells, lookup
// lists and bold rows.

#include "app/table_model.h"
#include "channeldb/channel_tables.h"

namespace zalvon::app {

TableModel* makeSatelliteModel(channeldb::TDM_7xx& db, QObject* parent);
TableModel* makeLnbModel(channeldb::TDM_7xx& db, QObject* parent);
TableModel* makeTransponderModel(channeldb::TDM_7xx& db, QObject* parent);
// Both service grids show this one model.
TableModel* makeServiceModel(channeldb::TDM_7xx& db, QObject* parent);
TableModel* makeGroupModel(channeldb::TDM_7xx& db, QObject* parent);
// Both favourites grids show this one model.
TableModel* makeFavouritesModel(channeldb::TDM_7xx& db, QObject* parent);

}  // namespace zalvon::app
