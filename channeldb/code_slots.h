#pragma once

// A side table indexed by a `Code`. A `Code` never written (negative, or from a damaged
// file) reads as the empty value; a write beyond the last slot grows the table, so a row
// added late in a long session still shows its name or frequency. The receiver's own tables
// hold 1250 satellite names and 9000 frequencies; these start empty and grow as written, a
// far `Code` taking no more room than a near one (code_keyed_values.h).
// Each write is recorded in the change journal when one is attached.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "channeldb/change_journal.h"
#include "channeldb/code_keyed_values.h"

namespace zalvon::channeldb {

template <typename T>
class CodeSlots : public JournalTarget {
public:
    CodeSlots() = default;
    ~CodeSlots() override { setJournal(nullptr); }
    CodeSlots(const CodeSlots&) = delete;
    CodeSlots& operator=(const CodeSlots&) = delete;

    const T& at(std::int64_t code) const {
        static const T kNever{};
        return code < 0 ? kNever : slots_.at(static_cast<std::size_t>(code));
    }
    void set(std::int64_t code, T value) {
        if (code < 0 || code > UINT32_MAX) return;
        const auto index = static_cast<std::size_t>(code);
        if (journal_ && journal_->recording()) record(index, value);
        slots_.put(index, std::move(value));
    }
    // The slots of the array; far codes are not counted.
    std::size_t size() const { return slots_.arraySize(); }

    void setJournal(ChangeJournal* journal) {
        if (journal_ == journal) return;
        if (journal_) journal_->detach(*this);
        journal_ = journal;
        if (journal_) journal_->attach(*this);
    }

    bool canReplay(std::span<const JournalRecord* const>, const std::byte*, bool) const override {
        return true;
    }
    void replay(const JournalRecord& record, const std::byte* data, bool undoing) override {
        Header header;
        std::memcpy(&header, data, sizeof header);
        const std::byte* before = data + sizeof header;
        const std::byte* after = before + header.sizeBefore;
        slots_.put(static_cast<std::size_t>(record.row), undoing
                                                             ? fromImage(before, header.sizeBefore)
                                                             : fromImage(after, header.sizeAfter));
        slots_.resizeArray(undoing ? header.slotsBefore : header.slotsAfter);
    }
    void journalGone() override { journal_ = nullptr; }

private:
    struct Header {
        std::uint64_t slotsBefore;
        std::uint64_t slotsAfter;
        std::uint32_t sizeBefore;
        std::uint32_t sizeAfter;
    };

    static std::string_view image(const T& value) {
        if constexpr (std::is_same_v<T, std::string>)
            return value;
        else
            return {reinterpret_cast<const char*>(&value), sizeof value};
    }
    static T fromImage(const std::byte* bytes, std::size_t size) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(reinterpret_cast<const char*>(bytes), size);
        } else {
            static_assert(std::is_trivially_copyable_v<T>);
            T value{};
            std::memcpy(&value, bytes, std::min(size, sizeof value));
            return value;
        }
    }

    void record(std::size_t index, const T& value) {
        const std::string_view before = image(at(static_cast<std::int64_t>(index)));
        const std::string_view after = image(value);
        const Header header{slots_.arraySize(), slots_.arraySizeWith(index),
                            static_cast<std::uint32_t>(before.size()),
                            static_cast<std::uint32_t>(after.size())};
        if (header.slotsBefore == header.slotsAfter && before == after) return;
        std::vector<std::byte> data(sizeof header + before.size() + after.size());
        std::memcpy(data.data(), &header, sizeof header);
        std::memcpy(data.data() + sizeof header, before.data(), before.size());
        std::memcpy(data.data() + sizeof header + before.size(), after.data(), after.size());
        journal_->record(*this, 0, static_cast<std::uint32_t>(index), 0, data.data(), data.size(),
                         ZALVON_TR_NOOP("CoreText", "Edit"));
    }

    CodeKeyedValues<T> slots_;
    ChangeJournal* journal_ = nullptr;
};

}  // namespace zalvon::channeldb
