#include "settingsfile/zlib_codec.h"

#include <zlib.h>

#include <climits>
#include <stdexcept>

namespace zalvon::settingsfile {
namespace {

// zlib's own word for every failure; the window shows it as it is.
[[noreturn]] void ThrowZlibError() { throw std::runtime_error("error"); }

// Ends the inflate stream however the inflation ends.
class InflateStream {
public:
    InflateStream() {
        if (inflateInit(&stream) != Z_OK) ThrowZlibError();
    }
    ~InflateStream() { inflateEnd(&stream); }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    z_stream stream{};
};

}  // namespace

std::optional<std::vector<std::uint8_t>> InflateExact(std::span<const std::uint8_t> stream,
                                                      std::size_t declaredSize) {
    if (stream.size() > UINT_MAX || declaredSize > UINT_MAX) ThrowZlibError();
    // One byte more than declared tells a stream that needs more room from one that fits.
    std::vector<std::uint8_t> out(declaredSize + 1);
    InflateStream inflater;
    z_stream& z = inflater.stream;
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    // Z_BUF_ERROR here means the input ended before the stream did: a truncated stream.
    if (inflate(&z, Z_FINISH) != Z_STREAM_END) ThrowZlibError();
    if (z.total_out > declaredSize) ThrowZlibError();
    if (z.total_out < declaredSize || declaredSize == 0) return std::nullopt;
    out.pop_back();
    return out;
}

struct ChunkDeflater::State {
    z_stream stream{};
};

ChunkDeflater::ChunkDeflater() : state_(std::make_unique<State>()) {
    if (deflateInit(&state_->stream, Z_BEST_COMPRESSION) != Z_OK) ThrowZlibError();
}

ChunkDeflater::~ChunkDeflater() { deflateEnd(&state_->stream); }

std::span<const std::uint8_t> ChunkDeflater::deflate(std::span<const std::uint8_t> body) {
    z_stream& z = state_->stream;
    if (body.size() > UINT_MAX || deflateReset(&z) != Z_OK) ThrowZlibError();
    stream_.resize(deflateBound(&z, static_cast<uLong>(body.size())));
    z.next_in = const_cast<Bytef*>(body.data());
    z.avail_in = static_cast<uInt>(body.size());
    z.next_out = stream_.data();
    z.avail_out = static_cast<uInt>(stream_.size());
    if (::deflate(&z, Z_FINISH) != Z_STREAM_END) ThrowZlibError();
    return std::span(stream_).first(z.total_out);
}

}  // namespace zalvon::settingsfile
