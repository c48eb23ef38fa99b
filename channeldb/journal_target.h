#pragma once

// What the change journal needs of a thing whose changes it keeps (a table, a side table):
// to replay one of its records backwards or forwards, and to tell and restore the few
// values that belong to a whole step (the current row, the automatic key's mark).

#include <cstddef>
#include <cstdint>
#include <span>

namespace zalvon::channeldb {

struct JournalRecord;

class JournalTarget {
public:
    // Where a table stands; things without rows keep nothing here.
    struct Position {
        std::uint32_t current = UINT32_MAX;
        std::int32_t codeMark = -1;
    };

    virtual ~JournalTarget() = default;

    // Posts a pending row, so that a replay starts from stored rows only.
    virtual void settle() {}
    virtual Position position() const { return {}; }
    // Checks that the records can be replayed (in the order given) onto the present rows;
    // `bytes` is the step's data, which the records' offsets point into.
    virtual bool canReplay(std::span<const JournalRecord* const> records, const std::byte* bytes,
                           bool undoing) const = 0;
    virtual void replayBegin() {}
    virtual void replay(const JournalRecord& record, const std::byte* data, bool undoing) = 0;
    // Finishes a replay: rows placed, shown rows rebuilt, the position put back, views told.
    virtual void replayEnd(const Position& restored) { (void)restored; }
    // The journal is going away.
    virtual void journalGone() = 0;
};

struct JournalRecord {
    JournalTarget* target;
    std::uint32_t kind;
    std::uint32_t row;
    std::uint32_t anchor;
    std::uint32_t size;
    std::size_t offset;  // into the step's bytes
};

}  // namespace zalvon::channeldb
