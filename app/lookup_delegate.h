#pragma once

// Edits a lookup column by choosing a row of its lookup table; the model stores the row's
// `Code` in the key field. Other columns get the default editors, a text's stopping at the
// width the file keeps; every cell is painted as CachedTextDelegate paints it.

#include "app/cached_text_delegate.h"

namespace zalvon::app {

class LookupDelegate : public CachedTextDelegate {
    Q_OBJECT
public:
    using CachedTextDelegate::CachedTextDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    QWidget* textEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const;
};

}  // namespace zalvon::app
