#pragma once

// Values kept by a `Code` or a record index: a plain array for the numbers drawn 0, 1, 2 …,
// and a map for numbers far beyond any the receiver draws (from a damaged file or a dump), so
// that no number decides how much memory is taken. A number never put reads as the empty
// value.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zalvon::channeldb {

template <typename T>
class CodeKeyedValues {
public:
    // Numbers below this live in the array: a few MiB at most, however far a number goes.
    static constexpr std::size_t kArrayLimit = std::size_t{1} << 16;

    const T& at(std::size_t index) const {
        static const T kNever{};
        if (index < array_.size()) return array_[index];
        const auto far = far_.find(index);
        return far == far_.end() ? kNever : far->second;
    }
    void put(std::size_t index, T value) {
        if (index >= kArrayLimit) {
            // An empty value is no entry, as for a number never put.
            if (value == T{})
                far_.erase(index);
            else
                far_[index] = std::move(value);
            return;
        }
        if (index >= array_.size()) array_.resize(index + 1);
        array_[index] = std::move(value);
    }
    // The size the array has, and would have after putting `index`; far numbers count not.
    std::size_t arraySize() const { return array_.size(); }
    std::size_t arraySizeWith(std::size_t index) const {
        return index < kArrayLimit && index >= array_.size() ? index + 1 : array_.size();
    }
    void resizeArray(std::size_t size) { array_.resize(size); }

private:
    std::vector<T> array_;
    std::unordered_map<std::size_t, T> far_;
};

}  // namespace zalvon::channeldb
