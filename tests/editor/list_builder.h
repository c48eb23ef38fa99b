#pragma once

// Two channel lists for comparing and merging, built row by row as a load fills them, and a
// comparison written one line per difference.

#include <cstdint>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"
#include "exchange/list_comparison.h"

namespace zalvon::exchange::testing {

using namespace channeldb;

// Fills a database the way a load would, one row at a time.
struct ListBuilder {
    TDM_7xx& db;

    std::int32_t satellite(const std::string& name, double usals) {
        Table& t = db.SatelliteTable;
        t.append();
        t.setText(SatField::Name, name);
        t.setFloat(SatField::USALS, usals);
        t.post();
        return t.asInt(SatField::Code);
    }
    std::int32_t transponder(std::int32_t sat, std::int32_t freq, std::int32_t polar = 0) {
        Table& t = db.TrTable;
        t.append();
        t.setInt(TpField::SatIdx, sat);
        t.setInt(TpField::Freq, freq);
        t.setInt(TpField::Polar, polar);
        t.setInt(TpField::Sr, 27500);
        t.post();
        return t.asInt(TpField::Code);
    }
    std::int32_t service(std::int32_t tp, std::int32_t svcId, const std::string& name,
                         std::int32_t typCh = 1) {
        Table& t = db.ServiceTable;
        t.append();
        t.setInt(SvcField::TpIdx, tp);
        t.setInt(SvcField::TypCh, typCh);
        t.setInt(SvcField::SvcId, svcId);
        // A file's own number, not the insert rule's count of the rows before.
        t.setInt(SvcField::LogicalChNum, svcId);
        t.setText(SvcField::Name, name);
        t.post();
        return t.asInt(SvcField::Code);
    }
    std::int32_t group(const std::string& name) {
        Table& t = db.GroupFavTable;
        t.append();
        t.setText(GroupField::Name, name);
        t.post();
        return t.asInt(GroupField::Code);
    }
    // The favourite row and the service's group bit, as a load makes them.
    void favourite(std::int32_t group, std::int32_t service) {
        Table& t = db.FavTable;
        t.append();
        t.setInt(FavField::GroupFav_Code, group);
        t.setInt(FavField::Service_Code, service);
        t.post();
        Table& services = db.ServiceTable;
        services.locate(SvcField::Code, service);
        services.edit();
        services.setInt(SvcField::FavIdx, services.asInt(SvcField::FavIdx) | 1 << group);
        services.post();
    }
    // Rows whose `Code` is then taken by nothing: the other list's codes differ.
    void burnCodes(int count) {
        for (Table* table : {&db.SatelliteTable, &db.TrTable, &db.ServiceTable}) {
            for (int k = 0; k < count; ++k) {
                table->append();
                table->post();
                table->remove();
            }
        }
    }
};

// One line per difference: "only in A satellite Astra (19.2)", "differs transponder ...
// [Freq]", "moved service ... 1->3".
inline std::vector<std::string> Summary(const TDM_7xx& a, const ListComparison& comparison) {
    std::vector<std::string> lines;
    for (const RowDifference& d : comparison.differences) {
        std::string line = std::string(KindName(d.kind)) + " " + std::string(RowNoun(d.table)) +
                           " " + d.row.English();
        for (const FieldDifference& field : d.fields)
            line += " [" + std::string(TableOf(a, d.table).fields()[field.field].name) + "]";
        if (d.kind == DifferenceKind::Moved)
            line += " " + std::to_string(d.placeA) + "->" + std::to_string(d.placeB);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace zalvon::exchange::testing
