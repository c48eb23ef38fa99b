/*
 * Runs CRir's load and save inside a `ViewsDetached` guard, whose scope ends after the result or
 * error is settled.
 */
#include "editor/document_sequences.h"

#include "editor/view_brackets.h"

namespace zalvon::editor {

void LoadSequence(channeldb::TDM_7xx& db, settingsfile::CRir& rir, const std::string& path) {
    db.ClearAllFilters();
    ViewsDetached detached(db);
    db.EmptyAllTables();
    rir.Reset();
    rir.LoadFile(path);
}

int SaveSequence(channeldb::TDM_7xx& db, settingsfile::CRir& rir) {
    db.ClearAllFilters();
    ViewsDetached detached(db);
    rir.Reset();
    // The name is read after `Reset`, so `Reset` has to leave `FileName` as it was.
    return rir.SaveFile(rir.FileName);
}

}  // namespace zalvon::editor
