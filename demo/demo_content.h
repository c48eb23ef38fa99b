#pragma once

// Realistic channel lists made up on the spot, for `rirtool demo`, the round-trip tests and
// the benchmarks: satellites with their LNBs, transponders, TV and radio services with Latin
// and Cyrillic names, and favourite groups with members. Every row goes through the table
// facility, so the table rules run as they do in the editor.

#include "channeldb/channel_tables.h"
#include "settingsfile/rir.h"

namespace zalvon::demo {

struct DemoSize {
    int satellites = 0;
    int lnbs = 0;
    int transponders = 0;
    int services = 0;     // every fourth one is a radio service
    int memberships = 0;  // favourite memberships spread over the services, at most 16 each
};

// A receiver set up for a handful of satellites.
inline constexpr DemoSize kDemoSize{8, 8, 400, 1600, 800};
// The most the reader takes of satellites, LNBs and transponders, with a full service list.
inline constexpr DemoSize kLargeDemoSize{250, 67, 8000, 20000, 20000};

// Appends the content to the (emptied) tables: 16 favourite groups and the rows `size` asks
// for. Membership rows come from the services' favourite bits, numbered by `rir`'s counters
// as a load numbers them.
void FillDemoContent(channeldb::TDM_7xx& db, settingsfile::CRir& rir, const DemoSize& size);

}  // namespace zalvon::demo
