#pragma once

#include <array>
#include <string_view>

namespace zalvon::cli {

// The names of the six data tables in `rirtool dump` and in edit scripts, in the order of
// TDM_7xx::dataTables().
inline constexpr std::array<std::string_view, 6> kTableKeys{
    "satellites", "lnbs", "transponders", "services", "fav_groups", "favourites"};

// The rest of `rirtool dump`: the size of the file read, and the favourite group block and the
// two kept chunks as hex.
inline constexpr std::string_view kSizeKey = "size";
inline constexpr std::array<std::string_view, 3> kBlockKeys{"fav_group_block", "kept_block",
                                                            "kept_records"};

}  // namespace zalvon::cli
