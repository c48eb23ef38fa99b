#include "settingsfile/rir.h"

#include <algorithm>
#include <new>

#include "settingsfile/chunk_container.h"
#include "settingsfile/file_io.h"

namespace zalvon::settingsfile {

namespace {

std::string RefusalReason(RirResult result) {
    switch (result) {
        case kRirOk:
            break;
        case kRirNoMemory:
            return "the file is too large to read";
        case kRirShortRead:
            return "the file could not be read whole";
        case kRirNotSettings:
            return "not a settings file";
    }
    return {};
}

}  // namespace

CRir::CRir(channeldb::TDM_7xx& db) : db_(db) {}

CRir::~CRir() = default;

void CRir::Reset() {
    ServiceNamePool.clear();
    TpNamePool.clear();
    FavCounters.fill(0);
}

LoadResult CRir::LoadFile(const std::string& path) {
    const FileImage file = ReadWholeFile(*this, path);
    if (file.result != kRirOk) return {file.result, RefusalReason(file.result)};
    FileName = path;
    ReadImage(*this, file.bytes);
    return {};
}

int CRir::LoadImage(std::span<const std::uint8_t> image) {
    const RirResult result = CheckImage(image);
    if (result == kRirOk) ReadImage(*this, image);
    return result;
}

int CRir::SaveFile(const std::string& path) {
    std::vector<std::uint8_t> image;
    try {
        image.resize(kWriteImageSize);
    } catch (const std::bad_alloc&) {
        return kRirNoMemory;
    }
    const std::uint64_t contentLength = WriteImage(*this, image);
    // The file keeps the length of the file last read, but never loses content to it; past
    // the image it is padded with zeros.
    const std::uint64_t fileLength = std::max<std::uint64_t>(LoadedSize, contentLength);
    const std::uint64_t fromImage = std::min<std::uint64_t>(fileLength, image.size());
    WriteFileAtomically(path, std::span(image).first(static_cast<std::size_t>(fromImage)),
                        fileLength - fromImage);
    return kRirOk;
}

}  // namespace zalvon::settingsfile
