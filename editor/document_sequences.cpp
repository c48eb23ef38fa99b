#include "editor/document_sequences.h"

namespace zalvon::editor {
namespace {

// Re-attaches every view when the sequence ends, however it ends.
class ViewsReattachedOnExit {
public:
    explicit ViewsReattachedOnExit(channeldb::TDM_7xx& db) : db_(db) {}
    ~ViewsReattachedOnExit() { db_.AttachAllViews(); }
    ViewsReattachedOnExit(const ViewsReattachedOnExit&) = delete;
    ViewsReattachedOnExit& operator=(const ViewsReattachedOnExit&) = delete;

private:
    channeldb::TDM_7xx& db_;
};

}  // namespace

void LoadSequence(channeldb::TDM_7xx& db, settingsfile::CRir& rir, const std::string& path) {
    db.ClearAllFilters();
    db.DetachAllViews();
    ViewsReattachedOnExit reattach(db);
    db.EmptyAllTables();
    rir.Reset();
    rir.LoadFile(path);
}

void SaveSequence(channeldb::TDM_7xx& db, settingsfile::CRir& rir) {
    db.ClearAllFilters();
    db.DetachAllViews();
    ViewsReattachedOnExit reattach(db);
    rir.Reset();
    rir.SaveFile(rir.FileName);
}

}  // namespace zalvon::editor
