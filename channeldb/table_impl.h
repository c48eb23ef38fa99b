#pragma once

// The inside of a Table, shared by the files that implement it: the rows and their three
// orders (row order, sort order, the rows the filter lets through), the pending row, the
// automatic key, the filter and the attached data sources.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "channeldb/change_journal.h"
#include "channeldb/change_report.h"
#include "channeldb/code_index.h"
#include "channeldb/equality_index.h"
#include "channeldb/filter_expression.h"
#include "channeldb/row_layout.h"
#include "channeldb/row_search.h"
#include "channeldb/row_sequence.h"
#include "channeldb/row_store.h"
#include "channeldb/table.h"

namespace zalvon::channeldb {

// A change made outside any step of the journal is a step of its own, cascade included: the
// journal to open that step in, or nullptr when a step is open or nothing is recorded.
inline ChangeJournal* journalForOwnStep(ChangeJournal* journal) {
    return journal && journal->recording() && !journal->inStep() ? journal : nullptr;
}

inline constexpr RowId kNoRow = RowSequence::kNone;

struct Table::Impl : JournalTarget {
    struct LookupBinding {
        const Table* table = nullptr;
        FieldIndex keyField = -1;
        FieldIndex lookupKeyField = -1;
        FieldIndex resultField = -1;
    };

    Impl(Table& owner, std::string tableName, std::vector<FieldDef> fieldDefs, TableOptions opts);
    ~Impl() override;

    Table& self;
    std::string name;
    std::vector<FieldDef> fields;
    TableOptions options;
    RowLayout layout;
    RowStore store;
    std::vector<LookupBinding> lookups;

    RowSequence rowOrder;
    RowSequence sortOrder;
    RowSequence visible;  // rows the filter lets through, in the current order

    bool sorted = false;
    bool sortDescending = false;
    std::vector<FieldIndex> sortFields;
    // While sorted: the values of the sort fields, sortFields.size() of them per row id.
    std::vector<std::optional<FieldValue>> sortKeys;

    CodeIndex rowByCode;
    std::int32_t codeMark = -1;
    std::unordered_map<FieldIndex, EqualityIndex> equalityIndexes;

    std::string filterText;
    std::vector<FilterComparison> filter;
    RowSearch search;
    std::optional<SearchMatcher> searchMatcher;  // while the search hides rows

    State state = State::Browse;
    std::vector<std::byte> pending;
    std::vector<std::byte> editedBefore;  // while an edit is stored: the row as it was
    RowId editRow = kNoRow;
    RowId currentBeforeInsert = kNoRow;
    RowId current = kNoRow;
    RowId deleting = kNoRow;  // while its before-delete rule runs
    bool eof = true;
    bool bof = true;

    int disableCount = 0;
    std::vector<DataSource*> sources;

    ChangeJournal* journal = nullptr;
    ChangeReport* report = nullptr;
    // While an undo puts removed rows back: each row with the row it stood before (kNoRow:
    // the end), placed in one pass when the replay needs the order or ends.
    std::vector<std::pair<RowId, RowId>> placements;
    bool replayTouched = false;
    // While a replay runs for views that listen: the rows shown before it and the rows it
    // edited, so that the views hear only what changed.
    std::vector<RowId> shownBeforeReplay;
    std::vector<RowId> editedInReplay;

    // Fields and values (table_values.cpp).
    void checkField(FieldIndex field) const;
    void checkWritable(FieldIndex field) const;  // stored fields only
    const FieldDef& def(FieldIndex field) const { return fields[static_cast<std::size_t>(field)]; }
    FieldIndex fieldIndex(std::string_view fieldName) const;
    const std::byte* currentRecord() const {
        if (state != State::Browse) return pending.data();
        const RowId row = ruleRow();
        return row == kNoRow ? nullptr : store.record(row);
    }
    // The row the rules read as the current one: the row being deleted while its
    // before-delete rule runs, else the current row.
    RowId ruleRow() const { return deleting != kNoRow ? deleting : current; }
    std::optional<FieldValue> readValue(const std::byte* record, FieldIndex field) const;
    void writeValue(std::byte* record, FieldIndex field, const FieldValue& value) const;
    RowId findRow(FieldIndex field, std::int32_t key) const;
    // A stored integer straight from `record`: 0 without a record or a value; nullopt when
    // `field` is no stored integer and must convert through its value.
    std::optional<std::int32_t> intInPlace(const std::byte* record, FieldIndex field) const {
        if (!layout.storesType(field, FieldType::Integer)) return std::nullopt;
        return record && !layout.isNull(record, field) ? layout.getInt(record, field) : 0;
    }
    // The current record when it holds `field`; nullptr for no row or a never-set field.
    const std::byte* currentRecordHolding(FieldIndex field) const {
        const std::byte* record = currentRecord();
        return record && !layout.isNull(record, field) ? record : nullptr;
    }
    bool filterApplies() const { return options.filterSwitch && !filter.empty(); }
    bool passesFilter(RowId row) const;
    bool matchesSearch(const std::byte* record) const;
    bool searchHides() const { return searchMatcher.has_value() || search.codes.has_value(); }

    // Orders and the rows shown (table_order.cpp).
    RowSequence& order() { return sorted ? sortOrder : rowOrder; }
    bool storeSortKey(RowId row);
    int compareSortKeys(RowId a, RowId b) const;
    void sortRows(std::vector<RowId>& rows);
    void reorderVisible();
    bool placeInSortOrder(RowId row, bool isNew);
    void updateVisibility(RowId row, bool placeChanged);
    void noteIndexedValues(RowId row, const std::byte* before);
    // The stored rows whose integer `field` holds `value`, in the table's order, read through
    // the field's index.
    std::vector<RowId> rowsHolding(FieldIndex field, std::int32_t value);
    void rebuildVisible();

    // Row moves (table_moves.cpp).
    // Puts `block` (held rows, no repeats) as one run starting at index `target` of the row
    // order, the other rows keeping their order; false when the order stays as it was.
    bool moveBlock(const std::vector<RowId>& block, int target);
    // Puts each of `rows` back at its index of the row order, the other rows keeping theirs.
    void placeRowsAt(const std::vector<RowId>& rows, const std::vector<std::uint32_t>& indices);
    // The shown rows after a move of the row order; views are told.
    void orderMoved(const std::vector<RowId>& shownBefore);

    // The change journal (table_journal.cpp).
    enum RowChange : std::uint32_t { Inserted, Removed, Edited, Moved };
    bool journalRecords() const { return journal && journal->recording(); }
    // A change of the rows themselves: recorded, or, when the journal cannot record it, the
    // end of the history it had.
    void journalRowChange(RowChange kind, RowId row, RowId anchor, const std::byte* data,
                          std::size_t size);
    void journalEdit(RowId row, const std::byte* before, const FieldSet& changed);
    FieldSet changedFields(const std::byte* before, const std::byte* after) const;

    // The change report (table_journal.cpp), which knows rows by `Code`.
    bool reporting() const { return report && options.autoKey && report->wantsRowsOf(self); }
    ChangeReport* reportToHold() const { return reporting() ? report : nullptr; }
    void reportCame(const std::byte* record) {
        if (reporting() && !layout.isNull(record, kCodeField))
            report->inserted(self, layout.getInt(record, kCodeField));
    }
    void reportWent(const std::byte* record) {
        if (reporting() && !layout.isNull(record, kCodeField))
            report->removed(self, layout.getInt(record, kCodeField));
    }
    void reportEdit(const std::byte* before, const std::byte* after, const FieldSet& changed);
    void setJournal(ChangeJournal* newJournal);

    void settle() override;
    Position position() const override;
    bool canReplay(std::span<const JournalRecord* const> records, const std::byte* bytes,
                   bool undoing) const override;
    void replayBegin() override;
    void replay(const JournalRecord& record, const std::byte* data, bool undoing) override;
    void replayEnd(const Position& restored) override;
    bool tellReplayedRows();
    void journalGone() override { journal = nullptr; }

    // The cursor and the views (table.cpp).
    // Whether any view would hear a notification; loading a file has none to tell.
    bool notifying() const;
    template <typename Notify>
    void notifySources(Notify notify) {
        if (!notifying()) return;
        const std::vector<DataSource*> targets = sources;  // a listener may detach
        for (DataSource* source : targets) notify(*source);
    }
    void notifyReset();
    void notifyRowChanged(RowId row);
    // `row` was just shown at a new place: views hear where it came in, or where it went
    // from `from`.
    void notifyInserted(RowId row);
    void notifyMoved(int from, RowId row);
    void notifyRemoved(int formerIndex);
    int currentVisibleIndex() const;
    void scrolled();
    // Views hear where the current row stands, without the after-scroll rule.
    void notifyCurrent();
    void goTo(RowId row, bool atStart, bool atEnd);
    void goToFirstVisible();
    void followRemoved(int formerIndex);

    // Changing rows (table_changes.cpp).
    void checkBrowseMode();
    void append();
    void edit();
    // Starts an edit of the stored `row`, whichever row is current.
    void editStored(RowId row);
    void setValue(FieldIndex field, const FieldValue& value);
    // The pending record, after starting an edit as setting a field in Browse state does.
    std::byte* recordToWrite() {
        if (state == State::Browse) edit();
        return pending.data();
    }
    void post();
    // Sets `field` of the stored `row` to `value` as a posted edit that runs no rule.
    void setIntInPlace(RowId row, FieldIndex field, std::int32_t value);
    void cancel();
    void remove();
    // Removes the stored `row` after its before-delete rule, which may remove it itself.
    void removeRow(RowId row);
    void empty();

private:
    void reviveRow(RowId row, const std::byte* image);
    void dropRow(RowId row);
    void placeRemovedRows();
    void applyFieldImages(RowId row, const std::byte* data, std::size_t size, bool undoing);

    class CalcRowImpl;
    struct CalcScratch {
        std::vector<std::byte> record;
        std::vector<std::optional<FieldValue>> calculated;
    };
    mutable std::vector<std::unique_ptr<CalcScratch>> calcScratch;
    mutable std::size_t calcDepth = 0;
    std::optional<FieldValue> storedValue(const std::byte* record, FieldIndex field) const;
    std::optional<FieldValue> lookupValue(const std::byte* record, FieldIndex field) const;
    std::optional<FieldValue> calculatedValue(const std::byte* record, FieldIndex field) const;

    const std::optional<FieldValue>* sortKeyOf(RowId row) const;
    bool sortsBefore(RowId a, RowId b) const;
    int lastVisibleSlot() const;
    EqualityIndex& equalityIndex(FieldIndex field);

    bool sameCode(const std::byte* a, const std::byte* b) const {
        const bool set = !layout.isNull(a, kCodeField);
        return set == !layout.isNull(b, kCodeField) &&
               (!set || layout.getInt(a, kCodeField) == layout.getInt(b, kCodeField));
    }
    void noteCode(RowId row);
    void forgetCode(RowId row, const std::byte* record);
    void storeNewRow();
    void storeEditedRow();
};

}  // namespace zalvon::channeldb
