#pragma once

// What the data tables report as it happens, whatever views are attached: a table took in a new
// row (its insert rule has filled the row's defaults, and the row is the table's pending row),
// or a table's current row moved. Whoever shows numbers from the rows listens here.

namespace zalvon::channeldb {

class Table;

class TableEvents {
public:
    virtual ~TableEvents() = default;
    virtual void rowInserted(const Table& table) = 0;
    virtual void currentRowMoved(const Table& table) = 0;
};

}  // namespace zalvon::channeldb
