#pragma once

// A channel database with a recording observer, and short ways to add rows the way the
// reader and the editing commands do: append (the insert rule runs), set fields, post.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"

namespace zalvon::channeldb::testing {

// Names one table of a database, for tables of cases.
using TablePicker = Table& (*)(TDM_7xx&);

class RecordingObserver : public DatabaseObserver {
public:
    struct Shown {
        bool isStatus;
        int slot;  // StatusSlot or NumberBox
        std::string text;
    };

    void showStatus(StatusSlot slot, const std::string& text) override {
        calls.push_back({true, static_cast<int>(slot), text});
    }
    void showNumber(NumberBox box, const std::string& text) override {
        calls.push_back({false, static_cast<int>(box), text});
    }

    std::optional<std::string> lastStatus(StatusSlot slot) const {
        return last(true, static_cast<int>(slot));
    }
    std::optional<std::string> lastNumber(NumberBox box) const {
        return last(false, static_cast<int>(box));
    }

    std::vector<Shown> calls;

private:
    std::optional<std::string> last(bool isStatus, int slot) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->isStatus == isStatus && it->slot == slot) return it->text;
        return std::nullopt;
    }
};

class ChannelDbTest : public ::testing::Test {
protected:
    void SetUp() override { db.setObserver(&observer); }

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
    RecordingObserver observer;
};

}  // namespace zalvon::channeldb::testing
