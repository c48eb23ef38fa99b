#include "app/lookup_delegate.h"

#include <QComboBox>

#include "app/table_model.h"

namespace zalvon::app {

namespace {

const TableModel* lookupModel(const QModelIndex& index) {
    const auto* model = qobject_cast<const TableModel*>(index.model());
    if (model && model->fieldDef(index.column()).kind == channeldb::FieldKind::Lookup) return model;
    return nullptr;
}

}  // namespace

QWidget* LookupDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    const TableModel* model = lookupModel(index);
    if (!model) return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    for (const auto& [code, name] : model->lookupChoices(index.column()))
        combo->addItem(name, code);
    return combo;
}

void LookupDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo || !lookupModel(index)) return QStyledItemDelegate::setEditorData(editor, index);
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
