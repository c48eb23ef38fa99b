#pragma once

// A channel database with a change journal attached, filled while the journal is paused, and
// a picture of everything undo and redo must restore: every stored field of every row in row
// order (never-set shown as such), each table's current row and `Code` mark, and the side
// tables. Filters are the views' own and no step records them.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "channeldb/change_journal.h"
#include "tests/channeldb/channel_db_fixture.h"

namespace zalvon::channeldb::testing {

inline std::string describe(const std::optional<FieldValue>& value) {
    if (!value) return "<never set>";
    if (const auto* i = std::get_if<std::int32_t>(&*value)) return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&*value)) return *b ? "true" : "false";
    if (const auto* d = std::get_if<double>(&*value)) {
        std::ostringstream out;
        out << *d;
        return out.str();
    }
    return "'" + std::get<std::string>(*value) + "'";
}

// One line per row, so that a failing comparison shows the rows that differ.
inline std::string picture(TDM_7xx& db) {
    std::ostringstream out;
    for (Table* table : db.dataTables()) {
        out << table->name() << " current " << table->recNo() << " mark "
            << table->codeHighWaterMark() << "\n";
        for (int position = 1; position <= table->rowCount(); ++position) {
            out << "  ";
            for (std::size_t f = 0; f < table->fields().size(); ++f) {
                if (table->fields()[f].kind != FieldKind::Stored) continue;
                out << describe(table->valueAtPosition(position, static_cast<FieldIndex>(f)))
                    << ' ';
            }
            out << '\n';
        }
    }
    out << "SatNameByCode " << db.SatNameByCode.size() << ':';
    for (std::size_t i = 0; i < db.SatNameByCode.size(); ++i)
        out << " '" << db.SatNameByCode.at(static_cast<std::int64_t>(i)) << "'";
    out << "\nTpFreqByCode " << db.TpFreqByCode.size() << ':';
    for (std::size_t i = 0; i < db.TpFreqByCode.size(); ++i)
        out << ' ' << db.TpFreqByCode.at(static_cast<std::int64_t>(i));
    out << '\n';
    return out.str();
}

class JournalTest : public ChannelDbTest {
protected:
    // Two satellites with two transponders each; services of both types, some in groups 0
    // and 3; one service whose type was never set.
    void SetUp() override {
        ChannelDbTest::SetUp();
        addGroups(4);
        for (int s = 0; s < 2; ++s) {
            const std::int32_t sat = addSatellite("Sat " + std::to_string(s));
            for (int t = 0; t < 2; ++t) {
                const std::int32_t tp = addTransponder(sat, 10700 + 100 * s + 10 * t);
                for (int k = 0; k < 3; ++k) {
                    std::vector<std::int32_t> groups;
                    if (k == 0) groups = {0, 3};
                    if (k == 1) groups = {3};
                    addService("Svc " + std::to_string(s) + std::to_string(t) + std::to_string(k),
                               sat, tp, k % 2, groups);
                }
            }
        }
        db.ServiceTable.append();
        db.ServiceTable.setText(SvcField::Name, "Untyped");
        db.ServiceTable.post();
        for (Table* table : db.dataTables()) table->first();
        db.setJournal(&journal);
    }

    ChangeJournal journal;
};

}  // namespace zalvon::channeldb::testing
