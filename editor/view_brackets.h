#pragma once

// Brackets around bulk work on the tables. Both undo their first step however the work ends,
// so an error part-way never leaves a grid detached or deaf.

#include "channeldb/channel_tables.h"

namespace zalvon::editor {

// DetachAllViews now, AttachAllViews at the end of the scope.
class ViewsDetached {
public:
    explicit ViewsDetached(channeldb::TDM_7xx& db) : db_(db) { db_.DetachAllViews(); }
    ~ViewsDetached() { db_.AttachAllViews(); }
    ViewsDetached(const ViewsDetached&) = delete;
    ViewsDetached& operator=(const ViewsDetached&) = delete;

private:
    channeldb::TDM_7xx& db_;
};

// Stops a table notifying its views until the end of the scope.
class NotificationsStopped {
public:
    explicit NotificationsStopped(channeldb::Table& table) : table_(table) {
        table_.disableControls();
    }
    ~NotificationsStopped() { table_.enableControls(); }
    NotificationsStopped(const NotificationsStopped&) = delete;
    NotificationsStopped& operator=(const NotificationsStopped&) = delete;

private:
    channeldb::Table& table_;
};

}  // namespace zalvon::editor
