/*
 * Passes the raw text of a transponder list to the reader of its format and holds the rules that a
 * single transponder must meet. ReadTransponderList checks the size limits first, so neither
 * reader is handed a text beyond them. AddListTransponder turns one entry's values into a
 * transponder or a reason in `skipped`: a bad entry there costs only itself, while a broken limit
 * refuses the whole file.
 */
#include "exchange/transponder_list.h"

#include "exchange/satellite_ini.h"
#include "exchange/satellites_xml.h"

namespace zalvon::exchange {
namespace {

// What the record's 16-bit fields hold; 0 is no frequency (the receiver skips such a
// transponder) and no symbol rate.
constexpr std::int64_t kMaxRecordValue = 65535;
// Frequencies above this are in kHz (blind-scan lists give 11943815).
constexpr std::int64_t kKhzAbove = 1'000'000;

}  // namespace

// Half is added to the magnitude before the division drops the remainder, so halves go away from
// zero: 1500 gives 2 and -1500 gives -2.
std::int64_t RoundedThousandths(std::int64_t value) {
    return value >= 0 ? (value + 500) / 1000 : -((500 - value) / 1000);
}

channeldb::MarkedText AtLine(int line, channeldb::MarkedText why) {
    return channeldb::MarkedText(
        ZALVON_TR_NOOP("CoreText", "line %1: %2"),
        {channeldb::MarkedText::Plain(std::to_string(line)), std::move(why)});
}

// Lengths are in bytes without the '\n', and a line of exactly the limit passes. Lines are checked
// before the total, so a text that breaks both limits gets a line number; 0 can stand for the
// whole text because lines count from 1.
std::optional<int> OverlongLine(std::string_view text) {
    int line = 1;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop - start > kMaxListLineBytes) return line;
        if (end == std::string_view::npos) break;
        start = end + 1;
        ++line;
    }
    if (text.size() > kMaxListBytes) return 0;
    return std::nullopt;
}

ListReadResult ReadTransponderList(std::string_view text) {
    if (const auto line = OverlongLine(text)) {
        if (*line == 0)
            return ListRefused{
                channeldb::Filled(ZALVON_TR_NOOP("CoreText", "the file is larger than %1 MB"),
                                  {std::to_string(kMaxListBytes >> 20)})};
        return ListRefused{AtLine(
            *line, channeldb::Filled(ZALVON_TR_NOOP("CoreText", "the line is longer than %1 KB"),
                                     {std::to_string(kMaxListLineBytes >> 10)}))};
    }
    std::string_view body = text;
    // `body` serves only to choose the format; the reader gets `text` whole, byte-order mark
    // included. An empty or blank text goes to the .ini reader.
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    const std::size_t first = body.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && body[first] == '<') return ReadSatellitesXml(text);
    return ReadSatelliteIni(text);
}

void AddListTransponder(TransponderList& list, ListSatellite& satellite, std::int64_t freq,
                        std::int64_t sr, char polarisation, int line) {
    // Must come before the range check, which is in MHz: 11943815 becomes 11944 and passes.
    if (freq > kKhzAbove) freq = RoundedThousandths(freq);
    if (freq < 1 || freq > kMaxRecordValue) {
        list.skipped.push_back(
            AtLine(line, channeldb::Filled(ZALVON_TR_NOOP("CoreText",
                                                          "frequency %1 MHz is out of the "
                                                          "field's range 1-65535"),
                                           {std::to_string(freq)})));
        return;
    }
    if (sr < 1 || sr > kMaxRecordValue) {
        list.skipped.push_back(
            AtLine(line, channeldb::Filled(ZALVON_TR_NOOP("CoreText",
                                                          "symbol rate %1 kS/s is out of the "
                                                          "field's range 1-65535"),
                                           {std::to_string(sr)})));
        return;
    }
    std::int32_t polar = 0;
    switch (polarisation) {
        case 'H':
            polar = 1;
            break;
        case 'V':
            polar = 0;
            break;
        case 'L':
            polar = 1;
            // Reached only after frequency and symbol rate have passed, so entries skipped for
            // those are not counted as circular.
            ++list.circular;
            break;
        case 'R':
            polar = 0;
            ++list.circular;
            break;
        default:
            list.skipped.push_back(AtLine(
                line, channeldb::MarkedText(ZALVON_TR_NOOP("CoreText", "unknown polarisation"))));
            return;
    }
    satellite.transponders.push_back(
        {static_cast<std::int32_t>(freq), static_cast<std::int32_t>(sr), polar, line});
}

}  // namespace zalvon::exchange
