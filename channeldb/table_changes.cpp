/*
 * Takes rows through their changes: a row is begun, filled and posted, or dropped, or removed. New
 * and edited values gather in the one buffer `pending` while the state is Insert or Edit, and
 * reach the store only through storeNewRow or storeEditedRow. These two then bring the key map,
 * the field indexes, the sort order and the shown rows into line, and tell the journal, the change
 * report and the views. Removal runs its rule first, and then reads what it needs from the row
 * before taking it out.
 */
#include <algorithm>
#include <cstring>
#include <limits>

#include "channeldb/at_scope_end.h"
#include "channeldb/field_value.h"
#include "channeldb/table_impl.h"

namespace zalvon::channeldb {

void Table::Impl::checkBrowseMode() {
    // A post refused for a duplicate key throws through here, so append stops before it touches
    // `pending` and the unposted row is kept.
    if (state != State::Browse) post();
}

void Table::Impl::append() {
    checkBrowseMode();
    // Read after the post above, which may move the cursor. cancel, and the post of a new row the
    // filter hides, go back to this row.
    currentBeforeInsert = current;
    pending.assign(store.recordSize(), std::byte{0});
    // At the top of the range the drawn Code repeats the mark and its post is refused.
    if (options.autoKey)
        layout.setInt(
            pending.data(), kCodeField,
            codeMark == std::numeric_limits<std::int32_t>::max() ? codeMark : codeMark + 1);
    // Must be set before the rule runs: setting a field in Browse state would start an edit
    // instead of filling the new row.
    state = State::Insert;
    bof = eof = false;
    if (self.onAfterInsert) self.onAfterInsert(self);
    scrolled();
}

void Table::Impl::edit() {
    if (state != State::Browse) return;
    const RowId row = ruleRow();
    // With no shown row an edit becomes an insert, except while a before-delete rule runs: the row
    // being deleted may be hidden, and the rule must still reach that row.
    if (row == kNoRow || (visible.size() == 0 && deleting == kNoRow)) {
        append();
        return;
    }
    editStored(row);
}

// The stored record stays untouched until post, which is why cancel has nothing to restore.
void Table::Impl::editStored(RowId row) {
    const std::byte* record = store.record(row);
    pending.assign(record, record + store.recordSize());
    editRow = row;
    state = State::Edit;
}

void Table::Impl::setValue(FieldIndex field, const FieldValue& value) {
    checkWritable(field);
    writeValue(recordToWrite(), field, value);
}

void Table::Impl::post() {
    if (state == State::Browse) return;
    ChangeReport::Held held(reportToHold());
    JournalStep step(journalForOwnStep(journal), ZALVON_TR_NOOP("CoreText", "Edit"));
    const State posting = state;
    if (self.onBeforePost) self.onBeforePost(self);
    if (state != posting) return;  // the rule stored or dropped the row itself
    // An edited row finds itself under its own unchanged Code, so only another holder is a
    // duplicate. The throw comes before the state changes, which keeps the row pending for a
    // correction or a cancel.
    if (options.autoKey && !layout.isNull(pending.data(), kCodeField)) {
        const RowId holder = rowByCode.find(layout.getInt(pending.data(), kCodeField));
        if (holder != kNoRow && (posting == State::Insert || holder != editRow))
            throw TableError(std::string(kDuplicateKeyError));
    }
    if (posting == State::Insert)
        storeNewRow();
    else
        storeEditedRow();
}

void Table::Impl::setIntInPlace(RowId row, FieldIndex field, std::int32_t value) {
    checkWritable(field);
    // Has to come before the record is read: the post may change this very row, and `pending` is
    // about to be reused.
    checkBrowseMode();
    const std::byte* record = store.record(row);
    // A never-set field reads as 0 but differs from a stored 0, so setting 0 on it is still
    // carried out.
    if (!layout.isNull(record, field) && valueEquals(readValue(record, field), value)) return;
    ChangeReport::Held held(reportToHold());
    JournalStep step(journalForOwnStep(journal), ZALVON_TR_NOOP("CoreText", "Edit"));
    pending.assign(record, record + store.recordSize());
    writeValue(pending.data(), field, value);
    editRow = row;
    state = State::Edit;
    storeEditedRow();
}

void Table::Impl::noteCode(RowId row) {
    if (!options.autoKey || layout.isNull(store.record(row), kCodeField)) return;
    const std::int32_t code = layout.getInt(store.record(row), kCodeField);
    rowByCode.set(code, row);
    // The mark rises only when a row is stored and does not fall when one is removed. With the
    // mark at 4, append draws 5; if that insert is cancelled the next one draws 5 again, but once
    // 5 is posted the next draws 6, even after 5 is deleted.
    codeMark = std::max(codeMark, code);
}

// `record` holds the Code the row was filed under.
void Table::Impl::forgetCode(RowId row, const std::byte* record) {
    if (!options.autoKey || layout.isNull(record, kCodeField)) return;
    rowByCode.erase(layout.getInt(record, kCodeField), row);
}

void Table::Impl::storeNewRow() {
    const RowId row = store.allocate(pending.data());
    state = State::Browse;
    rowOrder.pushBack(row);
    // kNoRow stands for the row that follows: a new row is the last in the row order. removeRow
    // passes the real follower in the same place.
    if (journal) journalRowChange(Inserted, row, kNoRow, store.record(row), store.recordSize());
    noteCode(row);
    noteIndexedValues(row, nullptr);
    reportCame(store.record(row));
    if (sorted) placeInSortOrder(row, true);
    updateVisibility(row, sorted);
    if (visible.contains(row)) {
        goTo(row, false, false);
        notifyInserted(row);
        return;
    }
    // A new row the filter hides is stored but not shown; the cursor goes back.
    if (currentBeforeInsert != kNoRow && visible.contains(currentBeforeInsert))
        goTo(currentBeforeInsert, false, false);
    else
        goToFirstVisible();
    scrolled();
}

void Table::Impl::storeEditedRow() {
    const RowId row = editRow;
    // The old values, which the key and the indexes compare with. Two block copies: a swap
    // of the two records goes byte by byte.
    std::byte* record = store.record(row);
    editedBefore.assign(record, record + store.recordSize());
    std::memcpy(record, pending.data(), pending.size());
    const std::byte* before = editedBefore.data();
    state = State::Browse;
    editRow = kNoRow;
    const FieldSet changed =
        journalRecords() || reporting() ? changedFields(before, store.record(row)) : FieldSet();
    if (journalRecords()) journalEdit(row, before, changed);
    if (!sameCode(before, store.record(row))) {
        forgetCode(row, before);
        noteCode(row);
    }
    noteIndexedValues(row, before);
    reportEdit(before, store.record(row), changed);
    // The places among the shown rows are read here because the sort and visibility updates below
    // change them.
    const bool shownBefore = visible.contains(row);
    // Where the cursor goes on when the row leaves the shown rows.
    const int indexBefore = shownBefore && !passesFilter(row) ? visible.indexOf(row) : -1;
    const int shownAt = shownBefore && notifying() ? visible.indexOf(row) : -1;
    const bool moved = sorted && placeInSortOrder(row, false);
    updateVisibility(row, moved);
    const bool shownAfter = visible.contains(row);
    if (shownBefore && shownAfter && !moved) {
        notifyRowChanged(row);
        return;
    }
    if (shownBefore && shownAfter) {
        notifyMoved(shownAt, row);
        notifyRowChanged(row);
    } else if (shownBefore) {
        notifyRemoved(shownAt);
    } else if (shownAfter) {
        notifyInserted(row);
    }
    // The edited row need not be the current one, as with editCode or setIntInPlace; then the
    // cursor stays where it is.
    if (!shownAfter && current == row) {
        // The changed row no longer passes the filter: the cursor moves on as after a delete.
        followRemoved(indexBefore);
        scrolled();
    }
}

void Table::Impl::cancel() {
    if (state == State::Browse) return;
    const bool wasInsert = state == State::Insert;
    state = State::Browse;
    editRow = kNoRow;
    if (!wasInsert) return;
    if (currentBeforeInsert != kNoRow && visible.contains(currentBeforeInsert))
        goTo(currentBeforeInsert, false, false);
    else
        goToFirstVisible();
    scrolled();
}

// Removing while inserting drops the new row, as a data set does; an unposted edit is
// dropped with the row it belongs to.
void Table::Impl::remove() {
    if (state == State::Insert) {
        cancel();
        return;
    }
    // Without this, checkBrowseMode inside removeRow would post the edit instead of dropping it.
    cancel();
    if (visible.size() == 0 || current == kNoRow) throw TableError(std::string(kEmptyDatasetError));
    removeRow(current);
}

void Table::Impl::removeRow(RowId row) {
    ChangeReport::Held held(reportToHold());
    JournalStep step(journalForOwnStep(journal), ZALVON_TR_NOOP("CoreText", "Delete"));
    // The rule may remove this row and store another that takes over its id; the generation tells
    // the two apart where `alive` alone could not.
    const std::uint32_t generation = store.generation(row);
    const bool currentBefore = current == row;
    if (self.onBeforeDelete) {
        // Puts back the outer value, not kNoRow, because a rule may itself delete another row of
        // this table; it also holds when the rule throws.
        AtScopeEnd ruleDone([this, outer = deleting] { deleting = outer; });
        deleting = row;
        self.onBeforeDelete(self);
    }
    // Posts whatever the rule left pending, so that an edit of this row is stored before its last
    // values are journaled.
    checkBrowseMode();
    if (!store.alive(row) || store.generation(row) != generation) return;  // the rule removed it
    const int index = visible.indexOf(row);
    const bool wasCurrent = current == row;
    const bool wasShown = index >= 0;
    // Runs before the erasures, since the follower can be found only while the row is still in the
    // order. The record is released last because the steps up to there read it.
    if (journal)
        journalRowChange(Removed, row, rowOrder.after(row), store.record(row), store.recordSize());
    reportWent(store.record(row));
    forgetCode(row, store.record(row));
    rowOrder.erase(row);
    sortOrder.erase(row);
    visible.erase(row);
    store.release(row);
    if (wasCurrent) followRemoved(index);
    if (wasShown) notifyRemoved(index);
    if (currentBefore || wasCurrent) scrolled();
}

// Closing and reopening: the rows, the sort and the key's mark go; the filter text stays.
void Table::Impl::empty() {
    if (journal && !journal->replaying()) journal->unrecordedChange();
    // Set directly, so a pending row is dropped without a post and without its rules.
    state = State::Browse;
    editRow = currentBeforeInsert = current = kNoRow;
    eof = bof = true;
    store.clear();
    rowOrder.assign({});
    sortOrder.assign({});
    visible.assign({});
    sorted = false;
    sortFields.clear();
    sortKeys.clear();
    rowByCode.clear();
    // The next append draws mark + 1, which makes the first Code 0.
    codeMark = -1;
    equalityIndexes.clear();
    if (reporting()) report->emptied(self);
    notifyReset();
}

}  // namespace zalvon::channeldb
