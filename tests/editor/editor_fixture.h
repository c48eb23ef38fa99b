/*
 * Gives each editor test a fresh document, a fake window and the logic working on both, so a
 * command runs against real tables and its effect is read back from them. The builders append and
 * post rows straight into the tables, past the logic, and return the new row's code for use as a
 * key in later calls. Rows are therefore built from the outside in: satellite, transponder, then
 * service. The reading helpers tell what a filtered view shows from what the table holds.
 */
#pragma once

// The logic over a real channel database and settings-file object, with a fake window, and
// small builders that fill the tables the way a load would.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"
#include "editor/current_row.h"
#include "editor/document.h"
#include "editor/main_form_logic.h"
#include "fake_window.h"
#include "settingsfile/chunk_kinds.h"
#include "settingsfile/rir.h"

namespace zalvon::editor::testing {

// Counts what a grid hears from its data source.
class HeardByGrid : public channeldb::TableListener {
public:
    // Listens from construction to destruction, so the source must outlive this object. A local
    // declared inside a test body meets that, as the fixture's members are destroyed after the
    // body ends.
    explicit HeardByGrid(channeldb::DataSource& source) : source_(source) {
        source_.addListener(this);
    }
    ~HeardByGrid() override { source_.removeListener(this); }
    void tableReset() override { ++resets; }
    void rowChanged(int) override { ++rowChanges; }
    void currentRowChanged(int) override { ++currentRowChanges; }

    int resets = 0;
    int rowChanges = 0;
    int currentRowChanges = 0;

private:
    channeldb::DataSource& source_;
};

class EditorTest : public ::testing::Test {
protected:
    // The order of these members matters: db and rir are references into document, and logic is
    // built from document and window, so those two have to be constructed first and destroyed
    // last.
    Document document;
    channeldb::TDM_7xx& db = document.db();
    settingsfile::CRir& rir = document.rir();
    FakeWindow window;
    MainFormLogic logic{document, window};

    std::int32_t addSatellite(const std::string& name = "Sat", std::int32_t lnbIndex = 255) {
        auto& t = db.SatelliteTable;
        t.append();
        t.setText(channeldb::SatField::Name, name);
        t.setInt(channeldb::SatField::Lnb_Index, lnbIndex);
        t.post();
        // Read after post, while the new row is still the current one; the other builders rely on
        // the same.
        return t.asInt(channeldb::SatField::Code);
    }

    std::int32_t addTransponder(std::int32_t satellite, std::int32_t freq,
                                const std::string& netName = "", std::int32_t polar = 0) {
        auto& t = db.TrTable;
        t.append();
        t.setInt(channeldb::TpField::SatIdx, satellite);
        t.setInt(channeldb::TpField::Freq, freq);
        t.setText(channeldb::TpField::NetName, netName);
        t.setInt(channeldb::TpField::Polar, polar);
        t.post();
        return t.asInt(channeldb::TpField::Code);
    }

    // Appends a service and, as the reader does, its favourite rows.
    std::int32_t addService(std::int32_t satellite, std::int32_t transponder, std::int32_t typCh,
                            const std::string& name, std::uint32_t favIdx = 0) {
        auto& t = db.ServiceTable;
        t.append();
        t.setInt(channeldb::SvcField::SatIdx, satellite);
        t.setInt(channeldb::SvcField::TpIdx, transponder);
        t.setInt(channeldb::SvcField::TypCh, typCh);
        t.setText(channeldb::SvcField::Name, name);
        t.setInt(channeldb::SvcField::FavIdx, static_cast<std::int32_t>(favIdx));
        t.post();
        const std::int32_t code = t.asInt(channeldb::SvcField::Code);
        // The call is given the mask but not the service, so it comes right after the post, with
        // the new service still current.
        settingsfile::AddFavourites(rir, favIdx);
        return code;
    }

    std::int32_t addGroup(const std::string& name) {
        auto& t = db.GroupFavTable;
        t.append();
        t.setText(channeldb::GroupField::Name, name);
        t.post();
        return t.asInt(channeldb::GroupField::Code);
    }

    // The texts of one column as the view shows them, top to bottom.
    static std::vector<std::string> column(const channeldb::Table& table,
                                           channeldb::FieldIndex field) {
        // Reads by visible index, so the table's current row need not move.
        std::vector<std::string> texts;
        for (int i = 0; i < table.visibleCount(); ++i)
            texts.push_back(table.displayTextAt(i, field));
        return texts;
    }

    // Every row of the table in its current order, also the rows its filter hides. The
    // filter and the current row are put back afterwards.
    static std::vector<std::string> allRows(channeldb::Table& table, channeldb::FieldIndex field) {
        const std::string filter = table.filterText();
        const bool hadRow = table.hasCurrentRow();
        // Remembered by code and not by position, because changing the filter changes which
        // position a row has. The value is used only if there was a current row.
        const std::int32_t current = table.asInt(kCodeField);
        table.setFilterText("");
        auto texts = column(table, field);
        table.setFilterText(filter);
        // Comes after the filter is back, since setting a filter can itself move the current row.
        if (hadRow) table.locate(kCodeField, current);
        return texts;
    }

    // For use after commands that may detach views or silence tables while they rearrange rows:
    // each of the six sources must have its table again, and no data table may be left with its
    // controls disabled.
    void expectViewsAttachedAndNotifying() {
        const channeldb::DataSource* sources[] = {
            &db.SatelliteTable_DataSource, &db.LnbTable_DataSource,      &db.TrTable_DataSource,
            &db.ServiceTable_DataSource,   &db.GroupFavTable_DataSource, &db.FavTable_DataSource};
        for (const auto* source : sources) EXPECT_NE(source->table(), nullptr);
        for (const auto* table : db.dataTables()) {
            EXPECT_FALSE(table->controlsDisabled()) << table->name();
        }
    }

    void expectAllFiltersEmpty() {
        for (const auto* table : db.dataTables()) {
            EXPECT_EQ(table->filterText(), "") << table->name();
        }
    }
};

}  // namespace zalvon::editor::testing
