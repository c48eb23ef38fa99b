#include "editor/favourites_commands.h"

#include "channeldb/field_value.h"
#include "editor/block_moves.h"
#include "editor/current_row.h"
#include "editor/view_brackets.h"
#include "settingsfile/chunk_kinds.h"

namespace zalvon::editor {
namespace {

using channeldb::FavField::GroupFav_Code;
using channeldb::FavField::Service_Code;

// The service record keeps membership of groups 0 to 15 in the low half of its mask.
constexpr std::uint32_t kGroupBits = 0xFFFF;

bool isGroupSlot(std::int32_t group) {
    return group >= 0 && group < static_cast<std::int32_t>(settingsfile::kFavGroups);
}

std::uint32_t favouriteMask(const channeldb::Table& services) {
    return static_cast<std::uint32_t>(services.asInt(channeldb::SvcField::FavIdx));
}

std::uint32_t favouriteMaskOf(const channeldb::Table& services, std::int32_t service) {
    return static_cast<std::uint32_t>(
        channeldb::valueAsInt(services.valueOfCode(service, channeldb::SvcField::FavIdx)));
}

// Takes row `moved` out of the row order and puts it back directly before or after `anchor`,
// whatever the table's view shows.
void moveNextTo(channeldb::Table& table, std::int32_t moved, std::int32_t anchor, bool after) {
    const int anchorPosition = table.positionOfCode(anchor);
    const int movedPosition = table.positionOfCode(moved);
    if (moved == anchor || anchorPosition < 0 || movedPosition < 0) return;
    const bool fromAbove = movedPosition < anchorPosition;
    const int target = after ? (fromAbove ? anchorPosition : anchorPosition + 1)
                             : (fromAbove ? anchorPosition - 1 : anchorPosition);
    table.moveRow(movedPosition, target);
}

}  // namespace

std::vector<FavouriteGroupItem> FavouritesCommands::groupItems() {
    const std::uint32_t mask = favouriteMask(db_.ServiceTable);
    std::vector<FavouriteGroupItem> items;
    channeldb::Table& groups = db_.GroupFavTable;
    for (groups.first(); !groups.eof(); groups.next()) {
        const std::int32_t code = CurrentCode(groups);
        items.push_back({groups.asText(channeldb::GroupField::Name), code,
                         !settingsfile::IsFavBitSet(mask, code)});
    }
    return items;
}

// The group's grid goes to the group, as a click on it would.
void FavouritesCommands::addToGroup(std::int32_t groupCode) {
    if (!isGroupSlot(groupCode) || db_.ServiceTable.isEmpty() ||
        !db_.GroupFavTable.locate(kCodeField, groupCode))
        return;
    addServiceToGroup(CurrentCode(db_.ServiceTable), groupCode);
}

void FavouritesCommands::addServiceToGroup(std::int32_t serviceCode, std::int32_t groupCode) {
    // A group without a counter and a mask bit could not be saved: its member would be
    // gone after the next load.
    if (!isGroupSlot(groupCode) || db_.GroupFavTable.positionOfCode(groupCode) < 0 ||
        db_.ServiceTable.positionOfCode(serviceCode) < 0)
        return;
    const std::uint32_t mask = favouriteMaskOf(db_.ServiceTable, serviceCode);
    // Tested by the bit, not by comparing masks: bits 16 to 31 kept from a file would
    // otherwise make a second row for a group the service is already in.
    if (settingsfile::IsFavBitSet(mask, groupCode)) return;
    const std::uint32_t newMask = (mask | (1u << groupCode)) & kGroupBits;
    {
        channeldb::NewRowLinks named;
        named.service = serviceCode;
        named.group = groupCode;
        channeldb::TDM_7xx::LinksForNewRows links(db_, named);
        db_.FavTable.append();
        const int number = ++rir_.FavCounters[static_cast<std::size_t>(groupCode)];
        db_.FavTable.setInt(channeldb::FavField::N, number);
        db_.FavTable.post();
    }
    db_.ServiceTable.setIntOfCode(serviceCode, channeldb::SvcField::FavIdx,
                                  static_cast<std::int32_t>(newMask));
}

void FavouritesCommands::deleteFavourite() {
    if (!db_.FavTable.isEmpty()) deleteFavouriteOfCode(CurrentCode(db_.FavTable));
}

bool FavouritesCommands::deleteFavouriteOfCode(std::int32_t code) {
    const std::int32_t group = channeldb::valueAsInt(db_.FavTable.valueOfCode(code, GroupFav_Code));
    if (!db_.FavTable.removeCode(code)) return false;
    if (isGroupSlot(group)) --rir_.FavCounters[static_cast<std::size_t>(group)];
    return true;
}

void FavouritesCommands::moveUp() { moveCurrentFavourite(Side::Before); }

void FavouritesCommands::moveDown() { moveCurrentFavourite(Side::After); }

void FavouritesCommands::moveCurrentFavourite(Side side) {
    channeldb::Table& favourites = db_.FavTable;
    if (favourites.isEmpty()) return;
    const std::int32_t favourite = CurrentCode(favourites);
    const std::int32_t service = favourites.asInt(Service_Code);

    // The neighbour in the view; the first favourite has none above, the last none below.
    const int index = favourites.currentVisibleIndex();
    const int neighbourIndex = side == Side::Before ? index - 1 : index + 1;
    if (neighbourIndex >= 0 && neighbourIndex < favourites.visibleCount()) {
        favourites.goToVisible(neighbourIndex);
    }
    const std::int32_t neighbour = CurrentCode(favourites);
    const std::int32_t neighbourService = favourites.asInt(Service_Code);

    const bool after = side == Side::After;
    // The file orders a group's members by their services, whatever the service list shows.
    moveNextTo(db_.ServiceTable, service, neighbourService, after);
    db_.ServiceTable.refresh();
    moveNextTo(favourites, favourite, neighbour, after);
    favourites.refresh();
    favourites.locate(kCodeField, favourite);
    renumberView();
}

void FavouritesCommands::moveBlock(const std::vector<std::int32_t>& codes, int dropIndex) {
    channeldb::Table& favourites = db_.FavTable;
    if (codes.empty() || favourites.isEmpty()) return;
    const auto anchor = AnchorOfDrop(favourites, codes, dropIndex);
    if (!anchor) return;
    const auto serviceOf = [&](std::int32_t favourite) {
        const auto value =
            favourites.valueAt(favourites.visibleIndexOfCode(favourite), Service_Code);
        return value ? std::get<std::int32_t>(*value) : -1;
    };
    std::vector<std::int32_t> services;
    services.reserve(codes.size());
    for (const std::int32_t favourite : codes) services.push_back(serviceOf(favourite));

    MoveBlockNextTo(db_.ServiceTable, services, {serviceOf(anchor->code), anchor->after});
    MoveBlockNextTo(favourites, codes, *anchor);
    renumberView();
}

void FavouritesCommands::renumberView() {
    channeldb::Table& favourites = db_.FavTable;
    NotificationsStopped quiet(favourites);
    const std::int32_t remembered = CurrentCode(favourites);
    int position = 0;
    for (favourites.first(); !favourites.eof(); favourites.next()) {
        favourites.edit();
        favourites.setInt(channeldb::FavField::N, ++position);
        favourites.post();
    }
    favourites.locate(kCodeField, remembered);
}

}  // namespace zalvon::editor
