#pragma once

// The channel database and settings-file object of one rirtool run, opened and saved with
// the editor's own sequences. Failures are reported as one line on stderr naming the file.

#include <string>

#include "channeldb/channel_tables.h"
#include "settingsfile/rir.h"

namespace zalvon::cli {

// Notes the " Error" that a refused file shows in the editor.
class RefusalMessages : public settingsfile::RirMessages {
public:
    void showMessage(const std::string&) override { refused = true; }
    bool refused = false;
};

class ToolDocument {
public:
    // False when the file is refused or an error ends the load; the reason is on stderr.
    bool load(const std::string& path);
    // Saves under `path` as Save As does; false with the reason on stderr when it fails.
    bool saveAs(const std::string& path);

    channeldb::TDM_7xx db;
    RefusalMessages messages;
    settingsfile::CRir rir{db, messages};
};

// "rirtool: FILE: why" on stderr.
void ReportFailure(const std::string& file, const std::string& why);

}  // namespace zalvon::cli
