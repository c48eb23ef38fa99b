#pragma once

// A published transponder list (Enigma2's satellites.xml or a satellite's .ini) read into what
// the settings file keeps: positions in tenths of a degree, `Freq` in MHz, `Sr` in kS/s and a
// linear `Polar`. Entries that cannot go into the file are skipped with a reason; a file that
// is damaged or hostile is refused whole, with the place named.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "channeldb/marked_text.h"

namespace zalvon::exchange {

struct ListTransponder {
    std::int32_t freq = 0;   // MHz
    std::int32_t sr = 0;     // kS/s
    std::int32_t polar = 0;  // 0 V, 1 H
    int line = 0;            // where the list gives it
};

struct ListSatellite {
    std::int32_t positionTenths = 0;  // east positive, west negative
    std::string name;                 // Windows-1251
    int line = 0;
    std::vector<ListTransponder> transponders;
};

struct TransponderList {
    std::vector<ListSatellite> satellites;
    int circular = 0;  // L kept as H, R as V: the record holds only linear
    std::vector<channeldb::MarkedText> skipped;  // one reason per entry passed over, with its line
};

// Why a list file was refused: what and where ("line 3: ...").
struct ListRefused {
    channeldb::MarkedText why;
};

using ListReadResult = std::variant<TransponderList, ListRefused>;

// Files beyond these are not transponder lists: the largest published satellites.xml is a few
// megabytes, and no line of one runs past a few hundred bytes.
inline constexpr std::size_t kMaxListBytes = 16u << 20;
inline constexpr std::size_t kMaxListLineBytes = 64u << 10;

// The first line longer than kMaxListLineBytes (1-based); else line 0 for a text larger than
// kMaxListBytes; else none.
std::optional<int> OverlongLine(std::string_view text);

// Reads either format: XML when the text opens with '<' (after a byte-order mark and blanks),
// otherwise the .ini.
ListReadResult ReadTransponderList(std::string_view text);

// Builds a transponder of the file from a list's values and adds it to `satellite`, or adds
// to `list.skipped` why it cannot be kept. `freq` in MHz or kHz (above 1,000,000), `sr` in
// kS/s, `polarisation` one of H V L R.
void AddListTransponder(TransponderList& list, ListSatellite& satellite, std::int64_t freq,
                        std::int64_t sr, char polarisation, int line);

// kHz to MHz, symbols/s to kS/s: halves round up.
std::int64_t RoundedThousandths(std::int64_t value);

// "line N: " before `why`.
channeldb::MarkedText AtLine(int line, channeldb::MarkedText why);

}  // namespace zalvon::exchange
