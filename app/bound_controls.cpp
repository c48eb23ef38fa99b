/*
 * Ties toolbar widgets to the current row of a data source and lets number boxes report what the
 * user enters. A RowWatcher listens to the source and calls the widget's refresh(), which shows
 * the field's value with the widget's signals blocked. A choice or click goes the other way,
 * through Document::setField() inside guarded(). Both directions first ask currentRowTable(), so
 * without a current row the control is disabled and nothing is written. NumberBox stands apart: it
 * has no data source and keeps one limit for typing and another for stepping.
 */
#include "app/bound_controls.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>
#include <algorithm>

#include "app/error_display.h"

namespace zalvon::app {

using channeldb::Table;

RowWatcher::RowWatcher(channeldb::DataSource& source, std::function<void()> onChange)
    : source_(source), onChange_(std::move(onChange)) {
    source_.addListener(this);
}

// The listener is taken back through the stored reference, so the source must outlive the watcher.
RowWatcher::~RowWatcher() { source_.removeListener(this); }

namespace {

// The current row of a bound control's table, or nullptr: without one the control is
// disabled, since writing a field of an empty table would start a new row.
Table* currentRowTable(channeldb::DataSource& source) {
    Table* table = source.table();
    return table && table->hasCurrentRow() ? table : nullptr;
}

}  // namespace

LookupSelector::LookupSelector(editor::Document& document, channeldb::DataSource& target,
                               channeldb::FieldIndex field, channeldb::DataSource& options,
                               const Table& optionsDefinition,
                               std::vector<TableModel::Column> optionColumns, QWidget* parent)
    : QComboBox(parent),
      document_(document),
      target_(target),
      field_(field),
      options_(new TableModel(options, optionsDefinition, std::move(optionColumns), this)),
      watcher_(target, [this] { refresh(); }) {
    setModel(options_);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(options_, &QAbstractItemModel::modelReset, this, &LookupSelector::refresh);
    connect(this, &QComboBox::activated, this, &LookupSelector::store);
    refresh();
}

void LookupSelector::showOptionsAsGrid(int popupWidth) {
    auto* grid = new QTableView(this);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumWidth(popupWidth);
    setView(grid);
}

void LookupSelector::refresh() {
    const QSignalBlocker blocker(this);
    Table* table = currentRowTable(target_);
    setEnabled(table != nullptr);
    // -1 leaves the box blank: there is no current row, the field is null, or no visible option
    // has its code.
    int shown = -1;
    const Table* rows = options_->table();
    if (table && rows && !table->isNull(field_)) {
        const int code = table->asInt(field_);
        const auto codeField = options_->definition().fieldIndex("Code");
        // The first match wins where two options share a code. The index counts visible rows, as
        // the box's own index does, so store() can pass it back to valueAt().
        for (int row = 0; row < rows->visibleCount() && shown < 0; ++row) {
            const auto value = rows->valueAt(row, codeField);
            if (value && intOf(value) == code) shown = row;
        }
    }
    setCurrentIndex(shown);
}

void LookupSelector::store(int row) {
    Table* table = currentRowTable(target_);
    const Table* rows = options_->table();
    if (!table || !rows || row < 0 || row >= rows->visibleCount()) return;
    guarded([&] {
        const auto code = rows->valueAt(row, options_->definition().fieldIndex("Code"));
        document_.setField(*table, field_, std::int32_t{intOf(code)});
    });
}

BoundCheckBox::BoundCheckBox(const QString& caption, editor::Document& document,
                             channeldb::DataSource& target, channeldb::FieldIndex field,
                             QWidget* parent)
    : QCheckBox(caption, parent),
      document_(document),
      target_(target),
      field_(field),
      watcher_(target, [this] { refresh(); }) {
    // clicked comes from the user's action, while setChecked() in refresh() does not raise it, so
    // showing a value does not store it back.
    connect(this, &QCheckBox::clicked, this, [this](bool checked) {
        Table* table = currentRowTable(target_);
        if (!table) return;
        guarded([&] { document_.setField(*table, field_, checked); });
    });
    refresh();
}

void BoundCheckBox::refresh() {
    const QSignalBlocker blocker(this);
    Table* table = currentRowTable(target_);
    setEnabled(table != nullptr);
    setChecked(table && table->asBool(field_));
}

NumberBox::NumberBox(int minimum, int maximum, int start, QWidget* parent)
    : QSpinBox(parent), stepMaximum_(maximum) {
    setRange(minimum, maximum);
    setValue(start);
    // Without keyboard tracking, typing 120 and pressing Enter raises valueChanged once, with 120,
    // and not also for 1 and 12.
    setKeyboardTracking(false);
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 30);
    connect(this, &QSpinBox::valueChanged, this, [this] { emit userChanged(text()); });
}

void NumberBox::showNumber(const QString& text) {
    const QSignalBlocker blocker(this);
    // setValue() clamps to the range, so the maximum is raised first: with a step limit of 100 and
    // 250 rows, 250 is shown as 250.
    widenForTyping();
    setValue(text.toInt());
}

void NumberBox::allowTypingUpTo(std::function<int()> rows) { rows_ = std::move(rows); }

void NumberBox::widenForTyping() {
    if (rows_) setMaximum(std::max(stepMaximum_, rows_()));
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    widenForTyping();
    QSpinBox::keyPressEvent(event);
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    widenForTyping();
    QSpinBox::focusInEvent(event);
}

void NumberBox::stepBy(int steps) {
    // A step that would leave the range is refused whole: from 95 with a limit of 100, Page Up's
    // 10 steps do nothing. The sum is in long long so that it cannot overflow.
    const long long target = static_cast<long long>(value()) + steps;
    if (target < minimum() || target > stepMaximum_) return;
    QSpinBox::stepBy(steps);
}

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const {
    StepEnabled enabled = QSpinBox::stepEnabled();
    // Once the maximum is widened for typing, the base class would still offer the up arrow at the
    // step limit.
    if (value() >= stepMaximum_) enabled &= ~StepUpEnabled;
    return enabled;
}

}  // namespace zalvon::app
