#include "editor/current_rows_kept.h"

#include "editor/current_row.h"

namespace zalvon::editor {

CurrentRowsKept::CurrentRowsKept(channeldb::TDM_7xx& db) : tables_(db.dataTables()) {
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        const channeldb::Table& table = *tables_[i];
        if (table.currentVisibleIndex() >= 0) codes_[i] = CurrentCode(table);
    }
}

CurrentRowsKept::~CurrentRowsKept() {
    for (std::size_t i = 0; i < tables_.size(); ++i) {
        channeldb::Table& table = *tables_[i];
        // A row still being edited stays where it is; so does a table whose row went away.
        if (!codes_[i] || table.state() != channeldb::Table::State::Browse) continue;
        if (table.hasCurrentRow() && CurrentCode(table) == *codes_[i]) continue;
        table.locate(kCodeField, *codes_[i]);
    }
}

}  // namespace zalvon::editor
