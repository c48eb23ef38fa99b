/*
 * Turns an XML satellite list into a TransponderList. The text is parsed as a whole and refused if
 * the parse fails, an entity is declared or the root is wrong; then the satellites are walked in
 * document order. A bad satellite position refuses the list, while a transponder with unreadable
 * numbers is only noted as skipped. LineIndex supplies the line numbers for messages, because the
 * parser reports byte offsets.
 */
#include "exchange/satellites_xml.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <pugixml.hpp>

#include "text/cp1251.h"

namespace zalvon::exchange {
namespace {

// Positions run from 180.0W to 180.0E.
constexpr std::int64_t kMaxPositionTenths = 1800;
// Indexed by the value of the polarization attribute, so the order matters.
constexpr char kPolarisations[] = {'H', 'V', 'L', 'R'};

// Line numbers of byte offsets into the text.
class LineIndex {
public:
    // Newline offsets are gathered in ascending order, which the binary search in lineOf relies
    // on.
    explicit LineIndex(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') ends_.push_back(i);
    }
    int lineOf(std::ptrdiff_t offset) const {
        const auto before =
            std::lower_bound(ends_.begin(), ends_.end(),
                             static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
        return static_cast<int>(before - ends_.begin()) + 1;
    }

private:
    std::vector<std::size_t> ends_;
};

std::optional<std::int64_t> Number(const pugi::xml_attribute& attribute) {
    if (!attribute) return std::nullopt;
    const char* text = attribute.value();
    const char* end = text + std::strlen(text);
    std::int64_t value = 0;
    const auto [ptr, error] = std::from_chars(text, end, value);
    // A fraction or trailing text leaves `ptr` short of the end, so "19.2" is not a number here.
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A document type may declare entities; the parser expands none, but a file that tries is
// not a list anyone published.
bool DeclaresEntities(const pugi::xml_document& document) {
    // A document type is a child of the document itself, beside the root element, so only the top
    // level needs a look.
    for (const pugi::xml_node node : document.children())
        if (node.type() == pugi::node_doctype && std::strstr(node.value(), "ENTITY")) return true;
    return false;
}

void ReadTransponder(const pugi::xml_node& node, int line, TransponderList& list,
                     ListSatellite& satellite) {
    const auto freq = Number(node.attribute("frequency"));
    const auto sr = Number(node.attribute("symbol_rate"));
    const auto polarization = Number(node.attribute("polarization"));
    if (!freq || !sr || !polarization) {
        list.skipped.push_back(
            AtLine(line, channeldb::MarkedText(ZALVON_TR_NOOP(
                             "CoreText",
                             "the transponder does not parse (frequency, symbol_rate or "
                             "polarization missing or not a whole number)"))));
        return;
    }
    // 2 gives 'L'. A whole number outside 0 to 3 is not rejected here but passed on to
    // AddListTransponder as '?'. The range test also keeps the array index valid.
    const char polarisation = *polarization >= 0 && *polarization < 4
                                  ? kPolarisations[static_cast<std::size_t>(*polarization)]
                                  : '?';
    AddListTransponder(list, satellite, RoundedThousandths(*freq), RoundedThousandths(*sr),
                       polarisation, line);
}

}  // namespace

ListReadResult ReadSatellitesXml(std::string_view text) {
    const LineIndex lines(text);
    pugi::xml_document document;
    // parse_default leaves out the document type. Without parse_doctype there would be no such
    // node, and DeclaresEntities would find nothing.
    const pugi::xml_parse_result parsed = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!parsed)
        return ListRefused{
            AtLine(lines.lineOf(parsed.offset),
                   channeldb::Filled(ZALVON_TR_NOOP("CoreText", "the XML does not parse: %1"),
                                     {parsed.description()}))};
    if (DeclaresEntities(document))
        return ListRefused{AtLine(1, channeldb::MarkedText(ZALVON_TR_NOOP(
                                         "CoreText", "the document type declares entities")))};
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "satellites") != 0)
        return ListRefused{AtLine(lines.lineOf(root.offset_debug()),
                                  channeldb::MarkedText(ZALVON_TR_NOOP(
                                      "CoreText", "the root element is not <satellites>")))};

    TransponderList list;
    for (const pugi::xml_node sat : root.children("sat")) {
        const int line = lines.lineOf(sat.offset_debug());
        const auto position = Number(sat.attribute("position"));
        // The presence test has to come first, as the comparisons read through the optional.
        if (!position || *position < -kMaxPositionTenths || *position > kMaxPositionTenths)
            return ListRefused{
                AtLine(line, channeldb::Filled(ZALVON_TR_NOOP("CoreText",
                                                              "position \"%1\" is not tenths "
                                                              "of a degree from -1800 to 1800"),
                                               {sat.attribute("position").value()}))};
        // A missing name attribute reads as an empty string, so such a satellite is kept without a
        // name.
        ListSatellite satellite{static_cast<std::int32_t>(*position),
                                text::Utf8ToCp1251(sat.attribute("name").value()),
                                line,
                                {}};
        for (const pugi::xml_node node : sat.children("transponder"))
            ReadTransponder(node, lines.lineOf(node.offset_debug()), list, satellite);
        // Moved into the list only after its transponders are read, since ReadTransponder works on
        // this object by reference. A satellite without transponders is kept too.
        list.satellites.push_back(std::move(satellite));
    }
    return list;
}

}  // namespace zalvon::exchange
