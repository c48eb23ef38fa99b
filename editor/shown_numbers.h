#pragma once

// The numbers the window shows from the rows as they change: the number a new satellite or
// transponder was given after "Sat:" and "Tp:", a new channel's logical number after "Ch:", and
// the current satellite's, transponder's and channel's `N` in the number boxes.
//
// While the views are detached (a load, a bulk delete) the rows come and go by the thousand and
// no grid shows them: only the last number of each slot and box is kept, and the window is told
// once, when the work is done.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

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

    // Tells the window the numbers kept while the views were detached.
    void showKept();

private:
    struct Kept {
        bool waiting = false;
        std::optional<std::int32_t> number;  // none: an empty box
    };
    // By StatusSlot, and by NumberBox.
    using KeptNumbers = std::array<Kept, 3>;

    template <typename Place>
    void show(Place place, KeptNumbers& kept, std::optional<std::int32_t> number);
    template <typename Place>
    void showKept(KeptNumbers& kept);
    void tell(StatusSlot slot, const std::string& text) { window_.showStatus(slot, text); }
    void tell(NumberBox box, const std::string& text) { window_.showNumber(box, text); }
    bool viewsDetached() const;

    channeldb::TDM_7xx& db_;
    WindowPort& window_;
    KeptNumbers keptStatus_{};
    KeptNumbers keptBoxes_{};
    bool anyKept_ = false;
};

}  // namespace zalvon::editor
