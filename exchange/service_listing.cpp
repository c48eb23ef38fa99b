/*
 * Joins the satellite, transponder, group and service tables into one flat listing. The first
 * three are read up front and held by code, so a service row is resolved by lookup instead of a
 * search through the tables. Rows are read by position and the tables stay unchanged. The result
 * holds TV services ahead of radio, and each service remembers its original place.
 */
#include "exchange/service_listing.h"

#include <iterator>
#include <unordered_map>

#include "channeldb/field_value.h"

namespace zalvon::exchange {
namespace {

using channeldb::FieldIndex;
using channeldb::Table;

std::int32_t Int(const Table& table, int position, FieldIndex field) {
    return channeldb::valueAsInt(table.valueAtPosition(position, field));
}

std::string Text(const Table& table, int position, FieldIndex field) {
    return channeldb::valueAsText(table.valueAtPosition(position, field));
}

// Lives only while the listing is built: the satellite code leads from a service to its satellite
// and is not copied into the service.
struct TransponderRow {
    ListedTransponder fields;
    std::int32_t satelliteCode = 0;
};

}  // namespace

// Anything but 1 comes out as "V".
const char* PolarLetter(std::int32_t polar) { return polar == 1 ? "H" : "V"; }

std::string ServiceListing::favouriteNames(const ListedService& service) const {
    std::string names;
    for (std::size_t g = 0; g < kFavouriteGroups; ++g) {
        // A set bit whose slot has no group row adds neither a name nor a separator. SplitGroups
        // in order_like.cpp takes the same "; " apart again.
        if (!inGroup(service, g) || !groups[g]) continue;
        if (!names.empty()) names += "; ";
        names += *groups[g];
    }
    return names;
}

ServiceListing ListServices(const channeldb::TDM_7xx& db) {
    using namespace channeldb;
    ServiceListing listing;
    const Table& satellites = db.SatelliteTable;
    const Table& transponders = db.TrTable;
    const Table& services = db.ServiceTable;
    const Table& groups = db.GroupFavTable;

    listing.satellites.reserve(static_cast<std::size_t>(satellites.rowCount()));
    for (int p = 1; p <= satellites.rowCount(); ++p)
        listing.satellites.push_back(
            {Int(satellites, p, SatField::Code), Text(satellites, p, SatField::Name),
             channeldb::valueAsFloat(satellites.valueAtPosition(p, SatField::USALS))});
    // The map points into listing.satellites, and the services take over these pointers. The
    // vector has to be complete before this point, as growth could move its elements.
    std::unordered_map<std::int32_t, const ListedSatellite*> satelliteByCode;
    for (const ListedSatellite& satellite : listing.satellites)
        satelliteByCode.try_emplace(satellite.code, &satellite);
    // An unknown code gives null, and KeyOf then finds no key for the service.
    const auto satelliteOf = [&](std::int32_t code) -> const ListedSatellite* {
        const auto found = satelliteByCode.find(code);
        return found == satelliteByCode.end() ? nullptr : found->second;
    };

    // Where a code occurs twice, try_emplace keeps the first row, as it does for the satellites
    // above.
    std::unordered_map<std::int32_t, TransponderRow> transponderByCode;
    for (int p = 1; p <= transponders.rowCount(); ++p)
        transponderByCode.try_emplace(Int(transponders, p, TpField::Code),
                                      TransponderRow{{Int(transponders, p, TpField::Freq),
                                                      Int(transponders, p, TpField::Polar),
                                                      Int(transponders, p, TpField::Sr)},
                                                     Int(transponders, p, TpField::SatIdx)});

    for (int p = 1; p <= groups.rowCount(); ++p) {
        const std::int32_t code = Int(groups, p, GroupField::Code);
        // A code outside the slot range is passed over, as it would index past the array. Of two
        // rows with the same code the later one stays.
        if (code >= 0 && static_cast<std::size_t>(code) < kFavouriteGroups)
            listing.groups[static_cast<std::size_t>(code)] = Text(groups, p, GroupField::Name);
    }

    // One read of each service row; TV and radio gathered apart, then TV first.
    enum Read {
        // These values index the row that is read through `fields`, so both lists must keep the
        // same order: kTpIdx is 4, and SvcField::TpIdx is the fifth field.
        kTypCh,
        kCode,
        kN,
        kName,
        kTpIdx,
        kSatIdx,
        kSvcId,
        kPmt,
        kPcr,
        kVideo,
        kAudio,
        kCa,
        kFav
    };
    const std::vector<FieldIndex> fields{SvcField::TypCh,    SvcField::Code,     SvcField::N,
                                         SvcField::Name,     SvcField::TpIdx,    SvcField::SatIdx,
                                         SvcField::SvcId,    SvcField::PmtPid,   SvcField::PcrPid,
                                         SvcField::VideoPid, SvcField::AudioPid, SvcField::CaSystem,
                                         SvcField::FavIdx};
    std::vector<ListedService> radio;
    listing.services.reserve(static_cast<std::size_t>(services.rowCount()));
    for (int p = 1; p <= services.rowCount(); ++p) {
        const auto row = services.valuesAtPosition(p, fields);
        const auto number = [&row](Read read) { return channeldb::valueAsInt(row[read]); };
        ListedService service;
        service.position = p;
        service.code = number(kCode);
        service.n = number(kN);
        // TypCh 1 is TV; a row with any other value is listed as radio.
        service.tv = number(kTypCh) == 1;
        service.name = channeldb::valueAsText(row[kName]);
        // The transponder's satellite goes before the service's own SatIdx, which is used only
        // when the transponder is not found. If the transponder exists but its satellite does not,
        // the pointer stays null.
        const auto transponder = transponderByCode.find(number(kTpIdx));
        if (transponder != transponderByCode.end()) {
            service.transponder = transponder->second.fields;
            service.satellite = satelliteOf(transponder->second.satelliteCode);
        } else {
            service.satellite = satelliteOf(number(kSatIdx));
        }
        service.svcId = number(kSvcId);
        service.pmtPid = number(kPmt);
        service.pcrPid = number(kPcr);
        service.videoPid = number(kVideo);
        service.audioPid = number(kAudio);
        service.caSystem = channeldb::valueAsText(row[kCa]);
        // The cast keeps the 32 bits as they are, so a negative number simply means that bit 31 is
        // set.
        service.favIdx = static_cast<std::uint32_t>(number(kFav));
        (service.tv ? listing.services : radio).push_back(std::move(service));
    }
    // Rows TV, radio, TV come out with positions 1, 3, 2. An index into this vector is therefore
    // not a row place; code that needs the place must use `position`, as PlanOrderLike does.
    std::move(radio.begin(), radio.end(), std::back_inserter(listing.services));
    return listing;
}

}  // namespace zalvon::exchange
