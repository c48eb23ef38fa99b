#pragma once

#include <array>
#include <string_view>

namespace zalvon::cli {

// The names of the six data tables in `rirtool dump` and in edit scripts, in the order of
// TDM_7xx::dataTables().
inline constexpr std::array<std::string_view, 6> kTableKeys{
    "satellites", "lnbs", "transponders", "services", "fav_groups", "favourites"};

}  // namespace zalvon::cli
