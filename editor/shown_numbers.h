#pragma once

// The numbers the window shows from the rows as they change: the number a new satellite or
// transponder was given after "Sat:" and "Tp:", a new channel's logical number after "Ch:", and
// the current satellite's, transponder's and channel's `N` in the number boxes.

#include "channeldb/channel_tables.h"
#include "channeldb/table_events.h"
#include "editor/window_port.h"

namespace zalvon::editor {

class ShownNumbers : public channeldb::TableEvents {
public:
    // Hears `db`'s tables and shows in `window` for its lifetime.
    ShownNumbers(channeldb::TDM_7xx& db, WindowPort& window);
    ~ShownNumbers() override;
    ShownNumbers(const ShownNumbers&) = delete;
    ShownNumbers& operator=(const ShownNumbers&) = delete;

    void rowInserted(const channeldb::Table& table) override;
    void currentRowMoved(const channeldb::Table& table) override;

private:
    channeldb::TDM_7xx& db_;
    WindowPort& window_;
};

}  // namespace zalvon::editor
