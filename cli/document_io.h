#pragma once

// Opening and saving the editor's Document from the command line: whatever ends the work
// becomes one line on stderr naming the file.

#include <functional>
#include <string>

#include "editor/document.h"

namespace zalvon::cli {

// False when the file is refused or an error ends the load; the reason is on stderr.
// `result`, when given, receives the load's result.
bool OpenOrReport(editor::Document& document, const std::string& path,
                  settingsfile::LoadResult* result = nullptr);
// Saves under `path` as Save As does; false with the reason on stderr when it fails.
bool SaveAsOrReport(editor::Document& document, const std::string& path);

// The name of the file without its folder (the page's header, a merge's step name).
std::string FileNameOf(const std::string& path);

// "rirtool: FILE: why" on stderr.
void ReportFailure(const std::string& file, const std::string& why);
// Runs one piece of work on `file`; false when an error ends it, the error on stderr as
// ReportFailure words it.
bool AttemptOrReport(const std::string& file, const std::function<void()>& work);

}  // namespace zalvon::cli
