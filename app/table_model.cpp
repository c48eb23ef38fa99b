/*
 * Carries changes between a channel database table and Qt's views in both directions. Listener
 * calls from the data source become model signals, and a cell edit passes through setData to the
 * document. rows_ holds the row count the views know; the calls about single rows or a new order
 * compare it with the table's visible count and fall back to a reset when the two do not fit. View
 * columns are positions in columns_ and are turned into field indexes before the table is read.
 * Text is Windows-1251 in the table and QString in the views.
 */
#include "app/table_model.h"

#include <stdexcept>
#include <variant>

#include "app/error_display.h"
#include "app/text.h"

namespace zalvon::app {

using channeldb::FieldDef;
using channeldb::FieldIndex;
using channeldb::FieldKind;
using channeldb::FieldType;
using channeldb::FieldValue;
using channeldb::Table;

// Tries the numeric alternatives in turn: a flag gives 1 or 0, and a string falls through to the
// last return.
double numberOf(const std::optional<FieldValue>& value) {
    if (!value) return 0;
    if (const auto* number = std::get_if<std::int32_t>(&*value)) return *number;
    if (const auto* flag = std::get_if<bool>(&*value)) return *flag ? 1 : 0;
    if (const auto* real = std::get_if<double>(&*value)) return *real;
    return 0;
}

// Drops the fraction, so 2.9 gives 2. Stored integers survive the way through double, which holds
// any 32-bit integer exactly.
int intOf(const std::optional<FieldValue>& value) { return static_cast<int>(numberOf(value)); }

// `source` and `definition` are kept by reference and must outlive the model, whose destructor
// still unregisters from the source. lookups_ has a slot for each field, null until setLookupTable
// fills it.
TableModel::TableModel(channeldb::DataSource& source, const Table& definition,
                       std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent),
      source_(source),
      definition_(definition),
      columns_(std::move(columns)),
      lookups_(definition.fields().size(), nullptr) {
    boldFont_.setBold(true);
    // The source may already have a table; starting from its count keeps the first listener call
    // from looking like an unannounced change.
    if (Table* attached = source_.table()) rows_ = attached->visibleCount();
    source_.addListener(this);
}

TableModel::~TableModel() { source_.removeListener(this); }

std::vector<TableModel::Column> TableModel::shownColumns(const Table& table) {
    std::vector<Column> columns;
    const auto& fields = table.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].shown) columns.push_back({static_cast<FieldIndex>(i)});
    }
    return columns;
}

void TableModel::setLookupTable(FieldIndex field, const Table& lookup) {
    // at() throws for a field outside the definition. Just the address is kept, so the lookup
    // table must outlive the model.
    lookups_.at(static_cast<std::size_t>(field)) = &lookup;
}

const FieldDef& TableModel::fieldDef(int column) const {
    return definition_.fields()[static_cast<std::size_t>(columns_[column].field)];
}

int TableModel::columnOfField(FieldIndex field) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].field == field) return static_cast<int>(i);
    }
    // The field is not among this model's columns.
    return -1;
}

// Pairs the key field with the result field, both found by name in the lookup table, for its
// visible rows. The list is empty when no lookup table was set.
std::vector<std::pair<int, QString>> TableModel::lookupChoices(int column) const {
    std::vector<std::pair<int, QString>> choices;
    const Table* lookup = lookups_[static_cast<std::size_t>(fieldAt(column))];
    if (!lookup) return choices;
    const FieldDef& def = fieldDef(column);
    const FieldIndex key = lookup->fieldIndex(def.lookupKeyField);
    const FieldIndex result = lookup->fieldIndex(def.lookupResultField);
    for (int row = 0; row < lookup->visibleCount(); ++row) {
        choices.emplace_back(intOf(lookup->valueAt(row, key)),
                             fromCp1251(lookup->displayTextAt(row, result)));
    }
    return choices;
}

int TableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// Checks both counts, because a view may ask for a row after the table has shrunk but before the
// model has passed that on. With rows_ at 10 and 8 rows left, row 8 is refused.
bool TableModel::rowReadable(int row) const {
    const Table* attached = table();
    return attached && row >= 0 && row < rows_ && row < attached->visibleCount();
}

// A lookup cell gives the code from its key field, not the name it displays, to match the first
// member of lookupChoices. The caller must have checked rowReadable, since table() is dereferenced
// here without a test.
QVariant TableModel::editValue(int row, const FieldDef& def, FieldIndex field) const {
    const Table& rows = *table();
    if (def.kind == FieldKind::Lookup) {
        return intOf(rows.valueAt(row, definition_.fieldIndex(def.keyField)));
    }
    const auto value = rows.valueAt(row, field);
    switch (def.type) {
        case FieldType::Integer:
            return intOf(value);
        case FieldType::Float:
            return numberOf(value);
        default:
            return fromCp1251(rows.displayTextAt(row, field));
    }
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (!index.isValid() || !rowReadable(row)) return {};
    const FieldDef& def = fieldDef(index.column());
    const FieldIndex field = fieldAt(index.column());
    switch (role) {
        case Qt::DisplayRole:
            // A flag is drawn as a check box through CheckStateRole, so it has no text.
            if (def.type == FieldType::Boolean) return {};
            return fromCp1251(table()->displayTextAt(row, field));
        case Qt::EditRole:
            return editValue(row, def, field);
        case Qt::CheckStateRole:
            if (def.type != FieldType::Boolean) return {};
            return intOf(table()->valueAt(row, field)) ? Qt::Checked : Qt::Unchecked;
        case Qt::FontRole:
            if (boldRule_ && boldRule_(*table(), row)) return boldFont_;
            return {};
        case Qt::TextAlignmentRole:
            if (def.name == "N") return int(Qt::AlignCenter);
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return {};
    }
    return fromCp1251(fieldDef(section).title());
}

// setData relies on these flags to refuse an edit, and on the document_ test here before it uses
// the pointer. A lookup column without its lookup table stays read-only, as there would be nothing
// to choose from.
Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!index.isValid() || !document_ || columns_[index.column()].readOnly) return flags;
    const FieldDef& def = fieldDef(index.column());
    if (def.kind == FieldKind::Calculated) return flags;
    if (def.kind == FieldKind::Lookup &&
        !lookups_[static_cast<std::size_t>(fieldAt(index.column()))])
        return flags;
    if (def.type == FieldType::Boolean) return flags | Qt::ItemIsUserCheckable;
    return flags | Qt::ItemIsEditable;
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !rowReadable(index.row()) ||
        !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const FieldDef& def = fieldDef(index.column());
    FieldIndex field = fieldAt(index.column());
    FieldValue stored;
    if (role == Qt::CheckStateRole && def.type == FieldType::Boolean) {
        stored = value.toInt() == Qt::Checked;
    } else if (role != Qt::EditRole) {
        return false;
    } else if (def.kind == FieldKind::Lookup) {
        // The chosen code is written to the key field, the same one editValue reads.
        field = definition_.fieldIndex(def.keyField);
        stored = std::int32_t{value.toInt()};
    } else if (def.type == FieldType::Integer) {
        stored = std::int32_t{value.toInt()};
    } else if (def.type == FieldType::Float) {
        stored = value.toDouble();
    } else {
        // The check below looks at the original string, not at this converted one, where a
        // character such as "é" could no longer be recognised.
        stored = toCp1251(value.toString());
    }
    // Becomes true after setCell has returned, so an edit that throws is not reported as stored.
    bool done = false;
    guarded([&] {
        // Windows-1251 would turn such a character into "?" without a word.
        if (const auto c = firstCharacterWithoutCp1251(value.toString());
            c && std::holds_alternative<std::string>(stored)) {
            throw std::invalid_argument(
                tr("%1: the character \"%2\" cannot be stored")
                    .arg(QString::fromUtf8(def.name.data(), qsizetype(def.name.size())), *c)
                    .toStdString());
        }
        document_->setCell(*table(), index.row(), field, stored);
        done = true;
    });
    return done;
}

// Also the way out for the other listener calls when a change cannot be told as a small one. rows_
// changes inside the reset because rowCount answers from it. The views lose their current index in
// a reset, so the current row is announced afterwards, or -1 without a table.
void TableModel::tableReset() {
    beginResetModel();
    rows_ = table() ? table()->visibleCount() : 0;
    endResetModel();
    emit currentRowMoved(table() ? table()->currentVisibleIndex() : -1);
}

void TableModel::rowChanged(int visibleIndex) {
    if (countChanged()) return tableReset();
    if (visibleIndex < 0 || visibleIndex >= rows_) return;
    emit dataChanged(index(visibleIndex, 0), index(visibleIndex, columnCount() - 1));
}

void TableModel::currentRowChanged(int visibleIndex) {
    if (countChanged()) return tableReset();
    emit currentRowMoved(visibleIndex);
}

// The table already has its new count here while rows_ still has the old one, and a single
// insertion must account for the whole difference. With rows_ at 10 the table must show 11, and
// visibleIndex may be 0 to 10, where 10 is an append.
void TableModel::rowInserted(int visibleIndex) {
    if (!table() || table()->visibleCount() != rows_ + 1 || visibleIndex < 0 ||
        visibleIndex > rows_)
        return tableReset();
    changeRows([&] {
        beginInsertRows({}, visibleIndex, visibleIndex);
        ++rows_;
        endInsertRows();
    });
}

void TableModel::rowRemoved(int visibleIndex) {
    if (!table() || table()->visibleCount() != rows_ - 1 || visibleIndex < 0 ||
        visibleIndex >= rows_)
        return tableReset();
    changeRows([&] {
        beginRemoveRows({}, visibleIndex, visibleIndex);
        // Lowered between the begin and end calls: Qt expects the old count before the change and
        // the new one after it.
        --rows_;
        endRemoveRows();
    });
}

void TableModel::rowMoved(int from, int to) {
    if (countChanged() || from < 0 || to < 0 || from >= rows_ || to >= rows_ || from == to)
        return tableReset();
    // Qt names the row before which the moved row lands, counted before the move.
    changeRows([&] {
        // Moving row 2 to 5 passes 6, and moving row 5 to 2 passes 2. Qt refuses a move of a row
        // onto itself, so that case went to a reset above.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        endMoveRows();
    });
}

// The flag is lowered before rowsSettled goes out, so a view that corrects its current index in
// reply is no longer taken for Qt shifting it. The callers have ruled out a null table.
template <typename Change>
void TableModel::changeRows(Change&& change) {
    changingRows_ = true;
    change();
    changingRows_ = false;
    emit rowsSettled(table()->currentVisibleIndex());
}

// newIndex maps an old visible row to its new one: with {2, 0, 1} an index held on row 0 moves to
// row 2 and keeps its column. A negative entry makes the index invalid.
void TableModel::rowsReordered(const std::vector<int>& newIndex) {
    if (countChanged() || static_cast<int>(newIndex.size()) != rows_) return tableReset();
    // Rows only change places: a view's selection is kept as whole rows, not cell by cell.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after layoutAboutToBeChanged, since its receivers may create persistent indexes in
    // reply, and those must be moved too.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        const int row = index.row() >= 0 && index.row() < rows_
                            ? newIndex[static_cast<std::size_t>(index.row())]
                            : -1;
        after.push_back(row < 0 ? QModelIndex() : this->index(row, index.column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    emit rowsSettled(table()->currentVisibleIndex());
}

// A row that appeared or vanished without a reset (an append, a post that the filter now
// hides) still has to reach the views as one.
bool TableModel::countChanged() const { return (table() ? table()->visibleCount() : 0) != rows_; }

}  // namespace zalvon::app
