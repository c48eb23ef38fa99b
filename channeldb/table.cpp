/*
 * Carries a table's public calls to its Impl, which holds the records, the row orders, the current
 * row and the attached data sources. Navigation moves the current row within the shown rows and
 * then raises after-scroll, while the calls by Code or position read rows without moving it.
 * rowOrder gives a row its number, sortOrder is filled only while a sort is on, and visible holds
 * what the views see. A sort, a filter or a search first brings visible up to date, then tells the
 * sources to reset, and last runs after-scroll if the call raises it.
 */
#include "channeldb/table.h"

#include <algorithm>

#include "channeldb/data_source.h"
#include "channeldb/field_value.h"
#include "channeldb/stored_row.h"
#include "channeldb/table_impl.h"

namespace zalvon::channeldb {

namespace {

void checkDefinition(const std::string& table, const std::vector<FieldDef>& fields,
                     const TableOptions& options) {
    // The key sits in the record as a plain integer, so a lookup or calculated field, which takes
    // no room there, cannot serve as one.
    if (options.autoKey && (fields.empty() || fields[0].type != FieldType::Integer ||
                            fields[0].kind != FieldKind::Stored))
        throw std::invalid_argument("table " + table +
                                    ": an automatic key needs an integer field 0");
    // A text's length is kept in two bytes of the record, hence the limit of 65535.
    for (const FieldDef& field : fields)
        if (field.type == FieldType::Text && (field.size <= 0 || field.size > 65535))
            throw std::invalid_argument("table " + table + ": text field " +
                                        std::string(field.name) + " needs a size from 1 to 65535");
    // A step's changes name each row's changed fields in one set.
    if (fields.size() > kMostFields)
        throw std::invalid_argument("table " + table + ": more than " +
                                    std::to_string(kMostFields) + " fields");
}

}  // namespace

// The layout is built from the member `fields`, since the parameter has been moved from, and the
// store takes its record size from the layout. Members are initialized in the order they are
// declared, so fields, layout and store must stay declared in that order.
Table::Impl::Impl(Table& owner, std::string tableName, std::vector<FieldDef> fieldDefs,
                  TableOptions opts)
    : self(owner),
      name(std::move(tableName)),
      fields(std::move(fieldDefs)),
      options(opts),
      layout(fields),
      store(layout.recordSize()),
      lookups(fields.size()) {
    checkDefinition(name, fields, options);
}

// False while controls are disabled or no attached source has a listener. The notify methods ask
// this first to save working out row positions that nobody would hear of.
bool Table::Impl::notifying() const {
    return disableCount == 0 &&
           std::any_of(sources.begin(), sources.end(),
                       [](const DataSource* source) { return source->hasListeners(); });
}

void Table::Impl::notifyReset() {
    notifySources([](DataSource& s) { s.notifyReset(); });
}

void Table::Impl::notifyRowChanged(RowId row) {
    if (!notifying()) return;
    // A row that is not shown has index -1, and the sources are told just that.
    const int index = visible.indexOf(row);
    notifySources([&](DataSource& s) { s.notifyRowChanged(index); });
}

void Table::Impl::notifyInserted(RowId row) {
    if (!notifying()) return;
    const int index = visible.indexOf(row);
    notifySources([&](DataSource& s) { s.notifyRowInserted(index); });
}

// `from` is the place the row had among the shown rows before it moved, so the caller must read it
// before changing the order. A row that ends where it began is not reported.
void Table::Impl::notifyMoved(int from, RowId row) {
    if (!notifying()) return;
    const int to = visible.indexOf(row);
    if (from != to) notifySources([&](DataSource& s) { s.notifyRowMoved(from, to); });
}

// Takes the old place because indexOf gives -1 once the row has left the shown rows.
void Table::Impl::notifyRemoved(int formerIndex) {
    notifySources([&](DataSource& s) { s.notifyRowRemoved(formerIndex); });
}

// A row being inserted has no place among the shown rows yet, so views get -1 for it, as they do
// when there is no current row.
int Table::Impl::currentVisibleIndex() const {
    if (state == State::Insert || current == kNoRow) return -1;
    return visible.indexOf(current);
}

// The current row changed: views follow it, then the after-scroll rule runs.
void Table::Impl::scrolled() {
    notifyCurrent();
    // The rule runs even while controls are disabled; only the views are kept quiet then.
    if (self.onAfterScroll) self.onAfterScroll(self);
}

void Table::Impl::notifyCurrent() {
    if (!notifying()) return;
    const int index = currentVisibleIndex();
    notifySources([&](DataSource& s) { s.notifyCurrentRowChanged(index); });
}

void Table::Impl::goTo(RowId row, bool atStart, bool atEnd) {
    current = row;
    bof = atStart;
    eof = atEnd;
}

// With rows to show, eof stays false even if there is just one, so a loop that calls next() until
// eof still visits it. With none, both ends are true and such a loop does not start.
void Table::Impl::goToFirstVisible() {
    if (visible.size() == 0)
        goTo(kNoRow, true, true);
    else
        goTo(visible.at(0), true, false);
}

// After the row at `formerIndex` of the shown rows went away: the next one, or the last.
void Table::Impl::followRemoved(int formerIndex) {
    // `visible` must already be without the row. Removing place 1 of 5 leads to the new place 1,
    // the former next row; removing place 4 leaves 4 rows, and the clamp gives 3, the last.
    if (visible.size() == 0)
        goTo(kNoRow, true, true);
    else
        goTo(visible.at(std::clamp(formerIndex, 0, visible.size() - 1)), false, false);
}

Table::Table(std::string name, std::vector<FieldDef> fields, TableOptions options)
    : impl_(std::make_unique<Impl>(*this, std::move(name), std::move(fields), options)) {}

Table::~Table() {
    // The loop walks a copy, so a source that takes itself off the list through detachDataSource
    // while detaching does not upset it.
    const std::vector<DataSource*> attached = impl_->sources;
    for (DataSource* source : attached) source->detach();
}

const std::string& Table::name() const { return impl_->name; }
const std::vector<FieldDef>& Table::fields() const { return impl_->fields; }
FieldIndex Table::fieldIndex(std::string_view name) const { return impl_->fieldIndex(name); }
const TableOptions& Table::options() const { return impl_->options; }

// Resolves the field names to indexes once, so reading rows need not look them up. The binding
// keeps the address of `lookup`, which must therefore outlive its use here. A name that is not
// found, or a field that is no lookup field, throws before the binding is stored.
void Table::bindLookup(FieldIndex field, const Table& lookup) {
    impl_->checkField(field);
    const FieldDef& def = impl_->def(field);
    Impl::LookupBinding binding{&lookup, impl_->fieldIndex(def.keyField),
                                lookup.fieldIndex(def.lookupKeyField),
                                lookup.fieldIndex(def.lookupResultField)};
    if (def.kind != FieldKind::Lookup || binding.keyField < 0 || binding.lookupKeyField < 0 ||
        binding.resultField < 0)
        throw std::invalid_argument("table " + impl_->name + ": field " + std::string(def.name) +
                                    " cannot be bound to table " + lookup.name());
    impl_->lookups[static_cast<std::size_t>(field)] = binding;
}

Table::State Table::state() const { return impl_->state; }

bool Table::hasCurrentRow() const { return impl_->currentRecord() != nullptr; }

std::optional<FieldValue> Table::value(FieldIndex field) const {
    impl_->checkField(field);
    return impl_->readValue(impl_->currentRecord(), field);
}
bool Table::isNull(FieldIndex field) const { return !value(field).has_value(); }

// Loading and saving a file read and set every field of every row, so a stored field of the
// asked type takes a direct path; every other field converts through its value.
std::int32_t Table::asInt(FieldIndex field) const {
    const Impl& d = *impl_;
    if (const auto stored = d.intInPlace(d.currentRecord(), field)) return *stored;
    return valueAsInt(value(field));
}

bool Table::asBool(FieldIndex field) const {
    const Impl& d = *impl_;
    if (!d.layout.storesType(field, FieldType::Boolean)) return valueAsBool(value(field));
    const std::byte* record = d.currentRecordHolding(field);
    // Without a record the answer is false, the same as for a never-set value.
    return record && d.layout.getBool(record, field);
}

double Table::asFloat(FieldIndex field) const { return valueAsFloat(value(field)); }

std::string Table::asText(FieldIndex field) const {
    const Impl& d = *impl_;
    if (!d.layout.storesType(field, FieldType::Text)) return valueAsText(value(field));
    const std::byte* record = d.currentRecordHolding(field);
    // getText returns only a view, so the characters are copied into a string of their own.
    return record ? std::string(d.layout.getText(record, field)) : std::string();
}

void Table::setInt(FieldIndex field, std::int32_t value) {
    Impl& d = *impl_;
    // storesType also turns down an index out of range, so the layout is reached only with a valid
    // slot of the right type; everything else is left to setValue.
    if (!d.layout.storesType(field, FieldType::Integer)) return d.setValue(field, value);
    d.layout.setInt(d.recordToWrite(), field, value);
}

void Table::setBool(FieldIndex field, bool value) {
    Impl& d = *impl_;
    if (!d.layout.storesType(field, FieldType::Boolean)) return d.setValue(field, value);
    d.layout.setBool(d.recordToWrite(), field, value);
}

void Table::setFloat(FieldIndex field, double value) { impl_->setValue(field, value); }

void Table::setText(FieldIndex field, std::string_view value) {
    Impl& d = *impl_;
    // The general path takes an owned string, while the direct one below writes from the view
    // without that copy.
    if (!d.layout.storesType(field, FieldType::Text)) return d.setValue(field, std::string(value));
    d.layout.setText(d.recordToWrite(), field, value);
}

void Table::append() { impl_->append(); }
void Table::edit() { impl_->edit(); }
void Table::post() { impl_->post(); }
void Table::cancel() { impl_->cancel(); }
void Table::remove() { impl_->remove(); }

void Table::removeWhere(const FieldEquals& match) {
    Impl& d = *impl_;
    d.checkField(match.field);
    if (!d.layout.isStored(match.field) || d.def(match.field).type != FieldType::Integer)
        throw std::invalid_argument("table " + d.name + ": field " +
                                    std::string(d.def(match.field).name) + " is no stored integer");
    d.checkBrowseMode();
    // The rows are picked before the first removal, since removals change the set being searched.
    // Each is kept with its generation: if a rule removes picked row 7 of generation 1 and a new
    // row takes id 7 with generation 2, the new row is left alone.
    std::vector<std::pair<RowId, std::uint32_t>> picked;
    for (const RowId row : d.rowsHolding(match.field, match.number))
        picked.emplace_back(row, d.store.generation(row));
    // A rule may already have removed a picked row with an earlier one.
    for (const auto& [row, generation] : picked)
        if (d.store.alive(row) && d.store.generation(row) == generation) d.removeRow(row);
}

// Like the data sets the views were built for, every navigation call raises after-scroll,
// also when it stays on the row it stood on or finds no row at all.
void Table::first() {
    impl_->checkBrowseMode();
    impl_->goToFirstVisible();
    impl_->scrolled();
}

void Table::next() {
    Impl& d = *impl_;
    d.checkBrowseMode();
    // after() also gives kNone when the current row is not shown. In that case, as at the last
    // row, the current row stays and only eof turns true.
    const RowId following = d.current == kNoRow ? kNoRow : d.visible.after(d.current);
    if (following == kNoRow)
        d.eof = true;
    else
        d.goTo(following, false, false);
    d.scrolled();
}

void Table::prior() {
    Impl& d = *impl_;
    d.checkBrowseMode();
    // Index 0 is the first shown row and -1 means no shown current row; in both cases there is
    // nothing before it, so only bof is set.
    const int index = d.currentVisibleIndex();
    if (index <= 0)
        d.bof = true;
    else
        d.goTo(d.visible.at(index - 1), false, false);
    d.scrolled();
}

void Table::last() {
    Impl& d = *impl_;
    d.checkBrowseMode();
    if (d.visible.size() == 0)
        d.goTo(kNoRow, true, true);
    else
        d.goTo(d.visible.back(), false, true);
    d.scrolled();
}

bool Table::eof() const { return impl_->eof; }
bool Table::bof() const { return impl_->bof; }
bool Table::isEmpty() const { return impl_->visible.size() == 0; }
int Table::recordCount() const { return impl_->visible.size(); }

// Numbers rows from 1 in row order, whatever sort or filter is on. A row being inserted counts as
// the one after the last: with 5 rows it is number 6.
int Table::recNo() const {
    const Impl& d = *impl_;
    if (d.state == State::Insert) return d.rowOrder.size() + 1;
    if (d.current == kNoRow) return -1;
    return d.rowOrder.indexOf(d.current) + 1;
}

int Table::rowCount() const { return impl_->rowOrder.size(); }

// The position counts from 1 and includes hidden rows; -1 means there is no such row.
int Table::positionOfCode(std::int32_t code) const {
    const Impl& d = *impl_;
    const RowId row = d.findRow(kCodeField, code);
    if (row == kNoRow) return -1;
    const int index = d.rowOrder.indexOf(row);
    return index < 0 ? -1 : index + 1;
}

// Counts from 0 among the shown rows, unlike positionOfCode, and gives -1 for a hidden row as well
// as for a missing one.
int Table::visibleIndexOfCode(std::int32_t code) const {
    const Impl& d = *impl_;
    const RowId row = d.findRow(kCodeField, code);
    return row == kNoRow ? -1 : d.visible.indexOf(row);
}

std::optional<FieldValue> Table::valueAtPosition(int position, FieldIndex field) const {
    const Impl& d = *impl_;
    d.checkField(field);
    // Positions run from 1 to the row count, while RowSequence::at counts from 0 and has no range
    // check, so the test must come first.
    if (position < 1 || position > d.rowOrder.size()) return std::nullopt;
    return d.readValue(d.store.record(d.rowOrder.at(position - 1)), field);
}

std::vector<std::optional<FieldValue>> Table::valuesAtPosition(
    int position, const std::vector<FieldIndex>& fields) const {
    const Impl& d = *impl_;
    for (const FieldIndex field : fields) d.checkField(field);
    // The result has one entry for each asked field even when the position is out of range; the
    // entries are then all empty.
    std::vector<std::optional<FieldValue>> values(fields.size());
    if (position < 1 || position > d.rowOrder.size()) return values;
    const std::byte* record = d.store.record(d.rowOrder.at(position - 1));
    for (std::size_t i = 0; i < fields.size(); ++i) values[i] = d.readValue(record, fields[i]);
    return values;
}

std::vector<std::int32_t> Table::codesInOrder() const {
    const Impl& d = *impl_;
    // Both sequences hold hidden rows too, so a filter does not shorten the list. sortOrder is
    // empty unless a sort is on.
    const RowSequence& order = d.sorted ? d.sortOrder : d.rowOrder;
    std::vector<std::int32_t> codes;
    codes.reserve(static_cast<std::size_t>(order.size()));
    for (const RowId row : order.rows())
        codes.push_back(d.layout.getInt(d.store.record(row), kCodeField));
    return codes;
}

// The row is found by its key and need be neither shown nor current. An unknown Code gives the
// same empty result as a never-set field.
std::optional<FieldValue> Table::valueOfCode(std::int32_t code, FieldIndex field) const {
    const Impl& d = *impl_;
    d.checkField(field);
    const RowId row = d.findRow(kCodeField, code);
    return row == kNoRow ? std::nullopt : d.readValue(d.store.record(row), field);
}

void Table::setIntOfCode(std::int32_t code, FieldIndex field, std::int32_t value) {
    Impl& d = *impl_;
    const RowId row = d.findRow(kCodeField, code);
    // A missing Code is an error here and in editCode, while removeCode merely returns false for
    // it.
    if (row == kNoRow)
        throw TableError("table " + d.name + ": no row with Code " + std::to_string(code));
    d.setIntInPlace(row, field, value);
}

void Table::editCode(std::int32_t code) {
    Impl& d = *impl_;
    d.checkBrowseMode();
    const RowId row = d.findRow(kCodeField, code);
    if (row == kNoRow)
        throw TableError("table " + d.name + ": no row with Code " + std::to_string(code));
    d.editStored(row);
}

bool Table::removeCode(std::int32_t code) {
    Impl& d = *impl_;
    d.checkBrowseMode();
    const RowId row = d.findRow(kCodeField, code);
    if (row == kNoRow) return false;
    d.removeRow(row);
    return true;
}

std::int32_t Table::codeHighWaterMark() const { return impl_->codeMark; }
std::size_t Table::rowBytes() const { return impl_->store.recordSize(); }

bool Table::locate(FieldIndex field, std::int32_t value) {
    Impl& d = *impl_;
    d.checkField(field);
    d.checkBrowseMode();
    RowId found = kNoRow;
    if (d.options.autoKey && field == kCodeField) {
        const RowId row = d.findRow(field, value);
        // The key search also finds hidden rows, but only a shown row may become the current one.
        if (row != kNoRow && d.visible.contains(row)) found = row;
    } else {
        // Without the key the shown rows are tried in their order, so of several equal values the
        // first shown one wins.
        for (RowId row : d.visible.rows()) {
            if (valueEquals(d.readValue(d.store.record(row), field), value)) {
                found = row;
                break;
            }
        }
    }
    // A failed search leaves the current row where it was and raises no after-scroll.
    if (found == kNoRow) return false;
    d.goTo(found, false, false);
    d.scrolled();
    return true;
}

void Table::sortBy(const std::vector<FieldIndex>& fields, bool descending) {
    Impl& d = *impl_;
    if (fields.empty()) {
        clearSort();
        return;
    }
    for (FieldIndex field : fields) d.checkField(field);
    d.checkBrowseMode();
    d.sortFields = fields;
    d.sortDescending = descending;
    // Every row is sorted, hidden ones included, not just those now shown. The old sort keys go
    // first because they belong to the former sort fields; the new ones are made once per row,
    // ahead of the comparisons.
    std::vector<RowId> rows = d.rowOrder.rows();
    d.sortKeys.clear();
    for (RowId row : rows) d.storeSortKey(row);
    // The rows come in row order, so a stable sort keeps equal keys in it.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](RowId a, RowId b) { return d.compareSortKeys(a, b) < 0; });
    d.sortOrder.assign(rows);
    d.sorted = true;
    d.reorderVisible();
    d.notifyReset();
}

void Table::clearSort() {
    Impl& d = *impl_;
    // Leaves before the browse-mode check, so clearing a sort that is not there does nothing in
    // any state.
    if (!d.sorted) return;
    d.checkBrowseMode();
    d.sorted = false;
    d.sortFields.clear();
    d.sortKeys.clear();
    d.sortOrder.assign({});
    d.reorderVisible();
    d.notifyReset();
}

bool Table::isSorted() const { return impl_->sorted; }

void Table::refresh() {
    Impl& d = *impl_;
    d.checkBrowseMode();
    // Remembered so that the current row is kept if it is still shown. Otherwise the first shown
    // row takes over, and after-scroll runs only when the current row really changed.
    const RowId before = d.current;
    d.rebuildVisible();
    if (before == kNoRow || !d.visible.contains(before)) d.goToFirstVisible();
    d.notifyReset();
    if (d.current != before) d.scrolled();
}

void Table::setFilterText(std::string_view text) {
    Impl& d = *impl_;
    // Parsed into a local first, so if the parser throws, the old filter and search stay as they
    // were.
    std::vector<FilterComparison> parsed =
        parseFilterText(text, [&](std::string_view name) { return d.fieldIndex(name); });
    if (d.options.filterSwitch) d.checkBrowseMode();
    d.filterText = std::string(text);
    d.filter = std::move(parsed);
    // A new filter text drops any search that was on, including its prepared matcher.
    d.search = {};
    d.searchMatcher.reset();
    // Without the filter switch the text and its comparisons are kept, but the shown rows are not
    // rebuilt.
    if (!d.options.filterSwitch) return;
    d.rebuildVisible();
    // Goes to the first row even if the old current row is still shown, unlike refresh and
    // setSearch, and so always raises after-scroll.
    d.goToFirstVisible();
    d.notifyReset();
    d.scrolled();
}

void Table::setSearch(RowSearch search) {
    Impl& d = *impl_;
    // A table without the filter switch ignores searches altogether, so searchText does not change
    // either.
    if (!d.options.filterSwitch) return;
    d.checkBrowseMode();
    for (const FieldIndex field : search.textFields) d.checkWritable(field);
    for (const FieldIndex field : search.numberFields) d.checkWritable(field);
    // An empty text means no search, and then there is no matcher. The matcher keeps its own
    // folded copy of the text, so moving `search` into the table afterwards leaves it intact.
    if (search.text.empty()) {
        d.searchMatcher.reset();
    } else {
        d.searchMatcher.emplace(search.text);
    }
    d.search = std::move(search);
    const RowId before = d.current;
    d.rebuildVisible();
    if (before == kNoRow || !d.visible.contains(before)) d.goToFirstVisible();
    d.notifyReset();
    if (d.current != before) d.scrolled();
}

const std::string& Table::searchText() const { return impl_->search.text; }

bool Table::searchHides() const { return impl_->searchHides(); }

const std::string& Table::filterText() const { return impl_->filterText; }

void Table::empty() { impl_->empty(); }

void Table::setJournal(ChangeJournal* journal) { impl_->setJournal(journal); }
ChangeJournal* Table::journal() const { return impl_->journal; }
void Table::reportChangesTo(ChangeReport* report) { impl_->report = report; }

// Calls nest: after two disables the first enable brings the count to 1 and tells nothing, and the
// second brings it to 0 and resets the views.
void Table::disableControls() { ++impl_->disableCount; }

void Table::enableControls() {
    // A surplus enable is ignored; below zero the count would make notifying() false with nothing
    // disabled.
    if (impl_->disableCount == 0) return;
    // One reset stands in for all the single changes that were not told meanwhile.
    if (--impl_->disableCount == 0) impl_->notifyReset();
}

bool Table::controlsDisabled() const { return impl_->disableCount > 0; }

int Table::visibleCount() const { return impl_->visible.size(); }
int Table::currentVisibleIndex() const { return impl_->currentVisibleIndex(); }

void Table::goToVisible(int visibleIndex) {
    Impl& d = *impl_;
    d.checkBrowseMode();
    // A view that follows the current row calls back with it; that is no move.
    if (visibleIndex < 0 || visibleIndex >= d.visible.size() ||
        visibleIndex == d.currentVisibleIndex())
        return;
    d.goTo(d.visible.at(visibleIndex), false, false);
    d.scrolled();
}

std::optional<FieldValue> Table::valueAt(int visibleIndex, FieldIndex field) const {
    const Impl& d = *impl_;
    d.checkField(field);
    // An index outside the shown rows gives an empty value, so a view may ask with -1 or with a
    // row that has just gone.
    if (visibleIndex < 0 || visibleIndex >= d.visible.size()) return std::nullopt;
    return d.readValue(d.store.record(d.visible.at(visibleIndex)), field);
}

std::string Table::displayTextAt(int visibleIndex, FieldIndex field) const {
    // A place outside the shown rows reads the same as a never-set field, since valueAt returns an
    // empty value for both.
    return valueAsText(valueAt(visibleIndex, field));
}

void Table::attachDataSource(DataSource* source) {
    auto& sources = impl_->sources;
    // Attaching a source twice keeps one entry, so it does not hear each change double.
    if (std::find(sources.begin(), sources.end(), source) == sources.end())
        sources.push_back(source);
    // While controls are disabled the reset is left out, because the last enableControls sends one
    // to the attached sources.
    if (impl_->disableCount == 0) source->notifyReset();
}

// Only the pointer is dropped, as the table does not own its sources; an unknown source changes
// nothing.
void Table::detachDataSource(DataSource* source) { std::erase(impl_->sources, source); }

}  // namespace zalvon::channeldb
