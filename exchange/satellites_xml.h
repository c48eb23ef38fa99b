#pragma once

// Enigma2's satellites.xml: <satellites> holding <sat name= position=> (tenths of a degree,
// west negative) holding <transponder frequency= (kHz) symbol_rate= (symbols/s) polarization=
// (0 H, 1 V, 2 L, 3 R)/>; other attributes are ignored. Read with pugixml, which expands no
// entity of a document type; a document type that declares entities is refused all the same.

#include <string_view>

#include "exchange/transponder_list.h"

namespace zalvon::exchange {

ListReadResult ReadSatellitesXml(std::string_view text);

}  // namespace zalvon::exchange
