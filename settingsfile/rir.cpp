/*
 * Carries a settings file into the tables and back through one complete image in memory. A load
 * refuses a bad file or image before ReadImage sees it, and RefusalReason turns the result code
 * into text for the user. A save builds the image first and touches the file only after that
 * succeeds, with LoadedSize setting the shortest length it may write.
 */
#include "settingsfile/rir.h"

#include <algorithm>
#include <new>
#include <string>

#include "settingsfile/chunk_container.h"
#include "settingsfile/file_io.h"

namespace zalvon::settingsfile {

namespace {

channeldb::MarkedText RefusalReason(RirResult result, std::uint32_t fileLength) {
    using channeldb::MarkedText;
    switch (result) {
        case kRirOk:
            break;
        case kRirNoMemory:
            return MarkedText(
                ZALVON_TR_NOOP("CoreText", "the file is too large to be a settings file"));
        case kRirShortRead:
            return MarkedText(ZALVON_TR_NOOP("CoreText", "the file could not be read whole"));
        // This code stands for two refusals; the length tells a file that is too short from one
        // with a wrong tag.
        case kRirNotSettings:
            if (fileLength < kDirectoryBodyOffset)
                return channeldb::Filled(
                    ZALVON_TR_NOOP("CoreText",
                                   "the file is too short to be a settings file (%1 bytes)"),
                    {std::to_string(fileLength)});
            return MarkedText(ZALVON_TR_NOOP(
                "CoreText", "the file has the wrong directory tag: it is not a settings file"));
    }
    return {};
}

}  // namespace

CRir::CRir(channeldb::TDM_7xx& db) : db_(db) {}

CRir::~CRir() = default;

// FileName, LoadedSize, FavGroupBlock and the stores keep their values.
void CRir::Reset() {
    ServiceNamePool.clear();
    TpNamePool.clear();
    FavCounters.fill(0);
}

LoadResult CRir::LoadFile(const std::string& path) {
    const FileImage file = ReadWholeFile(*this, path);
    if (file.result != kRirOk) return {file.result, RefusalReason(file.result, LoadedSize), {}};
    LoadResult loaded{kRirOk, {}, ReadImage(*this, file.bytes)};
    FileName = path;
    return loaded;
}

LoadResult CRir::LoadImage(std::span<const std::uint8_t> image) {
    const RirResult result = CheckImage(image);
    if (result != kRirOk) return {result, RefusalReason(result, image.size()), {}};
    return {kRirOk, {}, ReadImage(*this, image)};
}

int CRir::SaveFile(const std::string& path) {
    std::vector<std::uint8_t> image;
    // Only this allocation becomes a result code; exceptions from WriteImage and the file write
    // reach the caller.
    try {
        image.resize(kWriteImageSize);
    } catch (const std::bad_alloc&) {
        return kRirNoMemory;
    }
    const std::uint64_t contentLength = WriteImage(*this, image);
    // The file keeps the length of the file last read, but never loses content to it; past
    // the image it is padded with zeros.
    const std::uint64_t fileLength = std::max<std::uint64_t>(LoadedSize, contentLength);
    // With a 1 MiB image, a loaded file of 1,572,864 bytes and less content than that, 1,048,576
    // bytes come from the image and 524,288 zeros follow.
    const std::uint64_t fromImage = std::min<std::uint64_t>(fileLength, image.size());
    WriteFileAtomically(path, std::span(image).first(static_cast<std::size_t>(fromImage)),
                        fileLength - fromImage);
    return kRirOk;
}

}  // namespace zalvon::settingsfile
