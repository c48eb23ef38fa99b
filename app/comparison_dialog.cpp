/*
 * Shows the differences between the open list and a second document as a tree of check boxes and
 * merges the ones left checked. The constructor compares the two lists once; fillTree() then turns
 * the flat sequence of differences into nested groups, storing in each row the index of its
 * difference. checked() reads those indexes back into one flag per difference, and apply() passes
 * the flags with the comparison to the logic. The indexes stay valid because the comparison is not
 * rebuilt while the dialog lives. The dialog owns the other document, whose tables are needed
 * again at the merge.
 */
#include "app/comparison_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <string_view>

#include "app/core_texts.h"
#include "app/dialogs.h"
#include "app/error_display.h"
#include "editor/list_merge.h"
#include "text/cp1251.h"

namespace zalvon::app {
namespace {

using exchange::ComparedTable;
using exchange::DifferenceKind;
using exchange::RowDifference;

// The index of the difference a row stands for; groups have none.
constexpr int kDifferenceRole = Qt::UserRole;

// The core's texts are Windows-1251 bytes and Qt needs Unicode, so they pass through UTF-8;
// apply() converts the file name the other way.
QString FromCore(std::string_view cp1251) {
    return QString::fromStdString(text::Cp1251ToUtf8(cp1251));
}

QString TableCaption(ComparedTable table) {
    switch (table) {
        case ComparedTable::Satellites:
            return ComparisonDialog::tr("Спутники");
        case ComparedTable::Transponders:
            return ComparisonDialog::tr("Транспондеры");
        case ComparedTable::Services:
            return ComparisonDialog::tr("Каналы");
        // Breaking out to the return below keeps a return on every path without a default label,
        // so a compiler can warn when a new table is left out of the switch.
        case ComparedTable::Favourites:
            break;
    }
    return ComparisonDialog::tr("Фавориты");
}

QString KindCaption(DifferenceKind kind, const QString& fileName) {
    switch (kind) {
        case DifferenceKind::OnlyInA:
            return ComparisonDialog::tr("only in the open list");
        case DifferenceKind::OnlyInB:
            return ComparisonDialog::tr("only in %1").arg(fileName);
        case DifferenceKind::Changed:
            return ComparisonDialog::tr("changed");
        case DifferenceKind::Moved:
            break;
    }
    return ComparisonDialog::tr("moved");
}

// The changed fields with both values, or the places of a move.
QString Details(const channeldb::TDM_7xx& db, const RowDifference& d) {
    // A move is told by its two places alone, such as "place 3 → 7"; the other kinds list their
    // fields.
    if (d.kind == DifferenceKind::Moved)
        return ComparisonDialog::tr("place %1 → %2").arg(d.placeA).arg(d.placeB);
    QStringList fields;
    const auto& definitions = exchange::TableOf(db, d.table).fields();
    for (const exchange::FieldDifference& field : d.fields)
        fields << QStringLiteral("%1: %2 → %3")
                      .arg(FromCore(definitions[static_cast<std::size_t>(field.field)].name),
                           Translated(exchange::ShownValue(field.a)),
                           Translated(exchange::ShownValue(field.b)));
    return fields.join(QStringLiteral("; "));
}

QTreeWidgetItem* GroupItem(QTreeWidgetItem* parent, const QString& caption) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
    item->setText(0, caption);
    // The group's box is its rows' boxes together.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    return item;
}

}  // namespace

// `other` is empty once moved from, so the comparison reads other_, which is declared before
// comparison_ and thus initialised first.
ComparisonDialog::ComparisonDialog(const WindowContext& context,
                                   std::unique_ptr<editor::Document> other, const QString& fileName,
                                   QWidget* parent)
    : QDialog(parent),
      context_(context),
      other_(std::move(other)),
      fileName_(fileName),
      comparison_(exchange::CompareLists(context.db, other_->db())),
      tree_(new QTreeWidget(this)) {
    setWindowTitle(tr("Сравнить с %1").arg(fileName));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        comparison_.equal()
            ? tr("The lists are equal.")
            : tr("%n difference(s)", nullptr, static_cast<int>(comparison_.differences.size())),
        this));
    tree_->setColumnCount(2);
    tree_->setHeaderLabels({tr("Difference"), tr("Values: open list → %1").arg(fileName)});
    tree_->setUniformRowHeights(true);
    layout->addWidget(tree_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    apply_ = buttons->addButton(tr("Применить"), QDialogButtonBox::AcceptRole);
    apply_->setEnabled(!comparison_.equal());
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Applying is tied to the button's own click; the button box's accepted signal is not
    // connected, so apply() itself closes the dialog with accept().
    connect(apply_, &QPushButton::clicked, this, &ComparisonDialog::apply);
    fillTree();
    resize(900, 600);
}

ComparisonDialog::~ComparisonDialog() = default;

// One pass opens a new group when a table, satellite or transponder differs from the previous
// row's. It relies on the order of the differences: rows of one satellite that came apart would
// get two groups.
void ComparisonDialog::fillTree() {
    const std::vector<bool> chosen = editor::ChosenByDefault(comparison_);
    QList<QTreeWidgetItem*> tables;
    QTreeWidgetItem *table = nullptr, *satellite = nullptr, *transponder = nullptr;
    const RowDifference* previous = nullptr;
    const auto& differences = comparison_.differences;
    // The differences come per table, then per satellite and transponder.
    for (std::size_t k = 0; k < differences.size(); ++k) {
        const RowDifference& d = differences[k];
        if (!previous || previous->table != d.table) {
            tables << (table = GroupItem(nullptr, TableCaption(d.table)));
            // Clearing the satellite makes the next test open a new one even if the same satellite
            // ended the previous table.
            satellite = nullptr;
        }
        // The first row has no previous one, but satellite is null then, so the right side is not
        // evaluated.
        if (!satellite || previous->satellite != d.satellite) {
            satellite = GroupItem(table, FromCore(d.satellite.label));
            transponder = nullptr;
        }
        QTreeWidgetItem* parent = satellite;
        if (!d.transponder.label.empty()) {
            if (!transponder || previous->transponder != d.transponder)
                transponder = GroupItem(satellite, FromCore(d.transponder.label));
            parent = transponder;
        }
        auto* row = new QTreeWidgetItem(parent);
        row->setText(0, KindCaption(d.kind, fileName_) + QStringLiteral(": ") + Translated(d.row));
        row->setText(1, Details(context_.db, d));
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        row->setCheckState(0, chosen[k] ? Qt::Checked : Qt::Unchecked);
        row->setData(0, kDifferenceRole, static_cast<int>(k));
        previous = &d;
    }
    tree_->addTopLevelItems(tables);
    tree_->expandAll();
    tree_->header()->resizeSection(0, 480);
}

std::vector<bool> ComparisonDialog::checked() const {
    std::vector<bool> flags(comparison_.differences.size(), false);
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
        // Groups have no data under this role. Validity is tested because an invalid value also
        // converts to 0, and a group's box would then overwrite the flag of difference 0.
        const QVariant index = (*it)->data(0, kDifferenceRole);
        if (index.isValid())
            flags[static_cast<std::size_t>(index.toInt())] = (*it)->checkState(0) == Qt::Checked;
    }
    return flags;
}

void ComparisonDialog::apply() {
    guarded([&] {
        const editor::MergeCounts counts = context_.logic.mergeFrom(
            other_->db(), comparison_, checked(), text::Utf8ToCp1251(fileName_.toStdString()));
        context_.dialogs.message(this, tr("Added: %1\nUpdated: %2\nDeleted: %3")
                                           .arg(counts.added)
                                           .arg(counts.updated)
                                           .arg(counts.deleted));
    });
    accept();
}

}  // namespace zalvon::app
