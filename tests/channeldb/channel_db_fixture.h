#pragma once

// A channel database that records what its tables report, and short ways to add rows the way the
// reader and the editing commands do: append (the insert rule runs), set fields, post.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"

namespace zalvon::channeldb::testing {

// Every table shows all its rows, as the window's views do with "Фильтр" unchecked.
inline void LiftFilters(TDM_7xx& db) {
    for (Table* table : db.dataTables()) table->setFilterText("");
}

// Names one table of a database, for tables of cases.
using TablePicker = Table& (*)(TDM_7xx&);

// What the tables report: each new row and current-row move with the table's name and the `N`
// of its pending or current row ("" without one), and each step's changes of the rows.
class RecordingEvents : public TableEvents, public StoreListener {
public:
    struct Heard {
        bool inserted;
        std::string table;
        std::string number;
    };

    void rowInserted(const Table& table) override {
        calls.push_back({true, table.name(), number(table)});
    }
    void currentRowMoved(const Table& table) override {
        calls.push_back({false, table.name(), number(table)});
    }
    void storeChanged(const StoreChanges& changes) override { steps.push_back(changes); }

    std::vector<Heard> calls;
    std::vector<StoreChanges> steps;

private:
    static std::string number(const Table& table) {
        return table.hasCurrentRow() ? table.asText(SatField::N) : std::string();
    }
};

class ChannelDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.setEvents(&events);
        db.setStoreListener(&events);
    }

    std::int32_t addSatellite(const std::string& name) {
        db.SatelliteTable.append();
        db.SatelliteTable.setText(SatField::Name, name);
        db.SatelliteTable.post();
        return db.SatelliteTable.asInt(SatField::Code);
    }

    std::int32_t addTransponder(std::int32_t satCode, std::int32_t freq) {
        db.TrTable.append();
        db.TrTable.setInt(TpField::SatIdx, satCode);
        db.TrTable.setInt(TpField::Freq, freq);
        db.TrTable.post();
        return db.TrTable.asInt(TpField::Code);
    }

    // A service of the given type, then one favourite row per group in `groups` (its bits set
    // in FavIdx), as the reader expands the mask.
    std::int32_t addService(const std::string& name, std::int32_t satCode, std::int32_t tpCode,
                            std::int32_t typCh, std::vector<std::int32_t> groups = {}) {
        std::int32_t mask = 0;
        for (std::int32_t g : groups) mask |= 1 << g;
        Table& svc = db.ServiceTable;
        svc.append();
        svc.setText(SvcField::Name, name);
        svc.setInt(SvcField::SatIdx, satCode);
        svc.setInt(SvcField::TpIdx, tpCode);
        svc.setInt(SvcField::TypCh, typCh);
        svc.setInt(SvcField::FavIdx, mask);
        svc.post();
        for (std::int32_t g : groups) {
            db.FavTable.append();
            db.FavTable.setInt(FavField::GroupFav_Code, g);
            db.FavTable.post();
        }
        return svc.asInt(SvcField::Code);
    }

    void addGroups(int count) {
        for (int g = 0; g < count; ++g) {
            db.GroupFavTable.append();
            db.GroupFavTable.setText(GroupField::Name, "Group " + std::to_string(g));
            db.GroupFavTable.post();
        }
    }

    // The values of one field over the rows the table's filter lets through, in order.
    static std::vector<std::int32_t> visibleInts(Table& table, FieldIndex field) {
        std::vector<std::int32_t> values;
        for (table.first(); !table.eof(); table.next()) values.push_back(table.asInt(field));
        return values;
    }

    std::int32_t favIdxOf(std::int32_t serviceCode) {
        EXPECT_TRUE(db.ServiceTable.locate(SvcField::Code, serviceCode)) << serviceCode;
        return db.ServiceTable.asInt(SvcField::FavIdx);
    }

    TDM_7xx db;
    RecordingEvents events;
};

}  // namespace zalvon::channeldb::testing
