/*
 * Reads, writes and compares the field values of a table's records. Reads meet in readValue, which
 * goes by the field's kind to the record itself, to a row of another table or to the calc-fields
 * rule, and gives an empty optional for null. Lookups and calculated rows call readValue again, so
 * one read can nest through several fields and tables. The filter and the search go straight to
 * the record layout where they can and so skip that path.
 */
#include <algorithm>
#include <cctype>

#include "channeldb/field_value.h"
#include "channeldb/table_impl.h"

namespace zalvon::channeldb {

namespace {

bool sameNameNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal takes its length from `a` alone. The casts
    // matter for letters above 127: std::tolower is undefined for negative values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

MarkedText cannotModify(const FieldDef& field) {
    return Filled(ZALVON_TR_NOOP("CoreText", "Field '%1' cannot be modified"),
                  {std::string(field.name)});
}

}  // namespace

// The calc-fields rule reads a copy of the row, so it may touch any table meanwhile. The
// copies live in buffers kept per nesting level: views and the favourite rule read
// calculated fields for many rows, and each read would otherwise allocate twice.
class Table::Impl::CalcRowImpl : public CalcRow {
public:
    // The buffers still hold the row that used this level before, so calculated values are reset;
    // a field the rule leaves unset then reads as null.
    CalcRowImpl(const Impl& impl, const std::byte* record) : impl_(impl), scratch_(claim(impl)) {
        scratch_.record.assign(record, record + impl.store.recordSize());
        scratch_.calculated.resize(impl.fields.size());
        for (auto& value : scratch_.calculated) value.reset();
    }
    // Gives the nesting level back. Rows must therefore end in the reverse order of their
    // creation, and a copy would give the level back twice.
    ~CalcRowImpl() override { --impl_.calcDepth; }
    CalcRowImpl(const CalcRowImpl&) = delete;
    CalcRowImpl& operator=(const CalcRowImpl&) = delete;

    std::optional<FieldValue> value(FieldIndex field) const {
        impl_.checkField(field);
        // Taken from the scratch values: readValue would run the rule again from inside the rule,
        // without end.
        if (impl_.def(field).kind == FieldKind::Calculated)
            return scratch_.calculated[static_cast<std::size_t>(field)];
        return impl_.readValue(scratch_.record.data(), field);
    }

    std::int32_t asInt(FieldIndex field) const override {
        if (const auto stored = impl_.intInPlace(scratch_.record.data(), field)) return *stored;
        return valueAsInt(value(field));
    }
    std::string asText(FieldIndex field) const override { return valueAsText(value(field)); }
    void setInt(FieldIndex field, std::int32_t v) override {
        slot(field) = valueForField(v, calculatedDef(field));
    }
    void setText(FieldIndex field, std::string_view v) override {
        const FieldDef& def = calculatedDef(field);
        // Text longer than the field is cut to its size in bytes: 25 bytes set into a field of
        // size 20 keep the first 20.
        if (def.type == FieldType::Text)
            slot(field) = std::string(v.substr(0, static_cast<std::size_t>(def.size)));
        else
            slot(field) = valueForField(std::string(v), def);
    }

private:
    // `calcDepth` is the number of rows in use and also the index of the next free buffer. The
    // buffers are held by pointer, so growing the vector leaves the references of outer rows
    // valid.
    static CalcScratch& claim(const Impl& impl) {
        if (impl.calcDepth == impl.calcScratch.size())
            impl.calcScratch.push_back(std::make_unique<CalcScratch>());
        return *impl.calcScratch[impl.calcDepth++];
    }

    // Only calculated fields may be set while calculating.
    const FieldDef& calculatedDef(FieldIndex field) const {
        impl_.checkField(field);
        const FieldDef& def = impl_.def(field);
        if (def.kind != FieldKind::Calculated) throw TableError(cannotModify(def));
        return def;
    }
    std::optional<FieldValue>& slot(FieldIndex field) {
        return scratch_.calculated[static_cast<std::size_t>(field)];
    }

    const Impl& impl_;
    CalcScratch& scratch_;
};

void Table::Impl::checkField(FieldIndex field) const {
    if (field < 0 || static_cast<std::size_t>(field) >= fields.size())
        throw std::out_of_range("table " + name + ": no field " + std::to_string(field));
}

// Gives -1 for an unknown name, which checkField refuses as an index.
FieldIndex Table::Impl::fieldIndex(std::string_view fieldName) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (sameNameNoCase(fields[i].name, fieldName)) return static_cast<FieldIndex>(i);
    return -1;
}

std::optional<FieldValue> Table::Impl::readValue(const std::byte* record, FieldIndex field) const {
    if (!record) return std::nullopt;
    switch (def(field).kind) {
        case FieldKind::Stored:
            return storedValue(record, field);
        case FieldKind::Lookup:
            return lookupValue(record, field);
        case FieldKind::Calculated:
            return calculatedValue(record, field);
    }
    return std::nullopt;
}

std::optional<FieldValue> Table::Impl::storedValue(const std::byte* record,
                                                   FieldIndex field) const {
    // Tested before the getters, whose plain values have no way to say null.
    if (layout.isNull(record, field)) return std::nullopt;
    switch (def(field).type) {
        case FieldType::Integer:
            return layout.getInt(record, field);
        case FieldType::Boolean:
            return layout.getBool(record, field);
        case FieldType::Float:
            return layout.getFloat(record, field);
        case FieldType::Text:
            return std::string(layout.getText(record, field));
    }
    return std::nullopt;
}

// Follows the key in this record to a row of the other table and reads the result field there. An
// unbound lookup, a null key, a key without a row or a null result all give null.
std::optional<FieldValue> Table::Impl::lookupValue(const std::byte* record,
                                                   FieldIndex field) const {
    const LookupBinding& binding = lookups[static_cast<std::size_t>(field)];
    if (!binding.table) return std::nullopt;
    const std::optional<FieldValue> key = readValue(record, binding.keyField);
    if (!key) return std::nullopt;
    const Impl& target = *binding.table->impl_;
    const RowId row = target.findRow(binding.lookupKeyField, valueAsInt(key));
    if (row == kNoRow) return std::nullopt;
    const std::optional<FieldValue> result =
        target.readValue(target.store.record(row), binding.resultField);
    if (!result) return std::nullopt;
    // The other table's field may have another type, so the result is fitted to this field.
    return valueForField(*result, def(field));
}

std::optional<FieldValue> Table::Impl::calculatedValue(const std::byte* record,
                                                       FieldIndex field) const {
    // The rule runs for the whole row at every read, though one field is returned: reading two
    // calculated fields runs it twice.
    if (!self.onCalcFields) return std::nullopt;
    CalcRowImpl row(*this, record);
    self.onCalcFields(row);
    return row.value(field);
}

void Table::Impl::checkWritable(FieldIndex field) const {
    checkField(field);
    if (def(field).kind != FieldKind::Stored) throw TableError(cannotModify(def(field)));
}

// Converting first makes the value's type match the field's, so the type alone picks the setter.
// The field's kind is not tested here; checkWritable does that.
void Table::Impl::writeValue(std::byte* record, FieldIndex field, const FieldValue& value) const {
    const FieldValue converted = convertValue(value, def(field).type);
    if (const auto* i = std::get_if<std::int32_t>(&converted))
        layout.setInt(record, field, *i);
    else if (const auto* b = std::get_if<bool>(&converted))
        layout.setBool(record, field, *b);
    else if (const auto* d = std::get_if<double>(&converted))
        layout.setFloat(record, field, *d);
    else
        layout.setText(record, field, std::get<std::string>(converted));
}

// First row in row order whose field equals `key`; the automatic key is found by its index.
RowId Table::Impl::findRow(FieldIndex field, std::int32_t key) const {
    // The scan below reads the field row by row. If several rows hold the key, the earliest in row
    // order wins, so moving rows can change the answer.
    if (options.autoKey && field == kCodeField) return rowByCode.find(key);
    // Lookup tables without key hold a handful of rows.
    for (int i = 0; i < rowOrder.size(); ++i) {
        const RowId row = rowOrder.at(i);
        if (valueEquals(readValue(store.record(row), field), key)) return row;
    }
    return kNoRow;
}

// The code list and the matcher must both agree when both are set. The list has to be sorted
// ascending for the binary search.
bool Table::Impl::matchesSearch(const std::byte* record) const {
    // Field 0 is the `Code` of a table with an automatic key.
    if (search.codes && !std::ranges::binary_search(*search.codes, layout.getInt(record, 0)))
        return false;
    if (!searchMatcher) return true;
    // One matching field is enough, and null fields never match.
    for (const FieldIndex field : search.numberFields) {
        if (!layout.isNull(record, field) && searchMatcher->equals(layout.getInt(record, field)))
            return true;
    }
    for (const FieldIndex field : search.textFields) {
        if (!layout.isNull(record, field) &&
            searchMatcher->containedIn(layout.getText(record, field)))
            return true;
    }
    return false;
}

// The search and every comparison must hold. The search is tested first, and a row it hides is not
// compared at all.
bool Table::Impl::passesFilter(RowId row) const {
    if (searchHides() && !matchesSearch(store.record(row))) return false;
    if (!filterApplies()) return true;
    const std::byte* record = store.record(row);
    for (const FilterComparison& c : filter) {
        // Stored integers are compared in place. Null is tested apart, so a null field does not
        // pass a comparison with 0. Other fields take the longer way through readValue, which may
        // run the calc-fields rule for each row.
        if (layout.isStored(c.field) && def(c.field).type == FieldType::Integer) {
            if (layout.isNull(record, c.field) || layout.getInt(record, c.field) != c.value)
                return false;
        } else if (!valueEquals(readValue(record, c.field), c.value)) {
            return false;
        }
    }
    return true;
}

}  // namespace zalvon::channeldb
