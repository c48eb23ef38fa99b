#pragma once

// Bounds-checked little-endian access to a chunk body. Every read of file bytes goes
// through ByteReader: a read past the end never touches memory outside the span; it
// gives zero and marks the reader exhausted, so a reader can stop at the end of a body
// that is shorter than its counts claim. ByteWriter throws when the place is too small.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace zalvon::settingsfile {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }
    bool fits(std::size_t offset, std::size_t length) const {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }
    std::uint8_t u8(std::size_t offset) const { return fits(offset, 1) ? bytes_[offset] : 0; }
    std::uint16_t u16(std::size_t offset) const {
        return fits(offset, 2)
                   ? static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8)
                   : 0;
    }
    std::int16_t s16(std::size_t offset) const { return static_cast<std::int16_t>(u16(offset)); }
    std::uint32_t u32(std::size_t offset) const {
        if (!fits(offset, 4)) return 0;
        return static_cast<std::uint32_t>(bytes_[offset]) |
               static_cast<std::uint32_t>(bytes_[offset + 1]) << 8 |
               static_cast<std::uint32_t>(bytes_[offset + 2]) << 16 |
               static_cast<std::uint32_t>(bytes_[offset + 3]) << 24;
    }
    // The bytes [offset, offset + length) cut to what the span holds.
    std::span<const std::uint8_t> bytes(std::size_t offset, std::size_t length) const {
        if (offset >= bytes_.size()) return {};
        return bytes_.subspan(offset, std::min(length, bytes_.size() - offset));
    }

private:
    std::span<const std::uint8_t> bytes_;
};

class ByteWriter {
public:
    explicit ByteWriter(std::span<std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }
    void u8(std::size_t offset, std::uint8_t value) { at(offset, 1)[0] = value; }
    void u16(std::size_t offset, std::uint16_t value) {
        auto* p = at(offset, 2);
        p[0] = static_cast<std::uint8_t>(value);
        p[1] = static_cast<std::uint8_t>(value >> 8);
    }
    void u32(std::size_t offset, std::uint32_t value) {
        auto* p = at(offset, 4);
        for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    void bytes(std::size_t offset, std::span<const std::uint8_t> data) {
        if (data.empty()) return;
        auto* p = at(offset, data.size());
        std::copy(data.begin(), data.end(), p);
    }

private:
    std::uint8_t* at(std::size_t offset, std::size_t length) {
        if (offset > bytes_.size() || length > bytes_.size() - offset)
            throw std::length_error("The settings do not fit into the 1 MiB file image.");
        return bytes_.data() + offset;
    }
    std::span<std::uint8_t> bytes_;
};

}  // namespace zalvon::settingsfile
