/*
 * Turns failures of opening and saving into a false return and one line on stderr. Work that may
 * throw runs inside a shared wrapper, while a refused load or an unbuilt file comes back as a
 * result and is reported separately.
 */
#include "cli/document_io.h"

#include <exception>
#include <functional>
#include <iostream>
#include <system_error>

namespace zalvon::cli {

std::string FileNameOf(const std::string& path) {
    // Either slash separates folders: `a/b\c.x` gives `c.x`, and a path ending in a slash gives an
    // empty name.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ReportFailure(const std::string& file, const std::string& why) {
    std::cerr << "rirtool: " << file << ": " << why << '\n';
}

bool AttemptOrReport(const std::string& file, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const editor::SaveFailed& error) {
        ReportFailure(file, error.what());
    } catch (const std::system_error& error) {
        // The code's message alone leaves out the context that `what()` may put before it. This
        // handler must precede the one for `std::exception`, its base.
        ReportFailure(file, error.code().message());
    } catch (const std::exception& error) {
        // zlib's own word for a damaged stream is a bare "error".
        const std::string text = error.what();
        ReportFailure(file, text == "error" ? "a compressed chunk is damaged (zlib: error)" : text);
    }
    return false;
}

bool OpenOrReport(editor::Document& document, const std::string& path,
                  settingsfile::LoadResult* result) {
    settingsfile::LoadResult loaded;
    const bool read = AttemptOrReport(path, [&] { loaded = document.open(path); });
    // Copied before either failure return, so the caller also gets the result of a refused load,
    // or a default one after an exception.
    if (result) *result = loaded;
    if (!read) return false;
    if (!loaded.accepted()) {
        ReportFailure(path, "refused: " + loaded.reason.English());
        return false;
    }
    return true;
}

bool SaveAsOrReport(editor::Document& document, const std::string& path) {
    bool written = false;
    if (!AttemptOrReport(path, [&] { written = document.saveAs(path); })) return false;
    if (!written) ReportFailure(path, "not enough memory to build the file");
    return written;
}

}  // namespace zalvon::cli
