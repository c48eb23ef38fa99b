/*
 * Fills the tables with rows worked out from their index alone, so the same size gives the same
 * content on each run. Groups, satellites and transponders go in before the services that refer to
 * them. Favourites are added straight after their service, because addFavourites reads the key and
 * type from the current row of ServiceTable.
 */
#include "bench/channeldb/fill_database.h"

#include <array>
#include <string>

namespace zalvon::channeldb::bench {

namespace {

// Names in no particular order, so that sorting has work to do.
std::string serviceName(int index) {
    // The cast makes the product wrap at 32 bits instead of overflowing a signed int. Index 1
    // gives "Channel 427799" and index 2 "Channel 901187".
    const auto scrambled = static_cast<std::uint32_t>(index) * 2654435761u;
    return "Channel " + std::to_string(scrambled % 1000003u);
}

void addFavourites(TDM_7xx& db, std::int32_t mask, std::array<std::int32_t, 16>& counters) {
    for (std::int32_t g = 0; g < 16; ++g) {
        if ((mask & (1 << g)) == 0) continue;
        db.FavTable.append();
        db.FavTable.setInt(FavField::GroupFav_Code, g);
        db.FavTable.setInt(FavField::Service_Code, db.ServiceTable.asInt(SvcField::Code));
        db.FavTable.setInt(FavField::TypCh, db.ServiceTable.asInt(SvcField::TypCh));
        // Incremented before use, so numbering in each group starts at 1; the caller's counters
        // carry it on from service to service.
        db.FavTable.setInt(FavField::N, ++counters[static_cast<std::size_t>(g)]);
        db.FavTable.post();
    }
}

}  // namespace

void fillDatabase(TDM_7xx& db, const DatabaseSize& size) {
    for (int g = 0; g < size.groups; ++g) {
        db.GroupFavTable.append();
        db.GroupFavTable.setText(GroupField::Name, "Favourites " + std::to_string(g));
        db.GroupFavTable.post();
    }
    for (int s = 0; s < size.satellites; ++s) {
        db.SatelliteTable.append();
        db.SatelliteTable.setInt(SatField::Code, s);
        db.SatelliteTable.setText(SatField::Name, "Satellite " + std::to_string(s));
        db.SatelliteTable.setFloat(SatField::USALS, s * 0.5);
        db.SatelliteTable.setInt(SatField::Position, s);
        db.SatelliteTable.post();
    }
    for (int t = 0; t < size.transponders; ++t) {
        db.TrTable.append();
        db.TrTable.setInt(TpField::Code, t);
        db.TrTable.setInt(TpField::SatIdx, t % size.satellites);
        db.TrTable.setInt(TpField::Freq, 10700 + t % 2000);
        db.TrTable.setInt(TpField::Sr, 27500);
        db.TrTable.setInt(TpField::Polar, t % 2);
        db.TrTable.setInt(TpField::TsId, t);
        db.TrTable.post();
    }
    std::array<std::int32_t, 16> counters{};
    for (int i = 0; i < size.services; ++i) {
        const int transponder = i % size.transponders;
        // One bit, one group: with 16 groups service 18 gets bit 2, mask 4. More than 16 groups
        // would set bits that addFavourites does not look at.
        const std::int32_t mask = 1 << (i % size.groups);
        Table& svc = db.ServiceTable;
        svc.append();
        svc.setText(SvcField::Name, serviceName(i));
        svc.setInt(SvcField::SvcId, i);
        svc.setInt(SvcField::PmtPid, 256 + i % 4096);
        svc.setInt(SvcField::VideoPid, 512 + i % 4096);
        svc.setInt(SvcField::AudioPid, 640 + i % 4096);
        svc.setInt(SvcField::TpIdx, transponder);
        // Taken from the transponder, not from i, so a service and its transponder name the same
        // satellite.
        svc.setInt(SvcField::SatIdx, transponder % size.satellites);
        svc.setInt(SvcField::TypCh, i % 2);
        svc.setInt(SvcField::FavIdx, mask);
        svc.setText(SvcField::CaSystem, "FTA");
        svc.post();
        addFavourites(db, mask, counters);
    }
}

}  // namespace zalvon::channeldb::bench
