#pragma once

// The numbers the window shows from the rows as they change: the number a new satellite or
// transponder was given after "Sat:" and "Tp:", a new channel's logical number after "Ch:" (as
// its insert rule gave it to the last row of each that a step added, shown when the step is
// done; not for rows an undo or redo brings back), and the current satellite's, transponder's
// and channel's `N` in the number boxes.
//
// While the views are detached (a load, a bulk delete) the rows come and go by the thousand and
// no grid shows them: only the last number of each slot is kept, the boxes read their current
// rows when the work is done, and the window is told once.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "channeldb/channel_tables.h"
#include "channeldb/store_changes.h"
#include "channeldb/table_events.h"
#include "editor/window_port.h"

namespace zalvon::editor {

class ShownNumbers : public channeldb::TableEvents, public channeldb::StoreListener {
public:
    // Hears `db`'s tables and shows in `window` for its lifetime.
    ShownNumbers(channeldb::TDM_7xx& db, WindowPort& window);
    ~ShownNumbers() override;
    ShownNumbers(const ShownNumbers&) = delete;
    ShownNumbers& operator=(const ShownNumbers&) = delete;

    void rowInserted(const channeldb::Table& table) override;
    void storeChanged(const channeldb::StoreChanges& changes) override;
    void currentRowMoved(const channeldb::Table& table) override;

    // Tells the window the numbers kept while the views were detached.
    void showKept();

private:
    void show(StatusSlot slot, std::int32_t number);
    const channeldb::Table& tableOf(NumberBox box) const;
    std::optional<std::int32_t> currentNumber(NumberBox box) const;
    bool viewsDetached() const;

    channeldb::TDM_7xx& db_;
    WindowPort& window_;
    // The number the insert rule gave the last new row of each status slot's table, until the
    // step that added it is done; by StatusSlot.
    std::array<std::optional<std::int32_t>, 3> given_{};
    // While the views are detached: the last number of each status slot, by StatusSlot, and
    // which number boxes wait to show their current row's, by NumberBox.
    std::array<std::optional<std::int32_t>, 3> keptStatus_{};
    std::array<bool, 3> boxesWaiting_{};
    bool anyKept_ = false;
};

}  // namespace zalvon::editor
