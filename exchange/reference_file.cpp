/*
 * Picks a reader by the file's name and hands back either a reference or the reason there is none.
 * Both readers fill the same structure, so a caller of ReadReferenceFile need not care which one
 * ran.
 */
#include "exchange/reference_file.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>
#include <string_view>

#include "channeldb/channel_tables.h"
#include "exchange/csv_export.h"
#include "exchange/service_listing.h"
#include "settingsfile/file_io.h"
#include "settingsfile/rir.h"
#include "text/cp1251.h"

namespace zalvon::exchange {
namespace {

bool IsCsvName(std::string_view path) {
    constexpr std::string_view kEnding = ".csv";
    // The size check has to come first, as the subtraction would wrap for a path shorter than the
    // ending.
    return path.size() >= kEnding.size() &&
           std::ranges::equal(path.substr(path.size() - kEnding.size()), kEnding,
                              [](unsigned char c, char lower) { return std::tolower(c) == lower; });
}

ReferenceFile FromCsv(const std::string& path) {
    settingsfile::InputFile file(path);
    std::string csv(static_cast<std::size_t>(file.length()), '\0');
    // The count that readAll returns becomes the length, so no zero bytes trail the text if fewer
    // came than length() announced.
    csv.resize(file.readAll(std::span(reinterpret_cast<std::uint8_t*>(csv.data()), csv.size())));
    // A mark left in place would stick to the first header title, and that column would not be
    // found.
    if (csv.starts_with(kUtf8ByteOrderMark)) csv.erase(0, kUtf8ByteOrderMark.size());
    ReferenceFile read{ReferenceKind::Csv, std::nullopt, {}};
    read.reference = ReferenceFromCsv(text::Utf8ToCp1251(csv), read.refusal);
    return read;
}

ReferenceFile FromSettingsFile(const std::string& path) {
    channeldb::TDM_7xx db;
    settingsfile::CRir rir(db);
    const settingsfile::LoadResult loaded = rir.LoadFile(path);
    if (!loaded.accepted()) return {ReferenceKind::SettingsFile, std::nullopt, loaded.reason};
    return {ReferenceKind::SettingsFile, ReferenceFromListing(ListServices(db)), {}};
}

}  // namespace

ReferenceFile ReadReferenceFile(const std::string& path) {
    return IsCsvName(path) ? FromCsv(path) : FromSettingsFile(path);
}

}  // namespace zalvon::exchange
