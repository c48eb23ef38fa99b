#pragma once

// Laying an order plan (exchange/order_like.h) over the services: favourites taken over first,
// while the plan's places still stand, then every row moved in one block move. Runs inside
// the Document's step "Order like", with every filter cleared.

#include "channeldb/channel_tables.h"
#include "editor/favourites_commands.h"
#include "exchange/order_like.h"

namespace zalvon::editor {

void ApplyOrderPlan(channeldb::TDM_7xx& db, FavouritesCommands& favourites,
                    const exchange::OrderPlan& plan);

}  // namespace zalvon::editor
