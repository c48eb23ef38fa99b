#pragma once

// The reference "Order like…" orders the services by, read from a file. The file's name says
// what it is: a name ending in ".csv", in any case, is a CSV export (UTF-8, with or without its
// byte-order mark); any other file is a settings file, whose services are listed as the
// exports list them. The path is UTF-8.

#include <optional>
#include <string>

#include "channeldb/marked_text.h"
#include "exchange/order_like.h"

namespace zalvon::exchange {

enum class ReferenceKind { Csv, SettingsFile };

struct ReferenceFile {
    ReferenceKind kind = ReferenceKind::SettingsFile;
    std::optional<Reference> reference;
    // Why there is no reference: the settings file's refusal, or the columns the CSV lacks.
    channeldb::MarkedText refusal;
};

// Throws std::system_error (the path and the system's text) when the file cannot be opened,
// and what a load throws for a damaged settings file (zlib's "error", channeldb::TableError).
ReferenceFile ReadReferenceFile(const std::string& path);

}  // namespace zalvon::exchange
