#pragma once

// The add and delete commands of the satellite, transponder and service menus and
// "Clear LNB". A command that needs a current satellite or transponder does nothing when
// its table shows none; the bulk deletes run with every view detached.

#include <string_view>

#include "channeldb/channel_tables.h"
#include "editor/view_filters.h"
#include "editor/window_port.h"

namespace zalvon::editor {

class EditingCommands {
  public:
    EditingCommands(channeldb::TDM_7xx& db, WindowPort& window, ViewFilters& filters)
        : db_(db), window_(window), filters_(filters) {}

    void TBXItem16Click();  // "Добавить спутник"
    void TBXItem7Click();   // "Добавить транспондер"
    void TBXItem12Click();  // "Добавить канал"
    void TBXItem18Click();  // "Clear LNB"
    void TBXItem2Click();   // "Удалить канал"
    void TBXItem5Click();   // "Удалить транспондер"
    void TBXItem17Click();  // "Удалить спутник"
    void TBXItem4Click();   // "Удалить каналы" of the current satellite
    void TBXItem19Click();  // "Удалить каналы" of the current transponder

  private:
    void deleteChannelsOf(channeldb::Table& owner, std::string_view linkPrefix);

    channeldb::TDM_7xx& db_;
    WindowPort& window_;
    ViewFilters& filters_;
};

}  // namespace zalvon::editor
