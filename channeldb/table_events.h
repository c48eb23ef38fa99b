#pragma once

// What the data tables report as it happens, whatever views are attached: a table's current row
// moved. Whoever shows numbers from the current rows listens here.

namespace zalvon::channeldb {

class Table;

class TableEvents {
public:
    virtual ~TableEvents() = default;
    virtual void currentRowMoved(const Table& table) = 0;
};

}  // namespace zalvon::channeldb
