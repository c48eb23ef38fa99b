#pragma once

// The per-satellite .ini of the satellite-list sites: [SATTYPE] with 1= a four-digit position
// code (tenths of a degree; above 1800 west, at 3600 minus the code) and 2= the name; [DVB]
// with 0= the count (ignored) and N=freq,pol,sr,fec[,system[,modulation]] (MHz, or kHz above
// 1,000,000; H V L R; kS/s), fields separated by ',' or ';'. Other sections ([UPDATE]) and
// lines starting with ';' are ignored. Text is taken as Windows-1251.

#include <string_view>

#include "exchange/transponder_list.h"

namespace zalvon::exchange {

ListReadResult ReadSatelliteIni(std::string_view text);

}  // namespace zalvon::exchange
