#pragma once

// Laying a published transponder list over the open list. Satellites match by position within
// 0.1 degree; a satellite of the list that the open list lacks is added only when asked. A
// transponder of a matched satellite matches the closest one with the same polarisation within
// 2 MHz and takes the list's `Sr`; the others are added; transponders the list no longer has
// are deleted (with their services) only when asked. Names, `OrgNetId` and `TsId` are kept.
// The plan is made against a const database; editor::Document::importTransponders lays it over
// the tables as one step.

#include <cstdint>
#include <string>
#include <vector>

#include "channeldb/channel_tables.h"
#include "exchange/transponder_list.h"

namespace zalvon::exchange {

struct ImportOptions {
    bool addSatellites = false;
    bool deleteMissing = false;
};

struct NewSatellite {
    std::string name;  // Windows-1251
    std::int32_t positionTenths = 0;
};

struct SrUpdate {
    std::int32_t transponderCode = 0;
    std::int32_t freq = 0;
    std::int32_t polar = 0;
    std::int32_t oldSr = 0;
    std::int32_t newSr = 0;
};

struct Deletion {
    std::int32_t transponderCode = 0;
    std::int32_t freq = 0;
    std::int32_t polar = 0;
};

struct NewTransponder {
    // The satellite's `Code`, or, when negative, -1 - its index in ImportPlan::newSatellites.
    std::int32_t satellite = 0;
    std::int32_t freq = 0;
    std::int32_t sr = 0;
    std::int32_t polar = 0;
};

struct ImportCounts {
    int satellitesMatched = 0;
    int satellitesAdded = 0;
    int satellitesNotInList = 0;  // the list's satellites the open list lacks, not added
    int transpondersAdded = 0;
    int transpondersUpdated = 0;
    int transpondersUnchanged = 0;
    int transpondersDeleted = 0;
    int servicesDeleted = 0;  // with the deleted transponders
};

struct ImportPlan {
    std::vector<NewSatellite> newSatellites;
    std::vector<SrUpdate> updates;
    std::vector<NewTransponder> additions;
    std::vector<Deletion> deletions;
    ImportCounts counts;
    int circular = 0;
    std::vector<channeldb::MarkedText> skipped;

    bool changesNothing() const {
        return newSatellites.empty() && updates.empty() && additions.empty() && deletions.empty();
    }
};

ImportPlan PlanTransponderImport(const channeldb::TDM_7xx& db, const TransponderList& list,
                                 const ImportOptions& options);

// The report, one line each: "Satellites: matched M, added A, not in the list U",
// "Transponders: added A, updated U, unchanged K, deleted D", then the circular polarisations
// kept as linear and the services deleted when there are any, and "Skipped: why" per entry.
std::vector<channeldb::MarkedText> ImportReport(const ImportPlan& plan);

// What the plan changes, one line each, for the preview: "Add satellite NAME at 5.0W",
// "Update 11758 H: Sr 22000 -> 27500", "Add 10714 H 22000", "Delete 12000 H".
std::vector<channeldb::MarkedText> ImportChanges(const ImportPlan& plan);

// A position as the lists name it: "19.2E", "5.0W".
std::string PositionName(std::int32_t tenths);

}  // namespace zalvon::exchange
