/*
 * Picks the cell editor by the column's kind: a lookup column of a TableModel gets a combo box,
 * and other columns get the stock editor, with a length limit where that is a line edit. Creating,
 * filling and storing each test the index afresh through lookupModel, because the delegate keeps
 * no state between these calls.
 */
#include "app/lookup_delegate.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/table_model.h"

namespace zalvon::app {

namespace {

const TableModel* lookupModel(const QModelIndex& index) {
    // The cast gives null for an index of another model, such as a proxy, which is then edited as
    // an ordinary column.
    const auto* model = qobject_cast<const TableModel*>(index.model());
    if (model && model->fieldDef(index.column()).kind == channeldb::FieldKind::Lookup) return model;
    return nullptr;
}

}  // namespace

// A text stops at the width the file keeps for it, rather than being refused afterwards.
QWidget* LookupDelegate::textEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    const auto* model = qobject_cast<const TableModel*>(index.model());
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line || !model || !model->document() || !model->table()) return editor;
    const std::size_t width =
        model->document()->textWidth(*model->table(), index.row(), model->fieldAt(index.column()));
    // A width of 0 sets no limit, since a maximum length of 0 would block typing.
    if (width > 0) line->setMaxLength(static_cast<int>(width));
    return editor;
}

QWidget* LookupDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    const TableModel* model = lookupModel(index);
    if (!model) return textEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    for (const auto& [code, name] : model->lookupChoices(index.column()))
        combo->addItem(name, code);
    return combo;
}

void LookupDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo || !lookupModel(index)) return QStyledItemDelegate::setEditorData(editor, index);
    // A code without a matching choice gives index -1, so nothing is selected; setModelData then
    // writes nothing and the stored code stays.
    combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole)));
}

void LookupDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo || !lookupModel(index))
        return QStyledItemDelegate::setModelData(editor, model, index);
    if (combo->currentIndex() >= 0) model->setData(index, combo->currentData(), Qt::EditRole);
}

}  // namespace zalvon::app
