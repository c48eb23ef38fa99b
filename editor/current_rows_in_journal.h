#pragma once

// The rows the user stood on in the satellite, transponder and service views, kept by the
// change journal before and after each step. The journal keeps no filter: after an undo or redo
// the views compose their filters again around the rows restored here, so that the transponder
// and channel a step changed are shown again even where the filter of the moment hides them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "channeldb/change_journal.h"
#include "channeldb/channel_tables.h"

namespace zalvon::editor {

class CurrentRowsInJournal : public channeldb::JournalParticipant {
public:
    struct Rows {
        std::optional<std::int32_t> satellite;
        std::optional<std::int32_t> transponder;
        std::optional<std::int32_t> service;
    };

    explicit CurrentRowsInJournal(const channeldb::TDM_7xx& db) : db_(db) {}

    std::string snapshot() const override;
    void restore(std::string_view image) override;
    bool describesPlace() const override { return true; }

    // The rows the last undo or redo put back, handed out once.
    std::optional<Rows> takeRestored() { return std::exchange(restored_, std::nullopt); }

private:
    const channeldb::TDM_7xx& db_;
    std::optional<Rows> restored_;
};

}  // namespace zalvon::editor
