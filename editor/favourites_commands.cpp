#include "editor/favourites_commands.h"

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

// Lets every row of a table through for the scope, so that rows its filter hides can be
// located; then sets the filter again and keeps the row that was current at the end.
class FilterLifted {
public:
    explicit FilterLifted(channeldb::Table& table) : table_(table), text_(table.filterText()) {
        table_.disableControls();
        if (!text_.empty()) table_.setFilterText("");
    }
    ~FilterLifted() {
        if (!text_.empty()) {
            const std::int32_t current = CurrentCode(table_);
            table_.setFilterText(text_);
            table_.locate(kCodeField, current);
        }
        table_.enableControls();
    }
    FilterLifted(const FilterLifted&) = delete;
    FilterLifted& operator=(const FilterLifted&) = delete;

private:
    channeldb::Table& table_;
    std::string text_;
};

// Takes row `moved` out of the row order and puts it back directly before or after `anchor`.
void moveNextTo(channeldb::Table& table, std::int32_t moved, std::int32_t anchor, bool after) {
    if (moved == anchor || !table.locate(kCodeField, anchor)) return;
    const int anchorPosition = table.recNo();
    if (!table.locate(kCodeField, moved)) return;
    const int movedPosition = table.recNo();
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

void FavouritesCommands::addToGroup(std::int32_t groupCode) {
    // A group without a counter and a mask bit could not be saved: its member would be
    // gone after the next load.
    if (!isGroupSlot(groupCode) || db_.ServiceTable.isEmpty()) return;
    if (!db_.GroupFavTable.locate(kCodeField, groupCode)) return;
    const std::uint32_t mask = favouriteMask(db_.ServiceTable);
    // Tested by the bit, not by comparing masks: bits 16 to 31 kept from a file would
    // otherwise make a second row for a group the service is already in.
    if (settingsfile::IsFavBitSet(mask, groupCode)) return;
    const std::uint32_t newMask = (mask | (1u << groupCode)) & kGroupBits;

    db_.FavTable.append();
    const int number = ++rir_.FavCounters[static_cast<std::size_t>(groupCode)];
    db_.FavTable.setInt(channeldb::FavField::N, number);
    db_.FavTable.post();

    db_.ServiceTable.edit();
    db_.ServiceTable.setInt(channeldb::SvcField::FavIdx, static_cast<std::int32_t>(newMask));
    db_.ServiceTable.post();
}

void FavouritesCommands::deleteFavourite() {
    if (db_.FavTable.isEmpty()) return;
    const std::int32_t group = db_.FavTable.asInt(GroupFav_Code);
    if (isGroupSlot(group)) --rir_.FavCounters[static_cast<std::size_t>(group)];
    db_.FavTable.remove();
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
    {
        // A service list still filtered by a bulk delete must not keep the move from the
        // services: the file orders a group's members by them.
        FilterLifted allServices(db_.ServiceTable);
        moveNextTo(db_.ServiceTable, service, neighbourService, after);
    }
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
