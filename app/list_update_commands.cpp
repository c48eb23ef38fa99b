/*
 * Carries out two commands of the window: importing a transponder list from a file and checking
 * the open list. An import goes from the chosen file through reading, planning and the preview to
 * the logic, which receives the final plan. The check fills a FindingsWindow that is kept as a
 * child of the window and used again on the next call. A double click there leads to the finding's
 * row through the logic.
 */
#include "app/list_update_commands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QVBoxLayout>
#include <variant>

#include "app/core_texts.h"
#include "app/dialogs.h"
#include "app/error_display.h"
#include "editor/transponder_list_file.h"
#include "text/cp1251.h"

namespace zalvon::app {
namespace {

const QString kFindingsWindowName = QStringLiteral("findingsWindow");

// The report comes first, then an empty line, then the single changes.
QStringList Preview(const exchange::ImportPlan& plan) {
    QStringList lines;
    for (const channeldb::MarkedText& line : exchange::ImportReport(plan))
        lines << Translated(line);
    lines << QString();
    for (const channeldb::MarkedText& line : exchange::ImportChanges(plan))
        lines << Translated(line);
    return lines;
}

}  // namespace

void ImportTransponders(const WindowContext& context, QWidget* window) {
    const QString path =
        context.dialogs.exchangeFileName(window, Dialogs::ExchangeFile::TransponderList);
    if (path.isEmpty()) return;
    guarded([&] {
        const exchange::ListReadResult read =
            editor::ReadTransponderListFile(path.toUtf8().toStdString());
        // A refused file ends the import with the reason, shown after the file's name; past this
        // point std::get can take the list.
        if (const auto* refused = std::get_if<exchange::ListRefused>(&read)) {
            context.dialogs.message(window, QFileInfo(path).fileName() + QStringLiteral(": ") +
                                                Translated(refused->why));
            return;
        }
        const auto& list = std::get<exchange::TransponderList>(read);
        // Plans afresh for each set of options. It holds `list` by reference, so it must not be
        // used after this block.
        const auto plan = [&](const exchange::ImportOptions& options) {
            return exchange::PlanTransponderImport(context.db, list, options);
        };
        const auto options = context.dialogs.previewImport(
            window, [&](const exchange::ImportOptions& chosen) { return Preview(plan(chosen)); });
        // The plan is computed again from the accepted options, not taken over from the last
        // preview; without options the document stays as it is.
        if (options) context.logic.importTransponders(plan(*options));
    });
}

FindingsWindow::FindingsWindow(const WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context), list_(new QListWidget(this)) {
    setObjectName(kFindingsWindowName);
    setWindowTitle(QCoreApplication::translate("FindingsWindow", "Проверить список"));
    resize(640, 360);
    list_->setObjectName(QStringLiteral("findings"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // A row number is also the index into `findings_`, because refresh() adds the items in
        // that order. With no findings the list holds one line of plain text at row 0, and the
        // range check (0 >= 0) ignores a double click on it.
        const int row = list_->row(item);
        if (row < 0 || row >= static_cast<int>(findings_.size())) return;
        guarded([&] { context_.logic.goToFinding(findings_[static_cast<std::size_t>(row)]); });
    });
}

void FindingsWindow::refresh() {
    // Fetched before the list is cleared, so if the check throws, the old rows and `findings_`
    // still match.
    findings_ = context_.logic.checkList();
    list_->clear();
    for (const editor::Finding& finding : findings_) {
        // For a finding with `n` 12 the line reads "check: table N 12: reason".
        list_->addItem(
            QStringLiteral("%1: %2 N %3: %4")
                .arg(Translated(finding.check), Translated(editor::CheckedTableName(finding.table)))
                .arg(finding.n)
                .arg(Translated(finding.reason)));
    }
    if (findings_.empty())
        list_->addItem(QCoreApplication::translate(
            "FindingsWindow", "Nothing the receiver would fail to tune or show"));
}

void CheckList(const WindowContext& context, QWidget* window) {
    // Closing the dialog only hides it, so a later call finds the same window by its object name.
    // When there is none, the cast of the null pointer stays null and a new one is created.
    auto* findings = dynamic_cast<FindingsWindow*>(
        window->findChild<QDialog*>(kFindingsWindowName, Qt::FindDirectChildrenOnly));
    if (!findings) findings = new FindingsWindow(context, window);
    // Runs on every call, so a window opened again shows the list's present state.
    guarded([&] { findings->refresh(); });
    findings->show();
    findings->raise();
    findings->activateWindow();
}

}  // namespace zalvon::app
