#pragma once

// Taking the chosen differences of another list (exchange/list_comparison.h) into the open
// one. Rows only in the other list are added, with their transponder and satellite when those
// are missing here; a new service goes after its neighbour in the other list when that
// neighbour is here, else at the end of its type's list. Changed fields are taken over, moved
// services go after their neighbour in the other list, and rows only in the open list are
// deleted with what hangs on them (a satellite's transponders, a transponder's services).
// Runs inside the Document's step "Merge from …", with every filter cleared and the service
// list unsorted.

#include <vector>

#include "channeldb/channel_tables.h"
#include "editor/favourites_commands.h"
#include "exchange/list_comparison.h"

namespace zalvon::editor {

struct MergeCounts {
    int added = 0;    // rows, the satellites and transponders added for them included
    int updated = 0;  // rows whose fields were taken over or which moved
    int deleted = 0;  // rows, those deleted with them included
    // Favourites of a group the open list has no group of that name for.
    int skipped = 0;
};

// What `rirtool merge` takes: every difference of the kinds asked for (moves never).
std::vector<bool> ChosenByKind(const exchange::ListComparison& comparison, bool add, bool update,
                               bool remove);

// Where the window starts: the open list's own rows, its order (the moves) and its names
// (rows whose satellite or service `Name` changed) are left unless chosen.
std::vector<bool> ChosenByDefault(const exchange::ListComparison& comparison);

// `chosen` holds one flag per difference of `comparison`, which compared `db` (A) with
// `other` (B).
MergeCounts MergeChosen(channeldb::TDM_7xx& db, FavouritesCommands& favourites,
                        const channeldb::TDM_7xx& other, const exchange::ListComparison& comparison,
                        const std::vector<bool>& chosen);

}  // namespace zalvon::editor
