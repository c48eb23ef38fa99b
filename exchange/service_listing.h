#pragma once

// The services as the lists going out show them: TV first, then radio, each in table order,
// every service with its transponder, its satellite and its favourite groups looked up.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"

namespace zalvon::exchange {

inline constexpr std::size_t kFavouriteGroups = 16;

struct ListedSatellite {
    std::int32_t code = 0;
    std::string name;
    double usals = 0;
};

struct ListedTransponder {
    std::int32_t freq = 0;
    std::int32_t polar = 0;  // 0 V, 1 H
    std::int32_t sr = 0;
};

struct ListedService {
    int position = 0;  // 1-based place in the table's row order
    std::int32_t code = 0;
    std::int32_t n = 0;
    bool tv = false;
    std::string name;
    std::optional<ListedTransponder> transponder;
    // The transponder's satellite; the service's own when its transponder is missing.
    const ListedSatellite* satellite = nullptr;
    std::int32_t svcId = 0;
    std::int32_t pmtPid = 0;
    std::int32_t pcrPid = 0;
    std::int32_t videoPid = 0;
    std::int32_t audioPid = 0;
    std::string caSystem;
    std::uint32_t favIdx = 0;
};

struct ServiceListing {
    std::vector<ListedSatellite> satellites;  // in table order
    std::vector<ListedService> services;
    // The name of the group in each slot; none where no group row has that `Code`.
    std::array<std::optional<std::string>, kFavouriteGroups> groups;

    // The names of the service's groups in slot order, joined by "; ".
    std::string favouriteNames(const ListedService& service) const;
    bool inGroup(const ListedService& service, std::size_t group) const {
        return group < kFavouriteGroups && (service.favIdx >> group & 1u) != 0;
    }
};

// Every row of the tables, whatever a filter hides. The listing points into itself: move it,
// never copy it.
ServiceListing ListServices(const channeldb::TDM_7xx& db);

// Polarisation as the lists show it.
const char* PolarLetter(std::int32_t polar);

}  // namespace zalvon::exchange
