#pragma once

// One table of the channel database as a Qt table model. The model listens to the
// table's data source: a reset reads everything afresh, a changed row repaints that row,
// a row inserted, removed or moved becomes Qt's row signals of the same kind (so a view keeps
// its selection and scroll position), and a move of the current row is passed on to the views.
// It never changes data itself: an edit the user made in a cell goes to the document, as one
// step of its journal.

#include <QAbstractTableModel>
#include <QFont>
#include <functional>
#include <vector>

#include "channeldb/data_source.h"
#include "channeldb/table.h"
#include "editor/document.h"

namespace zalvon::app {

// A field value as a number: never set, or text, reads as 0.
double numberOf(const std::optional<channeldb::FieldValue>& value);
int intOf(const std::optional<channeldb::FieldValue>& value);

class TableModel : public QAbstractTableModel, public channeldb::TableListener {
    Q_OBJECT
public:
    struct Column {
        channeldb::FieldIndex field;
        bool readOnly = false;
    };
    // Reads a row by its visible index and tells whether it is drawn bold.
    using BoldRule = std::function<bool(const channeldb::Table&, int visibleIndex)>;

    // `definition` gives the fields; the rows come from whatever table `source` is attached to.
    TableModel(channeldb::DataSource& source, const channeldb::Table& definition,
               std::vector<Column> columns, QObject* parent = nullptr);
    ~TableModel() override;

    // The table's shown fields in field order: the default columns of its grid.
    static std::vector<Column> shownColumns(const channeldb::Table& table);

    // Cells are editable once the model knows the document that stores their edits.
    void setDocument(editor::Document* document) { document_ = document; }
    editor::Document* document() const { return document_; }
    void setBoldRule(BoldRule rule) { boldRule_ = std::move(rule); }
    // The table whose rows a lookup column offers when its cell is edited.
    void setLookupTable(channeldb::FieldIndex field, const channeldb::Table& lookup);

    channeldb::Table* table() const { return source_.table(); }
    const channeldb::Table& definition() const { return definition_; }
    const channeldb::FieldDef& fieldDef(int column) const;
    channeldb::FieldIndex fieldAt(int column) const { return columns_[column].field; }
    int columnOfField(channeldb::FieldIndex field) const;

    // The lookup rows (code, name) that an edit of a lookup column may choose from.
    std::vector<std::pair<int, QString>> lookupChoices(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void tableReset() override;
    void rowChanged(int visibleIndex) override;
    void currentRowChanged(int visibleIndex) override;
    void rowInserted(int visibleIndex) override;
    void rowRemoved(int visibleIndex) override;
    void rowMoved(int from, int to) override;
    void rowsReordered(const std::vector<int>& newIndex) override;

    // True while rows are being inserted, removed or moved: Qt moves a view's current index
    // then on its own, and that move must not become the table's current row.
    bool changingRows() const { return changingRows_; }

signals:
    void currentRowMoved(int visibleIndex);
    // After rows were inserted, removed or moved: the table's current row, which a view
    // takes up only where Qt left its current index elsewhere.
    void rowsSettled(int currentVisibleIndex);

private:
    bool rowReadable(int row) const;
    bool countChanged() const;
    // Tells the views of a row change, then brings them back to the table's current row.
    template <typename Change>
    void changeRows(Change&& change);
    QVariant editValue(int row, const channeldb::FieldDef& def, channeldb::FieldIndex field) const;

    channeldb::DataSource& source_;
    const channeldb::Table& definition_;
    std::vector<Column> columns_;
    std::vector<const channeldb::Table*> lookups_;  // by field index
    int rows_ = 0;                                  // the row count the views were last told
    bool changingRows_ = false;
    editor::Document* document_ = nullptr;
    BoldRule boldRule_;
    QFont boldFont_;
};

}  // namespace zalvon::app
