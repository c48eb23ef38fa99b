/*
 * Reads one satellite and its transponders from line-based text in a single pass. The current
 * section decides what a key=value line means: one section fills in the satellite's position and
 * name, the other hands transponder lines to AddListTransponder. A transponder line that does not
 * parse is noted as skipped and reading goes on, while a bad or missing position refuses the whole
 * text.
 */
#include "exchange/satellite_ini.h"

#include <charconv>
#include <optional>

namespace zalvon::exchange {
namespace {

// Position codes run from 0000 to 3600 tenths of a degree east; above 1800 they are west.
constexpr std::int32_t kMaxPositionCode = 3600;
constexpr std::int32_t kWestAbove = 1800;
// freq, pol, sr, fec, then system and modulation when given.
constexpr std::size_t kLeastFields = 4;
constexpr std::size_t kMostFields = 6;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    // This search cannot fail, since the one above has already found a character to keep.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<std::int64_t> Number(std::string_view text) {
    std::int64_t value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t end = text.find_first_of(",;");
        // Empty fields are kept so that later ones hold their index: "a,,b" gives three fields,
        // and a trailing separator adds an empty last one.
        fields.push_back(Trimmed(text.substr(0, end)));
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

enum class Section { Other, SatType, Dvb };

Section SectionNamed(std::string_view header) {
    // The match is exact, case included. Any other header leads to Other, whose lines are passed
    // over until the next known section.
    if (header == "[SATTYPE]") return Section::SatType;
    if (header == "[DVB]") return Section::Dvb;
    return Section::Other;
}

// N=freq,pol,sr,fec[,system[,modulation]]
void ReadTransponder(std::string_view value, int line, TransponderList& list,
                     ListSatellite& satellite) {
    const std::vector<std::string_view> fields = Fields(value);
    // A line with too few fields gets no numbers, so the test below stops at !freq before it
    // touches fields[1].
    const auto freq = fields.size() >= kLeastFields ? Number(fields[0]) : std::nullopt;
    const auto sr = fields.size() >= kLeastFields ? Number(fields[2]) : std::nullopt;
    if (!freq || !sr || fields.size() > kMostFields || fields[1].size() != 1) {
        list.skipped.push_back(AtLine(
            line, channeldb::MarkedText(ZALVON_TR_NOOP("CoreText", "the line does not parse"))));
        return;
    }
    // The fields after the symbol rate count towards the limits above, but their contents are not
    // read.
    AddListTransponder(list, satellite, *freq, *sr, fields[1][0], line);
}

}  // namespace

ListReadResult ReadSatelliteIni(std::string_view text) {
    // With the mark in front, a header on the first line would not begin with '[' and its section
    // would be missed.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    TransponderList list;
    ListSatellite satellite;
    std::optional<int> positionLine;
    bool anySection = false;
    Section section = Section::Other;
    int line = 0;
    while (!text.empty()) {
        // Counted before blank lines and comments are dropped, so messages carry the line number
        // of the text as given.
        ++line;
        const std::size_t end = text.find('\n');
        const std::string_view raw = Trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (raw.empty() || raw.front() == ';') continue;
        if (raw.front() == '[') {
            section = SectionNamed(raw);
            anySection = anySection || section != Section::Other;
            continue;
        }
        const std::size_t equals = raw.find('=');
        // A line without '=' or with a key that is not a number has no key. In [SATTYPE] it is
        // ignored, in [DVB] it is reported as skipped.
        const auto key = equals == std::string_view::npos ? std::nullopt
                                                          : Number(Trimmed(raw.substr(0, equals)));
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : Trimmed(raw.substr(equals + 1));
        if (section == Section::SatType) {
            if (key == 1) {
                const auto code = Number(value);
                // The length test demands the leading zeros, as in "0192". The sign needs its own
                // test because "-192" has four characters as well.
                if (value.size() != 4 || !code || *code < 0 || *code > kMaxPositionCode)
                    return ListRefused{AtLine(
                        line, channeldb::Filled(ZALVON_TR_NOOP("CoreText",
                                                               "position code \"%1\" is not four "
                                                               "digits from 0000 to 3600"),
                                                {std::string(value)}))};
                // 0192 stays 192, which is 19.2 east; 3550 becomes 3550 - 3600 = -50, which is 5.0
                // west. Exactly 1800 stays positive. A second 1= line replaces the first.
                satellite.positionTenths = static_cast<std::int32_t>(
                    *code > kWestAbove ? *code - kMaxPositionCode : *code);
                satellite.line = line;
                positionLine = line;
            } else if (key == 2) {
                satellite.name = std::string(value);
            }
        } else if (section == Section::Dvb) {
            if (!key || *key < 0) {
                list.skipped.push_back(AtLine(line, channeldb::MarkedText(ZALVON_TR_NOOP(
                                                        "CoreText", "the line does not parse"))));
            } else if (*key > 0) {
                ReadTransponder(value, line, list, satellite);
            }
        }
    }
    // Comes before the position check, as unrelated text would otherwise be refused for a missing
    // position.
    if (!anySection)
        return ListRefused{
            AtLine(1, channeldb::MarkedText(ZALVON_TR_NOOP(
                          "CoreText", "neither satellites.xml nor a satellite .ini")))};
    if (!positionLine)
        return ListRefused{AtLine(1, channeldb::MarkedText(ZALVON_TR_NOOP(
                                         "CoreText", "[SATTYPE] gives no position (1=)")))};
    list.satellites.push_back(std::move(satellite));
    return list;
}

}  // namespace zalvon::exchange
