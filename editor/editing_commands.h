#pragma once

// The add and delete commands of the satellite, transponder and service menus and
// "Clear LNB". A command that needs a current satellite or transponder does nothing when
// its table shows none, except adding a channel, which is refused (CommandRefused); the bulk
// deletes run with every view detached.

#include <string_view>

#include "channeldb/channel_tables.h"
#include "channeldb/marked_text.h"
#include "editor/view_filters.h"
#include "editor/view_state.h"

namespace zalvon::editor {

inline constexpr channeldb::TextMark kNeedsTransponder =
    ZALVON_TR_NOOP("CoreText", "Add a transponder to this satellite first");

class EditingCommands {
public:
    EditingCommands(channeldb::TDM_7xx& db, const ViewState& view, ViewFilters& filters)
        : db_(db), view_(view), filters_(filters) {}

    void addSatellite();                 // "Добавить спутник"
    void addTransponder();               // "Добавить транспондер"
    void addChannel();                   // "Добавить канал"
    void clearLnb();                     // "Clear LNB"
    void deleteChannel();                // "Удалить канал"
    void deleteTransponder();            // "Удалить транспондер"
    void deleteSatellite();              // "Удалить спутник"
    void deleteChannelsOfSatellite();    // "Удалить каналы" of the satellite menu
    void deleteChannelsOfTransponder();  // "Удалить каналы" of the transponder menu

private:
    // The services whose `link` holds the current row of `owner`.
    void deleteChannelsOf(const channeldb::Table& owner, channeldb::FieldIndex link);

    channeldb::TDM_7xx& db_;
    const ViewState& view_;
    ViewFilters& filters_;
};

}  // namespace zalvon::editor
