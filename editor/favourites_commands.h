#pragma once

// Adding a service to a favourite group, deleting a favourite, and moving a favourite up or down
// together with its service, so that the order of a group's members (which the file keeps only
// as the order of the services) follows the view. The window's commands act on the current
// rows; bulk commands name their rows by `Code`, whatever the views show.

#include <cstdint>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"
#include "settingsfile/rir.h"

namespace zalvon::editor {

// One item of the submenu "Добавить в группу фаворитов".
struct FavouriteGroupItem {
    std::string caption;  // the group's Name
    std::int32_t groupCode = 0;
    bool enabled = true;  // false when the service already belongs to the group
};

class FavouritesCommands {
public:
    FavouritesCommands(channeldb::TDM_7xx& db, settingsfile::CRir& rir) : db_(db), rir_(rir) {}

    // The items of "Добавить в группу фаворитов" for the current service.
    std::vector<FavouriteGroupItem> groupItems();
    void addToGroup(std::int32_t groupCode);
    void addServiceToGroup(std::int32_t serviceCode, std::int32_t groupCode);
    void deleteFavourite();  // "Удалить фаворит"
    // False when there is no favourite with `code`.
    bool deleteFavouriteOfCode(std::int32_t code);
    void moveUp();
    void moveDown();
    // Moves the favourites with `codes` (shown in the view) as one block to the drop place
    // `dropIndex` of the view, their services likewise next to the service of the favourite
    // they land beside, then renumbers the view.
    void moveBlock(const std::vector<std::int32_t>& codes, int dropIndex);

private:
    enum class Side { Before, After };
    void moveCurrentFavourite(Side side);
    void renumberView();

    channeldb::TDM_7xx& db_;
    settingsfile::CRir& rir_;
};

}  // namespace zalvon::editor
