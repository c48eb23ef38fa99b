#pragma once

// One-shot zlib calls as the file format uses them: each chunk body is one zlib stream,
// deflated at level 9 and inflated into a buffer of its declared size.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace zalvon::settingsfile {

// Inflates one zlib stream into exactly `declaredSize` bytes. Throws std::runtime_error("error")
// when zlib finds the stream damaged or it needs more room than declared. Gives nothing when it
// inflates to fewer bytes than declared: the bytes short of the declared length would be
// undefined.
std::optional<std::vector<std::uint8_t>> InflateExact(std::span<const std::uint8_t> stream,
                                                      std::size_t declaredSize);

// Deflates chunk bodies at level 9 (default window, memory level and strategy), each into one
// zlib stream. One deflater serves every chunk of a save, so zlib's state is set up once.
class ChunkDeflater {
public:
    ChunkDeflater();  // throws std::runtime_error("error") when zlib fails
    ~ChunkDeflater();
    ChunkDeflater(const ChunkDeflater&) = delete;
    ChunkDeflater& operator=(const ChunkDeflater&) = delete;

    // The zlib stream of `body`; valid until the next call. Throws std::runtime_error("error").
    std::span<const std::uint8_t> deflate(std::span<const std::uint8_t> body);

private:
    struct State;
    std::unique_ptr<State> state_;
    std::vector<std::uint8_t> stream_;
};

}  // namespace zalvon::settingsfile
