#pragma once

// The binding point between a table and its views. A view listens to the data source;
// it hears the table only while the data source is attached to it and the table's
// notification is not stopped. Detaching leaves every view on the source empty.

#include <vector>

namespace zalvon::channeldb {

class Table;

class TableListener {
public:
    virtual ~TableListener() = default;
    // Rows, order, filter or attachment changed: read everything afresh.
    virtual void tableReset() = 0;
    // Field values of one visible row changed.
    virtual void rowChanged(int visibleIndex) = 0;
    // The current row moved to another visible row (-1: none).
    virtual void currentRowChanged(int visibleIndex) = 0;
    // One row came into the shown rows at `visibleIndex`, or left them from there; the rows
    // after it move by one. A view that does not follow rows one by one reads everything.
    virtual void rowInserted(int visibleIndex) {
        (void)visibleIndex;
        tableReset();
    }
    virtual void rowRemoved(int visibleIndex) {
        (void)visibleIndex;
        tableReset();
    }
    // One shown row moved from `from` to `to`; the rows between move by one.
    virtual void rowMoved(int from, int to) {
        (void)from;
        (void)to;
        tableReset();
    }
    // Several shown rows changed places at once (a block move): the row shown at index i
    // before now stands at newIndex[i].
    virtual void rowsReordered(const std::vector<int>& newIndex) {
        (void)newIndex;
        tableReset();
    }
};

class DataSource {
public:
    explicit DataSource(Table* table = nullptr);
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    // The attached table, or nullptr while detached.
    Table* table() const;
    // Attaching sends one reset unless the table's notification is stopped; detaching always
    // sends one, so that the views empty at once.
    void attach(Table& table);
    void detach();

    void addListener(TableListener* listener);
    void removeListener(TableListener* listener);
    bool hasListeners() const { return !listeners_.empty(); }

    // Called by the table; listeners hear nothing while detached.
    void notifyReset();
    void notifyRowChanged(int visibleIndex);
    void notifyCurrentRowChanged(int visibleIndex);
    void notifyRowInserted(int visibleIndex);
    void notifyRowRemoved(int visibleIndex);
    void notifyRowMoved(int from, int to);
    void notifyRowsReordered(const std::vector<int>& newIndex);

private:
    Table* table_ = nullptr;
    std::vector<TableListener*> listeners_;
};

}  // namespace zalvon::channeldb
