// A table's side of the change journal: what it records of each stored change and how it
// replays the records, backwards for undo and forwards for redo, without running a rule.
//
// Rows are known by their row id. Undo and redo replay the records in strict order, so a row
// that comes back takes the very id it had, and every later record still names it right.

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "channeldb/table_impl.h"

namespace zalvon::channeldb {

namespace {

// An edit keeps, per changed field: field, set before, set after, bytes before, bytes after.
struct FieldImageHeader {
    // Entries lie back to back with no padding between them, and the field number and both sizes
    // must fit 16 bits. A value of 4 bytes set in a formerly unset field has sizes 0 and 4, so its
    // header is followed by just those 4 bytes.
    std::uint16_t field;
    std::uint8_t setBefore;
    std::uint8_t setAfter;
    std::uint16_t sizeBefore;
    std::uint16_t sizeAfter;
};

void appendBytes(std::vector<std::byte>& out, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::byte*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

}  // namespace

// A journal that goes first calls journalGone, which clears the pointer, so only a journal that is
// still there is told.
Table::Impl::~Impl() {
    if (journal) journal->detach(*this);
}

void Table::Impl::setJournal(ChangeJournal* newJournal) {
    if (journal == newJournal) return;
    if (journal) journal->detach(*this);
    journal = newJournal;
    if (journal) journal->attach(*this);
}

// `journal` must be set. For Inserted and Removed, `data` is the whole record; for Moved, `row` is
// the number of moved rows and `anchor` the target index. During a replay the change comes from
// the history itself, so it is neither recorded nor allowed to end that history.
void Table::Impl::journalRowChange(RowChange kind, RowId row, RowId anchor, const std::byte* data,
                                   std::size_t size) {
    if (journal->recording())
        journal->record(*this, kind, row, anchor, data, size,
                        kind == Removed ? ZALVON_TR_NOOP("CoreText", "Delete")
                        : kind == Moved ? ZALVON_TR_NOOP("CoreText", "Move")
                                        : ZALVON_TR_NOOP("CoreText", "Edit"));
    else if (!journal->replaying())
        journal->unrecordedChange();
}

// Calculated and lookup fields are left out: they have no bytes in the record to put back.
FieldSet Table::Impl::changedFields(const std::byte* before, const std::byte* after) const {
    FieldSet changed;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto field = static_cast<FieldIndex>(i);
        if (layout.isStored(field) && !layout.sameValue(before, after, field)) changed.set(i);
    }
    return changed;
}

// The edited row must already be in the store, since the new values are read from there and only
// the old ones come from `before`.
void Table::Impl::journalEdit(RowId row, const std::byte* before, const FieldSet& changed) {
    // Posting a row unchanged stores nothing new.
    if (changed.none()) return;
    const std::byte* after = store.record(row);
    std::vector<std::byte> images;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto field = static_cast<FieldIndex>(i);
        if (!changed.test(i)) continue;
        const bool setBefore = !layout.isNull(before, field);
        const bool setAfter = !layout.isNull(after, field);
        // An unset field contributes no bytes; its flag in the header is what lets a replay make
        // it unset again.
        const auto bytesBefore =
            setBefore ? layout.valueBytes(before, field) : std::span<const std::byte>();
        const auto bytesAfter =
            setAfter ? layout.valueBytes(after, field) : std::span<const std::byte>();
        const FieldImageHeader header{static_cast<std::uint16_t>(field), setBefore, setAfter,
                                      static_cast<std::uint16_t>(bytesBefore.size()),
                                      static_cast<std::uint16_t>(bytesAfter.size())};
        // applyFieldImages reads this same sequence: header, old bytes, new bytes.
        appendBytes(images, &header, sizeof header);
        appendBytes(images, bytesBefore.data(), bytesBefore.size());
        appendBytes(images, bytesAfter.data(), bytesAfter.size());
    }
    journal->record(*this, Edited, row, kNoRow, images.data(), images.size(),
                    ZALVON_TR_NOOP("CoreText", "Edit"));
}

// A row whose `Code` changed is another row to whoever knows rows by their `Code`. `changed` is
// empty when the report does not want the fields.
void Table::Impl::reportEdit(const std::byte* before, const std::byte* after,
                             const FieldSet& changed) {
    if (!reporting()) return;
    // A Code going from 7 to 9 is reported as 7 removed and 9 inserted. If the row had no Code
    // before, reportWent stays silent and just the insertion is heard.
    if (!sameCode(before, after)) {
        reportWent(before);
        reportCame(after);
    } else if (changed.any() && !layout.isNull(after, kCodeField)) {
        report->edited(self, layout.getInt(after, kCodeField), changed);
    }
}

void Table::Impl::settle() { checkBrowseMode(); }

// What replayEnd gets back as `restored`, to return to the same row and `codeMark`.
JournalTarget::Position Table::Impl::position() const { return {current, codeMark}; }

// Replays the rows' life on the side: which rows live and which Codes they hold, so that a
// replay that no longer fits (a row missing, a Code taken meanwhile) changes nothing.
bool Table::Impl::canReplay(std::span<const JournalRecord* const> records, const std::byte* bytes,
                            bool undoing) const {
    // These maps hold only what the records change; for every other row and Code the store and
    // `rowByCode` answer. The records must come in the order they will be replayed, as each is
    // judged by the state the earlier ones leave.
    std::unordered_map<RowId, bool> alive;
    std::unordered_map<std::int32_t, RowId> codes;
    const auto isAlive = [&](RowId row) {
        const auto found = alive.find(row);
        return found != alive.end() ? found->second : store.alive(row);
    };
    const auto codeOf = [&](const std::byte* image) -> std::optional<std::int32_t> {
        if (!options.autoKey || layout.isNull(image, kCodeField)) return std::nullopt;
        return layout.getInt(image, kCodeField);
    };
    const auto bring = [&](RowId row, const std::byte* image) {
        if (isAlive(row)) return false;
        alive[row] = true;
        const auto code = codeOf(image);
        if (!code) return true;
        const auto found = codes.find(*code);
        const RowId holder = found != codes.end() ? found->second : rowByCode.find(*code);
        // A holder that an earlier record took away does not block the Code. Say a step deleted
        // row 3 with Code 12 and then added row 5 with Code 12: the undo takes row 5 first, so row
        // 3 may have its Code again.
        if (holder != kNoRow && isAlive(holder)) return false;
        codes[*code] = row;
        return true;
    };
    const auto take = [&](RowId row) {
        if (!isAlive(row)) return false;
        alive[row] = false;
        return true;
    };
    for (const JournalRecord* record : records) {
        const std::byte* data = bytes + record->offset;
        switch (record->kind) {
            case Inserted:
            case Removed: {
                // The image is copied in as a whole record, so one of another length cannot be
                // used.
                if (record->size != store.recordSize()) return false;
                // True for undoing a removal and for redoing an insertion; the other two cases
                // take the row away.
                const bool bringsBack = (record->kind == Removed) == undoing;
                if (!(bringsBack ? bring(record->row, data) : take(record->row))) return false;
                break;
            }
            case Edited:
                if (!isAlive(record->row)) return false;
                break;
            case Moved: {
                // Here `row` is a count: the data starts with that many row ids. The former
                // indices that follow them are not needed for this check.
                std::vector<std::uint32_t> block(record->row);
                std::memcpy(block.data(), data, block.size() * sizeof(std::uint32_t));
                for (RowId row : block)
                    if (!isAlive(row)) return false;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

void Table::Impl::replayBegin() {
    placements.clear();
    replayTouched = false;
}

// Gives the row its id, Code and index entries back but no place in the row order; the caller sees
// to that. The sort order and the shown rows are rebuilt in replayEnd.
void Table::Impl::reviveRow(RowId row, const std::byte* image) {
    store.allocateAt(row, image);
    noteCode(row);
    noteIndexedValues(row, nullptr);
    reportCame(image);
}

// The report and the Code index read the record, so the store releases it last.
void Table::Impl::dropRow(RowId row) {
    reportWent(store.record(row));
    forgetCode(row, store.record(row));
    rowOrder.erase(row);
    sortOrder.erase(row);
    visible.erase(row);
    store.release(row);
}

// Each row waiting to come back stands right before its anchor; rows waiting for the same
// anchor stand in the order they came back, and an anchor may itself be waiting.
void Table::Impl::placeRemovedRows() {
    // Take rows A B C, with B deleted first and then A, both anchored to C. The undo brings back
    // A, then B, so C has A, B waiting and the order is A B C again. Had A gone first, anchored to
    // B, then A would wait for B and B for C, with the same result.
    if (placements.empty()) return;
    std::unordered_map<RowId, std::vector<RowId>> waiting;
    for (const auto& [anchor, row] : placements) waiting[anchor].push_back(row);
    placements.clear();
    const std::vector<RowId> present = rowOrder.rows();
    std::vector<RowId> order;
    order.reserve(present.size() + waiting.size());
    std::vector<std::pair<RowId, std::size_t>> stack;
    // Puts out everything waiting for `root`, then `root` itself. The stack holds each row with
    // the number of its waiting rows already taken, so a long chain of anchors needs no deep
    // recursion.
    const auto place = [&](RowId root) {
        stack.push_back({root, 0});
        while (!stack.empty()) {
            const RowId row = stack.back().first;
            const auto found = waiting.find(row);
            const std::size_t next = stack.back().second;
            if (found != waiting.end() && next < found->second.size()) {
                // Counted before the push, which makes another entry the top and may move the
                // stack's memory.
                ++stack.back().second;
                stack.push_back({found->second[next], 0});
                continue;
            }
            if (row != kNoRow) order.push_back(row);
            stack.pop_back();
        }
    };
    for (RowId row : present) {
        if (waiting.count(row))
            place(row);
        else
            order.push_back(row);
    }
    // kNoRow stands for the end of the order, so the rows anchored to it follow all the others.
    place(kNoRow);
    rowOrder.assign(order);
}

void Table::Impl::applyFieldImages(RowId row, const std::byte* data, std::size_t size,
                                   bool undoing) {
    std::byte* record = store.record(row);
    // The record is overwritten in place, while the Code index, the field indexes and the report
    // all need the old values afterwards.
    std::vector<std::byte> before(record, record + store.recordSize());
    std::size_t at = 0;
    while (at + sizeof(FieldImageHeader) <= size) {
        FieldImageHeader header;
        // Copied out because an entry can start at any address, with no alignment for the header.
        std::memcpy(&header, data + at, sizeof header);
        at += sizeof header;
        const std::byte* bytesBefore = data + at;
        const std::byte* bytesAfter = bytesBefore + header.sizeBefore;
        // Both images are stepped over, whichever of them is applied.
        at += header.sizeBefore + header.sizeAfter;
        const auto field = static_cast<FieldIndex>(header.field);
        if (undoing)
            layout.restoreValue(record, field, header.setBefore != 0,
                                {bytesBefore, header.sizeBefore});
        else
            layout.restoreValue(record, field, header.setAfter != 0,
                                {bytesAfter, header.sizeAfter});
    }
    // The old Code is taken from the copy, as the record already holds the new one.
    if (!sameCode(before.data(), record)) {
        forgetCode(row, before.data());
        noteCode(row);
    }
    noteIndexedValues(row, before.data());
    if (reporting()) reportEdit(before.data(), record, changedFields(before.data(), record));
}

void Table::Impl::replay(const JournalRecord& record, const std::byte* data, bool undoing) {
    // Taken before the first record is replayed, because dropRow already erases from `visible`.
    if (!replayTouched && notifying()) shownBeforeReplay = visible.rows();
    replayTouched = true;
    switch (record.kind) {
        case Inserted:
            if (undoing) {
                // The row about to go may be the anchor of rows still waiting. Once it had left
                // the order, those rows would never be reached and would be lost from it.
                placeRemovedRows();
                dropRow(record.row);
            } else {
                reviveRow(record.row, data);
                // A redo adds no placements, so the row can go straight to the end.
                rowOrder.pushBack(record.row);
            }
            break;
        case Removed:
            if (undoing) {
                reviveRow(record.row, data);
                // Only noted here, so that undoing the removal of many rows rebuilds the order
                // once and not once per row.
                placements.emplace_back(record.anchor, record.row);
            } else {
                dropRow(record.row);
            }
            break;
        case Edited:
            applyFieldImages(record.row, data, record.size, undoing);
            editedInReplay.push_back(record.row);
            break;
        case Moved: {
            // Moves work with indices of the row order, which are right only when every waiting
            // row has its place.
            placeRemovedRows();
            const std::size_t count = record.row;
            // The row ids come first, then their former indices. With a count of 2, the words 8 9
            // 0 3 say that rows 8 and 9 stood at 0 and 3: an undo puts them back there, a redo
            // moves them as one run to index `anchor`.
            std::vector<std::uint32_t> words(count * 2);
            std::memcpy(words.data(), data, words.size() * sizeof(std::uint32_t));
            const std::vector<RowId> block(words.begin(), words.begin() + static_cast<long>(count));
            if (undoing)
                placeRowsAt(block, {words.begin() + static_cast<long>(count), words.end()});
            else
                moveBlock(block, static_cast<int>(record.anchor));
            break;
        }
    }
}

void Table::Impl::replayEnd(const Position& restored) {
    const RowId formerCurrent = current;
    const bool touched = replayTouched;
    if (touched) {
        placeRemovedRows();
        if (sorted) {
            // Sorting starts from the row order and is stable, so rows with equal keys keep their
            // row order. The keys are read afresh because the replay may have changed values or
            // brought rows back.
            std::vector<RowId> rows = rowOrder.rows();
            sortKeys.clear();
            for (RowId row : rows) storeSortKey(row);
            std::stable_sort(rows.begin(), rows.end(),
                             [&](RowId a, RowId b) { return compareSortKeys(a, b) < 0; });
            sortOrder.assign(rows);
        }
        rebuildVisible();
        codeMark = restored.codeMark;
    }
    replayTouched = false;
    const RowId wanted = restored.current;
    // The filter or the search may hide the wanted row. The cursor then stays where it is if that
    // row is still shown, and otherwise goes to the first shown row.
    if (wanted != kNoRow && visible.contains(wanted))
        goTo(wanted, false, false);
    else if (current == kNoRow || !visible.contains(current))
        goToFirstVisible();
    // The cursor is settled by now, so a view that asks for the current row does not meet one the
    // replay dropped.
    const bool toldRowByRow = touched && tellReplayedRows();
    if (touched && !toldRowByRow) notifyReset();
    shownBeforeReplay = {};
    editedInReplay = {};
    // The after-scroll rule belongs to a change of the current row; when the row is the same, the
    // views just hear where it stands.
    if (formerCurrent != current)
        scrolled();
    else if (toldRowByRow)
        notifyCurrent();  // the grids show the row the step comes back to
}

// The views hear a replay row by row when, apart from the rows it edited, at most one row
// came into the shown rows or left them and the others kept their order: after an undone
// edit, add or delete a grid keeps the rows it read and its scroll place. False when they
// must read everything afresh.
bool Table::Impl::tellReplayedRows() {
    constexpr std::size_t kRowsToldOneByOne = 64;
    // With no listener there is nothing to tell, and true also spares the caller the reset. No
    // rows were noted for comparison in that case.
    if (!notifying()) return true;
    const std::vector<RowId>& before = shownBeforeReplay;
    const std::vector<RowId> after = visible.rows();
    const std::size_t common = std::min(before.size(), after.size());
    // The first index at which the two lists differ, or the shorter length when one begins with
    // the whole of the other.
    const std::size_t split = static_cast<std::size_t>(
        std::mismatch(before.begin(), before.begin() + static_cast<long>(common), after.begin())
            .first -
        before.begin());
    const auto sameFrom = [](const std::vector<RowId>& a, std::size_t fromA,
                             const std::vector<RowId>& b, std::size_t fromB) {
        return a.size() - fromA == b.size() - fromB &&
               std::equal(a.begin() + static_cast<long>(fromA), a.end(),
                          b.begin() + static_cast<long>(fromB));
    };
    const bool same = before.size() == after.size() && split == common;
    // Before 4 7 9 and after 4 5 7 9 give a split of 1, and 7 9 matches from there on, so row 5
    // came in. The size test must stand first: it keeps `split + 1` within the longer list.
    const bool oneCame =
        after.size() == before.size() + 1 && sameFrom(before, split, after, split + 1);
    const bool oneWent =
        before.size() == after.size() + 1 && sameFrom(before, split + 1, after, split);
    // Several records may have edited the same row, which is to be told and counted once.
    std::sort(editedInReplay.begin(), editedInReplay.end());
    editedInReplay.erase(std::unique(editedInReplay.begin(), editedInReplay.end()),
                         editedInReplay.end());
    // Decided before any view is told, since false makes the caller reset them all. An edit that
    // moved a row in the sort order, as from 4 7 9 to 7 4 9, ends here too.
    if (!(same || oneCame || oneWent) || editedInReplay.size() > kRowsToldOneByOne) return false;
    if (oneCame) notifyInserted(after[split]);
    if (oneWent) notifyRemoved(static_cast<int>(split));
    // The row that just came in was told by notifyInserted, and edited rows that are not shown
    // have no place in a view.
    for (RowId row : editedInReplay)
        if (visible.contains(row) && !(oneCame && row == after[split])) notifyRowChanged(row);
    return true;
}

}  // namespace zalvon::channeldb
