/*
 * Links at most one table to a list of listeners and relays the table's notices to them. A notice
 * passes only while table_ is set, so clearing that pointer silences the source. Attaching and
 * detaching change table_ first and tell the table afterwards; the destructor tells the table too,
 * but sends the listeners no reset.
 */
#include "channeldb/data_source.h"

#include <algorithm>

#include "channeldb/table.h"

namespace zalvon::channeldb {

namespace {

// A listener may remove itself or others while it is told.
template <typename Tell>
void tellEach(const std::vector<TableListener*>& listeners, Tell tell) {
    // Erasing from listeners_ inside the loop would invalidate its iterators, hence the copy. A
    // listener removed meanwhile is still called, so it must live until the round ends.
    const std::vector<TableListener*> snapshot = listeners;
    for (TableListener* listener : snapshot) tell(*listener);
}

}  // namespace

DataSource::DataSource(Table* table) {
    if (table) attach(*table);
}

DataSource::~DataSource() {
    if (table_) table_->detachDataSource(this);
}

Table* DataSource::table() const { return table_; }

void DataSource::attach(Table& table) {
    if (table_ == &table) return;
    detach();
    // Set before the table is told, because notifyReset() drops a reset that comes while table_ is
    // null.
    table_ = &table;
    table.attachDataSource(this);
}

// Like a data source whose data set is taken away, the views learn of it at once and show
// nothing, whether or not the table's notification is stopped.
void DataSource::detach() {
    if (!table_) return;
    Table* table = table_;
    // Cleared first, so notices sent during the call below are dropped and a view that reads
    // table() in its reset finds nullptr.
    table_ = nullptr;
    table->detachDataSource(this);
    tellEach(listeners_, [](TableListener& l) { l.tableReset(); });
}

void DataSource::addListener(TableListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void DataSource::removeListener(TableListener* listener) { std::erase(listeners_, listener); }

void DataSource::notifyReset() {
    if (table_) tellEach(listeners_, [](TableListener& l) { l.tableReset(); });
}

void DataSource::notifyRowChanged(int visibleIndex) {
    if (table_) tellEach(listeners_, [&](TableListener& l) { l.rowChanged(visibleIndex); });
}

void DataSource::notifyCurrentRowChanged(int visibleIndex) {
    if (table_) tellEach(listeners_, [&](TableListener& l) { l.currentRowChanged(visibleIndex); });
}

void DataSource::notifyRowInserted(int visibleIndex) {
    if (table_) tellEach(listeners_, [&](TableListener& l) { l.rowInserted(visibleIndex); });
}

void DataSource::notifyRowRemoved(int visibleIndex) {
    if (table_) tellEach(listeners_, [&](TableListener& l) { l.rowRemoved(visibleIndex); });
}

void DataSource::notifyRowMoved(int from, int to) {
    if (table_) tellEach(listeners_, [&](TableListener& l) { l.rowMoved(from, to); });
}

void DataSource::notifyRowsReordered(const std::vector<int>& newIndex) {
    if (table_) tellEach(listeners_, [&](TableListener& l) { l.rowsReordered(newIndex); });
}

}  // namespace zalvon::channeldb
