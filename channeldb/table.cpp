#include "channeldb/table.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "channeldb/data_source.h"
#include "channeldb/equality_index.h"
#include "channeldb/field_value.h"
#include "channeldb/filter_expression.h"
#include "channeldb/row_layout.h"
#include "channeldb/row_sequence.h"
#include "channeldb/row_store.h"

namespace zalvon::channeldb {

namespace {

constexpr RowId kNoRow = UINT32_MAX;
constexpr FieldIndex kCodeField = 0;

bool sameNameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string cannotModify(const FieldDef& field) {
    return "Field '" + std::string(field.name) + "' cannot be modified";
}

}  // namespace

struct Table::Impl {
    struct LookupBinding {
        const Table* table = nullptr;
        FieldIndex keyField = -1;
        FieldIndex lookupKeyField = -1;
        FieldIndex resultField = -1;
    };

    class CalcRowImpl;

    Impl(Table& owner, std::string tableName, std::vector<FieldDef> fieldDefs, TableOptions opts)
        : self(owner),
          name(std::move(tableName)),
          fields(std::move(fieldDefs)),
          options(opts),
          layout(fields),
          store(layout.recordSize()),
          lookups(fields.size()) {}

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

    std::unordered_map<std::int32_t, RowId> rowByCode;
    std::int32_t codeMark = -1;
    std::unordered_map<FieldIndex, EqualityIndex> equalityIndexes;

    std::string filterText;
    std::vector<FilterComparison> filter;

    State state = State::Browse;
    std::vector<std::byte> pending;
    RowId editRow = kNoRow;
    RowId currentBeforeInsert = kNoRow;
    RowId current = kNoRow;
    bool eof = true;
    bool bof = true;

    int disableCount = 0;
    std::vector<DataSource*> sources;

    // ---- fields and values -------------------------------------------------------------

    void checkField(FieldIndex field) const {
        if (field < 0 || static_cast<std::size_t>(field) >= fields.size())
            throw std::out_of_range("table " + name + ": no field " + std::to_string(field));
    }
    const FieldDef& def(FieldIndex field) const { return fields[static_cast<std::size_t>(field)]; }

    FieldIndex fieldIndex(std::string_view fieldName) const {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (sameNameNoCase(fields[i].name, fieldName)) return static_cast<FieldIndex>(i);
        return -1;
    }

    bool filterApplies() const { return options.filterSwitch && !filter.empty(); }
    RowSequence& order() { return sorted ? sortOrder : rowOrder; }

    std::optional<FieldValue> storedValue(const std::byte* record, FieldIndex field) const {
        if (layout.isNull(record, field)) return std::nullopt;
        switch (def(field).type) {
        case FieldType::Integer: return layout.getInt(record, field);
        case FieldType::Boolean: return layout.getBool(record, field);
        case FieldType::Float: return layout.getFloat(record, field);
        case FieldType::Text: return std::string(layout.getText(record, field));
        }
        return std::nullopt;
    }

    std::optional<FieldValue> readValue(const std::byte* record, FieldIndex field) const;
    std::optional<FieldValue> lookupValue(const std::byte* record, FieldIndex field) const;
    std::optional<FieldValue> calculatedValue(const std::byte* record, FieldIndex field) const;

    void writeValue(std::byte* record, FieldIndex field, const FieldValue& value) const {
        const FieldValue converted = convertValue(value, def(field).type);
        if (const auto* i = std::get_if<std::int32_t>(&converted)) layout.setInt(record, field, *i);
        else if (const auto* b = std::get_if<bool>(&converted)) layout.setBool(record, field, *b);
        else if (const auto* d = std::get_if<double>(&converted)) layout.setFloat(record, field, *d);
        else layout.setText(record, field, std::get<std::string>(converted));
    }

    const std::byte* currentRecord() const {
        if (state != State::Browse) return pending.data();
        return current == kNoRow ? nullptr : store.record(current);
    }

    // First row in row order whose integer field equals `key`.
    RowId findRow(FieldIndex field, std::int32_t key) const {
        if (options.autoKey && field == kCodeField) {
            const auto found = rowByCode.find(key);
            return found == rowByCode.end() ? kNoRow : found->second;
        }
        for (int i = 0; i < rowOrder.size(); ++i) {
            const RowId row = rowOrder.at(i);
            if (valueEquals(readValue(store.record(row), field), key)) return row;
        }
        return kNoRow;
    }

    bool passesFilter(RowId row) const {
        if (!filterApplies()) return true;
        const std::byte* record = store.record(row);
        for (const FilterComparison& c : filter) {
            if (layout.isStored(c.field) && def(c.field).type == FieldType::Integer) {
                if (layout.isNull(record, c.field) || layout.getInt(record, c.field) != c.value)
                    return false;
            } else if (!valueEquals(readValue(record, c.field), c.value)) {
                return false;
            }
        }
        return true;
    }

    // ---- views ----------------------------------------------------------------------------

    template <typename Notify>
    void notifySources(Notify notify) {
        if (disableCount > 0) return;
        const std::vector<DataSource*> targets = sources;  // a listener may detach
        for (DataSource* source : targets) notify(*source);
    }
    void notifyReset() {
        notifySources([](DataSource& s) { s.notifyReset(); });
    }
    void notifyRowChanged(int visibleIndex) {
        notifySources([&](DataSource& s) { s.notifyRowChanged(visibleIndex); });
    }

    int currentVisibleIndex() const {
        if (state == State::Insert || current == kNoRow) return -1;
        return visible.indexOf(current);
    }

    // The current row changed: views follow it, then the after-scroll rule runs.
    void scrolled() {
        const int index = currentVisibleIndex();
        notifySources([&](DataSource& s) { s.notifyCurrentRowChanged(index); });
        if (self.onAfterScroll) self.onAfterScroll(self);
    }

    void goTo(RowId row, bool atStart, bool atEnd) {
        current = row;
        bof = atStart;
        eof = atEnd;
    }
    void goToFirstVisible() {
        if (visible.size() == 0) goTo(kNoRow, true, true);
        else goTo(visible.at(0), true, false);
    }

    // ---- ordering -------------------------------------------------------------------------

    const std::optional<FieldValue>* sortKeyOf(RowId row) const {
        return sortKeys.data() + static_cast<std::size_t>(row) * sortFields.size();
    }

    // Reads the row's sort values afresh; false when none of them changed.
    bool storeSortKey(RowId row) {
        const std::size_t width = sortFields.size();
        const std::size_t start = static_cast<std::size_t>(row) * width;
        if (sortKeys.size() < start + width) sortKeys.resize(start + width);
        bool changed = false;
        for (std::size_t i = 0; i < width; ++i) {
            std::optional<FieldValue> value = readValue(store.record(row), sortFields[i]);
            if (value == sortKeys[start + i]) continue;
            sortKeys[start + i] = std::move(value);
            changed = true;
        }
        return changed;
    }

    int compareSortKeys(RowId a, RowId b) const {
        const std::optional<FieldValue>* ka = sortKeyOf(a);
        const std::optional<FieldValue>* kb = sortKeyOf(b);
        for (std::size_t i = 0; i < sortFields.size(); ++i) {
            const int c = compareValues(ka[i], kb[i]);
            if (c != 0) return sortDescending ? -c : c;
        }
        return 0;
    }

    // Rows with equal keys keep their row order, in either direction.
    bool sortsBefore(RowId a, RowId b) const {
        const int c = compareSortKeys(a, b);
        return c != 0 ? c < 0 : rowOrder.slotOf(a) < rowOrder.slotOf(b);
    }

    void sortRows(std::vector<RowId>& rows) {
        RowSequence& by = order();
        std::sort(rows.begin(), rows.end(),
                  [&](RowId a, RowId b) { return by.slotOf(a) < by.slotOf(b); });
    }

    void reorderVisible() {
        std::vector<RowId> rows;
        if (visible.size() > order().size() / 8) {
            // Most rows are shown: one pass over the new order is cheaper than sorting.
            rows = order().rows();
            std::erase_if(rows, [&](RowId row) { return !visible.contains(row); });
        } else {
            rows = visible.rows();
            sortRows(rows);
        }
        visible.assign(rows);
    }

    // Puts a new or changed row at its place in the sort order; false when it stays.
    bool placeInSortOrder(RowId row, bool isNew) {
        if (!storeSortKey(row) && !isNew) return false;
        std::vector<RowId> rows = sortOrder.rows();
        std::erase(rows, row);
        const auto place = std::lower_bound(rows.begin(), rows.end(), row,
                                            [&](RowId a, RowId b) { return sortsBefore(a, b); });
        rows.insert(place, row);
        sortOrder.assign(rows);
        return true;
    }

    // Puts a row into the visible list or takes it out after its values or place changed.
    void updateVisibility(RowId row, bool placeChanged) {
        const bool passes = passesFilter(row);
        const bool shown = visible.contains(row);
        if (passes == shown && (!placeChanged || !passes)) return;
        if (passes && !shown && !sorted && rowOrder.slotOf(row) >= lastVisibleSlot()) {
            visible.pushBack(row);
            return;
        }
        std::vector<RowId> rows = visible.rows();
        std::erase(rows, row);
        if (passes) {
            RowSequence& by = order();
            const auto place = std::lower_bound(rows.begin(), rows.end(), row, [&](RowId a, RowId b) {
                return by.slotOf(a) < by.slotOf(b);
            });
            rows.insert(place, row);
        }
        visible.assign(rows);
    }

    int lastVisibleSlot() const {
        return visible.size() == 0 ? -1 : rowOrder.slotOf(visible.at(visible.size() - 1));
    }

    EqualityIndex& equalityIndex(FieldIndex field) {
        const auto found = equalityIndexes.find(field);
        if (found != equalityIndexes.end()) return found->second;
        EqualityIndex& index = equalityIndexes[field];
        for (RowId row : rowOrder.rows()) {
            const std::byte* record = store.record(row);
            if (!layout.isNull(record, field)) index.add(layout.getInt(record, field), row);
        }
        return index;
    }

    void noteIndexedValues(RowId row, const std::byte* before) {
        const std::byte* record = store.record(row);
        for (auto& [field, index] : equalityIndexes) {
            if (layout.isNull(record, field)) continue;
            const std::int32_t value = layout.getInt(record, field);
            if (before && !layout.isNull(before, field) && layout.getInt(before, field) == value)
                continue;
            index.add(value, row);
        }
    }

    void rebuildVisible() {
        std::vector<RowId> rows;
        const auto indexed = std::find_if(filter.begin(), filter.end(), [&](const FilterComparison& c) {
            return layout.isStored(c.field) && def(c.field).type == FieldType::Integer;
        });
        if (!filterApplies()) {
            rows = order().rows();
        } else if (indexed != filter.end()) {
            const FieldIndex field = indexed->field;
            const std::int32_t value = indexed->value;
            rows = equalityIndex(field).rowsWith(value, [&](RowId row) {
                const std::byte* record = store.record(row);
                return store.alive(row) && !layout.isNull(record, field) &&
                       layout.getInt(record, field) == value;
            });
            std::erase_if(rows, [&](RowId row) { return !passesFilter(row); });
            sortRows(rows);
        } else {
            rows = order().rows();
            std::erase_if(rows, [&](RowId row) { return !passesFilter(row); });
        }
        visible.assign(rows);
    }

    // ---- changing rows --------------------------------------------------------------------

    void checkBrowseMode() {
        if (state != State::Browse) post();
    }

    void append() {
        checkBrowseMode();
        currentBeforeInsert = current;
        pending.assign(store.recordSize(), std::byte{0});
        if (options.autoKey) layout.setInt(pending.data(), kCodeField, codeMark + 1);
        state = State::Insert;
        bof = eof = false;
        if (self.onAfterInsert) self.onAfterInsert(self);
        scrolled();
    }

    void edit() {
        if (state != State::Browse) return;
        if (visible.size() == 0 || current == kNoRow) {
            append();
            return;
        }
        const std::byte* record = store.record(current);
        pending.assign(record, record + store.recordSize());
        editRow = current;
        state = State::Edit;
    }

    void setValue(FieldIndex field, const FieldValue& value) {
        checkField(field);
        if (def(field).kind != FieldKind::Stored) throw TableError(cannotModify(def(field)));
        if (state == State::Browse) edit();
        writeValue(pending.data(), field, value);
    }

    void post() {
        if (state == State::Browse) return;
        const State posting = state;
        if (self.onBeforePost) self.onBeforePost(self);
        if (state != posting) return;  // the rule stored or dropped the row itself
        const bool hasCode = options.autoKey && !layout.isNull(pending.data(), kCodeField);
        const std::int32_t code = hasCode ? layout.getInt(pending.data(), kCodeField) : 0;
        if (hasCode) {
            const auto holder = rowByCode.find(code);
            if (holder != rowByCode.end() && (posting == State::Insert || holder->second != editRow))
                throw TableError(std::string(kDuplicateKeyError));
        }
        if (posting == State::Insert) storeNewRow();
        else storeEditedRow();
    }

    void noteCode(RowId row) {
        if (!options.autoKey || layout.isNull(store.record(row), kCodeField)) return;
        const std::int32_t code = layout.getInt(store.record(row), kCodeField);
        rowByCode[code] = row;
        codeMark = std::max(codeMark, code);
    }

    void forgetCode(RowId row) {
        if (!options.autoKey || layout.isNull(store.record(row), kCodeField)) return;
        const auto found = rowByCode.find(layout.getInt(store.record(row), kCodeField));
        if (found != rowByCode.end() && found->second == row) rowByCode.erase(found);
    }

    void storeNewRow() {
        const RowId row = store.allocate(pending.data());
        state = State::Browse;
        rowOrder.pushBack(row);
        noteCode(row);
        noteIndexedValues(row, nullptr);
        if (sorted) placeInSortOrder(row, true);
        updateVisibility(row, sorted);
        if (visible.contains(row)) {
            goTo(row, false, false);
            notifyReset();
            return;
        }
        // A new row the filter hides is stored but not shown; the cursor goes back.
        const bool returned = currentBeforeInsert != kNoRow && visible.contains(currentBeforeInsert);
        if (returned) goTo(currentBeforeInsert, false, false);
        else goToFirstVisible();
        notifyReset();
        scrolled();
    }

    void storeEditedRow() {
        const RowId row = editRow;
        const std::vector<std::byte> before(store.record(row), store.record(row) + store.recordSize());
        forgetCode(row);
        std::copy(pending.begin(), pending.end(), store.record(row));
        state = State::Browse;
        editRow = kNoRow;
        noteCode(row);
        noteIndexedValues(row, before.data());
        const int indexBefore = visible.indexOf(row);
        const bool moved = sorted && placeInSortOrder(row, false);
        updateVisibility(row, moved);
        const int indexAfter = visible.indexOf(row);
        if (indexAfter >= 0 && indexAfter == indexBefore && !moved) {
            notifyRowChanged(indexAfter);
            return;
        }
        notifyReset();
        if (indexAfter < 0 && current == row) {
            // The changed row no longer passes the filter: the cursor moves on as after a delete.
            followRemoved(indexBefore);
            scrolled();
        }
    }

    void followRemoved(int formerIndex) {
        if (visible.size() == 0) goTo(kNoRow, true, true);
        else goTo(visible.at(std::clamp(formerIndex, 0, visible.size() - 1)), false, false);
    }

    void cancel() {
        if (state == State::Browse) return;
        const bool wasInsert = state == State::Insert;
        state = State::Browse;
        editRow = kNoRow;
        if (!wasInsert) return;
        if (currentBeforeInsert != kNoRow && visible.contains(currentBeforeInsert))
            goTo(currentBeforeInsert, false, false);
        else goToFirstVisible();
        scrolled();
    }

    void remove() {
        if (state == State::Insert) {
            cancel();
            return;
        }
        cancel();  // an unposted edit is dropped with the row
        if (visible.size() == 0 || current == kNoRow) throw TableError(std::string(kEmptyDatasetError));
        const RowId row = current;
        const std::uint32_t generation = store.generation(row);
        if (self.onBeforeDelete) self.onBeforeDelete(self);
        checkBrowseMode();
        if (!store.alive(row) || store.generation(row) != generation) return;  // the rule removed it
        const int index = visible.indexOf(row);
        const bool wasCurrent = current == row;
        forgetCode(row);
        rowOrder.erase(row);
        sortOrder.erase(row);
        visible.erase(row);
        store.release(row);
        if (wasCurrent) followRemoved(index);
        notifyReset();
        scrolled();
    }

    void empty() {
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
        codeMark = -1;
        equalityIndexes.clear();
        notifyReset();
    }
};

// The calc-fields rule reads a copy of the row, so it may touch any table meanwhile.
class Table::Impl::CalcRowImpl : public CalcRow {
public:
    CalcRowImpl(const Impl& impl, const std::byte* record)
        : impl_(impl), record_(record, record + impl.store.recordSize()), calculated_(impl.fields.size()) {}

    std::optional<FieldValue> value(FieldIndex field) const {
        impl_.checkField(field);
        if (impl_.def(field).kind == FieldKind::Calculated) return calculated_[static_cast<std::size_t>(field)];
        return impl_.readValue(record_.data(), field);
    }

    std::int32_t asInt(FieldIndex field) const override { return valueAsInt(value(field)); }
    std::string asText(FieldIndex field) const override { return valueAsText(value(field)); }
    void setInt(FieldIndex field, std::int32_t v) override { set(field, v); }
    void setText(FieldIndex field, std::string_view v) override { set(field, std::string(v)); }

private:
    void set(FieldIndex field, const FieldValue& v) {
        impl_.checkField(field);
        const FieldDef& def = impl_.def(field);
        if (def.kind != FieldKind::Calculated) throw TableError(cannotModify(def));
        FieldValue converted = convertValue(v, def.type);
        if (auto* text = std::get_if<std::string>(&converted))
            if (text->size() > static_cast<std::size_t>(std::max(def.size, 0))) text->resize(static_cast<std::size_t>(def.size));
        calculated_[static_cast<std::size_t>(field)] = std::move(converted);
    }

    const Impl& impl_;
    std::vector<std::byte> record_;
    std::vector<std::optional<FieldValue>> calculated_;
};

std::optional<FieldValue> Table::Impl::readValue(const std::byte* record, FieldIndex field) const {
    if (!record) return std::nullopt;
    switch (def(field).kind) {
    case FieldKind::Stored: return storedValue(record, field);
    case FieldKind::Lookup: return lookupValue(record, field);
    case FieldKind::Calculated: return calculatedValue(record, field);
    }
    return std::nullopt;
}

std::optional<FieldValue> Table::Impl::lookupValue(const std::byte* record, FieldIndex field) const {
    const LookupBinding& binding = lookups[static_cast<std::size_t>(field)];
    if (!binding.table) return std::nullopt;
    const std::optional<FieldValue> key = readValue(record, binding.keyField);
    if (!key) return std::nullopt;
    const Impl& target = *binding.table->impl_;
    const RowId row = target.findRow(binding.lookupKeyField, valueAsInt(key));
    if (row == kNoRow) return std::nullopt;
    std::optional<FieldValue> result = target.readValue(target.store.record(row), binding.resultField);
    if (result) result = convertValue(*result, def(field).type);
    if (auto* text = result ? std::get_if<std::string>(&*result) : nullptr)
        if (def(field).size > 0 && text->size() > static_cast<std::size_t>(def(field).size))
            text->resize(static_cast<std::size_t>(def(field).size));
    return result;
}

std::optional<FieldValue> Table::Impl::calculatedValue(const std::byte* record, FieldIndex field) const {
    if (!self.onCalcFields) return std::nullopt;
    CalcRowImpl row(*this, record);
    self.onCalcFields(row);
    return row.value(field);
}

// ---- Table ------------------------------------------------------------------------------

Table::Table(std::string name, std::vector<FieldDef> fields, TableOptions options)
    : impl_(std::make_unique<Impl>(*this, std::move(name), std::move(fields), options)) {
    if (options.autoKey && (impl_->fields.empty() || impl_->fields[0].type != FieldType::Integer ||
                            impl_->fields[0].kind != FieldKind::Stored))
        throw std::invalid_argument("table " + impl_->name + ": an automatic key needs an integer field 0");
}

Table::~Table() {
    const std::vector<DataSource*> attached = impl_->sources;
    for (DataSource* source : attached) source->detach();
}

const std::string& Table::name() const { return impl_->name; }
const std::vector<FieldDef>& Table::fields() const { return impl_->fields; }
FieldIndex Table::fieldIndex(std::string_view name) const { return impl_->fieldIndex(name); }
const TableOptions& Table::options() const { return impl_->options; }

void Table::bindLookup(FieldIndex field, const Table& lookup) {
    impl_->checkField(field);
    const FieldDef& def = impl_->def(field);
    Impl::LookupBinding binding{&lookup, impl_->fieldIndex(def.keyField), lookup.fieldIndex(def.lookupKeyField),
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
std::int32_t Table::asInt(FieldIndex field) const { return valueAsInt(value(field)); }
bool Table::asBool(FieldIndex field) const { return valueAsBool(value(field)); }
double Table::asFloat(FieldIndex field) const { return valueAsFloat(value(field)); }
std::string Table::asText(FieldIndex field) const { return valueAsText(value(field)); }

void Table::setInt(FieldIndex field, std::int32_t value) { impl_->setValue(field, value); }
void Table::setBool(FieldIndex field, bool value) { impl_->setValue(field, value); }
void Table::setFloat(FieldIndex field, double value) { impl_->setValue(field, value); }
void Table::setText(FieldIndex field, std::string_view value) { impl_->setValue(field, std::string(value)); }

void Table::append() { impl_->append(); }
void Table::edit() { impl_->edit(); }
void Table::post() { impl_->post(); }
void Table::cancel() { impl_->cancel(); }
void Table::remove() { impl_->remove(); }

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
    const int index = d.currentVisibleIndex();
    if (index < 0 || index + 1 >= d.visible.size()) d.eof = true;
    else d.goTo(d.visible.at(index + 1), false, false);
    d.scrolled();
}

void Table::prior() {
    Impl& d = *impl_;
    d.checkBrowseMode();
    const int index = d.currentVisibleIndex();
    if (index <= 0) d.bof = true;
    else d.goTo(d.visible.at(index - 1), false, false);
    d.scrolled();
}

void Table::last() {
    Impl& d = *impl_;
    d.checkBrowseMode();
    if (d.visible.size() == 0) d.goTo(kNoRow, true, true);
    else d.goTo(d.visible.at(d.visible.size() - 1), false, true);
    d.scrolled();
}

bool Table::eof() const { return impl_->eof; }
bool Table::bof() const { return impl_->bof; }
bool Table::isEmpty() const { return impl_->visible.size() == 0; }
int Table::recordCount() const { return impl_->visible.size(); }

int Table::recNo() const {
    const Impl& d = *impl_;
    if (d.state == State::Insert) return d.rowOrder.size() + 1;
    if (d.current == kNoRow) return -1;
    return d.rowOrder.indexOf(d.current) + 1;
}

bool Table::locate(FieldIndex field, std::int32_t value) {
    Impl& d = *impl_;
    d.checkField(field);
    d.checkBrowseMode();
    RowId found = kNoRow;
    if (d.options.autoKey && field == kCodeField) {
        const RowId row = d.findRow(field, value);
        if (row != kNoRow && d.visible.contains(row)) found = row;
    } else {
        for (RowId row : d.visible.rows()) {
            if (valueEquals(d.readValue(d.store.record(row), field), value)) {
                found = row;
                break;
            }
        }
    }
    if (found == kNoRow) return false;
    d.goTo(found, false, false);
    d.scrolled();
    return true;
}

void Table::moveRow(int fromPosition, int toPosition) {
    Impl& d = *impl_;
    d.checkBrowseMode();
    const int count = d.rowOrder.size();
    if (d.sorted || fromPosition == toPosition || fromPosition < 1 || fromPosition > count ||
        toPosition < 1 || toPosition > count)
        return;
    std::vector<RowId> rows = d.rowOrder.rows();
    const auto from = rows.begin() + (fromPosition - 1);
    const auto to = rows.begin() + (toPosition - 1);
    const RowId moved = *from;
    if (from < to) std::rotate(from, from + 1, to + 1);
    else std::rotate(to, from, from + 1);
    d.rowOrder.assign(rows);
    d.updateVisibility(moved, true);
    d.notifyReset();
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
    std::vector<RowId> rows = d.rowOrder.rows();
    d.sortKeys.clear();
    for (RowId row : rows) d.storeSortKey(row);
    // The rows come in row order, so a stable sort keeps equal keys in it.
    std::stable_sort(rows.begin(), rows.end(), [&](RowId a, RowId b) { return d.compareSortKeys(a, b) < 0; });
    d.sortOrder.assign(rows);
    d.sorted = true;
    d.reorderVisible();
    d.notifyReset();
}

void Table::clearSort() {
    Impl& d = *impl_;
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
    const RowId before = d.current;
    d.rebuildVisible();
    if (before == kNoRow || !d.visible.contains(before)) d.goToFirstVisible();
    d.notifyReset();
    if (d.current != before) d.scrolled();
}

void Table::setFilterText(std::string_view text) {
    Impl& d = *impl_;
    std::vector<FilterComparison> parsed =
        parseFilterText(text, [&](std::string_view name) { return d.fieldIndex(name); });
    if (d.options.filterSwitch) d.checkBrowseMode();
    d.filterText = std::string(text);
    d.filter = std::move(parsed);
    if (!d.options.filterSwitch) return;
    d.rebuildVisible();
    d.goToFirstVisible();
    d.notifyReset();
    d.scrolled();
}

const std::string& Table::filterText() const { return impl_->filterText; }

void Table::empty() { impl_->empty(); }

void Table::disableControls() { ++impl_->disableCount; }

void Table::enableControls() {
    if (impl_->disableCount == 0) return;
    if (--impl_->disableCount == 0) impl_->notifyReset();
}

bool Table::controlsDisabled() const { return impl_->disableCount > 0; }

int Table::visibleCount() const { return impl_->visible.size(); }
int Table::currentVisibleIndex() const { return impl_->currentVisibleIndex(); }

void Table::goToVisible(int visibleIndex) {
    Impl& d = *impl_;
    d.checkBrowseMode();
    if (visibleIndex < 0 || visibleIndex >= d.visible.size()) return;
    d.goTo(d.visible.at(visibleIndex), false, false);
    d.scrolled();
}

std::optional<FieldValue> Table::valueAt(int visibleIndex, FieldIndex field) const {
    const Impl& d = *impl_;
    d.checkField(field);
    if (visibleIndex < 0 || visibleIndex >= d.visible.size()) return std::nullopt;
    return d.readValue(d.store.record(d.visible.at(visibleIndex)), field);
}

std::string Table::displayTextAt(int visibleIndex, FieldIndex field) const {
    return valueAsText(valueAt(visibleIndex, field));
}

void Table::attachDataSource(DataSource* source) {
    auto& sources = impl_->sources;
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
    if (impl_->disableCount == 0) source->notifyReset();
}

void Table::detachDataSource(DataSource* source) { std::erase(impl_->sources, source); }

}  // namespace zalvon::channeldb
