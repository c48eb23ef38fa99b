/*
 * Asks the window's questions through Qt's modal dialogs and hands back plain values. The file
 * questions go through one helper that varies by mode, filter and suffix, and a cancel there comes
 * back as the empty string. The yes/no and save questions turn the pressed button into a bool or
 * an UnsavedChoice. Printing runs either straight from the print dialog or from the preview, and
 * both ways share one lambda.
 */
#include "app/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "app/import_preview_dialog.h"
#include "app/print_preview.h"
#include "app/printed_list.h"

namespace zalvon::app {

namespace {

const QString kRirFilter = QStringLiteral("*.rir");

// Neither dialog insists that the file exists or asks before overwriting.
QString runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                      const QString& filter = kRirFilter,
                      const QString& suffix = QStringLiteral("rir")) {
    QFileDialog dialog(parent);
    dialog.setNameFilter(filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The suffix matters just for saving: a name typed as "list" comes back as "list.rir", while
    // one with an extension of its own is kept.
    if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

QString QtDialogs::openFileName(QWidget* parent) {
    return runFileDialog(parent, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFileName(QWidget* parent) {
    return runFileDialog(parent, QFileDialog::AcceptSave);
}

void QtDialogs::message(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

// No is the default button, and Esc or closing the box also counts as No, so it takes a deliberate
// Yes to return true.
bool QtDialogs::askYesNo(QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, QApplication::applicationDisplayName(), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool QtDialogs::confirmDelete(QWidget* parent) {
    return QMessageBox::question(parent, QApplication::applicationDisplayName(),
                                 QObject::tr("Delete record?"),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

editor::UnsavedChoice QtDialogs::askSaveChanges(QWidget* parent) {
    switch (QMessageBox::warning(
        parent, QApplication::applicationDisplayName(), QObject::tr("Сохранить изменения?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
        case QMessageBox::Save:
            return editor::UnsavedChoice::Save;
        case QMessageBox::Discard:
            return editor::UnsavedChoice::Discard;
        // Cancel lands here, and so does Esc or closing the box, so a dismissed question is not
        // taken for Discard.
        default:
            return editor::UnsavedChoice::Cancel;
    }
}

QString QtDialogs::exchangeFileName(QWidget* parent, ExchangeFile kind) {
    switch (kind) {
        case ExchangeFile::Csv:
            return runFileDialog(parent, QFileDialog::AcceptSave, QStringLiteral("*.csv"),
                                 QStringLiteral("csv"));
        case ExchangeFile::Html:
            return runFileDialog(parent, QFileDialog::AcceptSave, QStringLiteral("*.html"),
                                 QStringLiteral("html"));
        case ExchangeFile::Compared:
            return runFileDialog(parent, QFileDialog::AcceptOpen, QStringLiteral("*.rir"));
        case ExchangeFile::TransponderList:
            return runFileDialog(parent, QFileDialog::AcceptOpen,
                                 QObject::tr("Transponder lists (*.xml *.ini)"));
        // Leaves the switch for the open dialog below it, so the function returns a value on this
        // path too.
        case ExchangeFile::Reference:
            break;
    }
    return runFileDialog(parent, QFileDialog::AcceptOpen, QStringLiteral("*.rir *.csv"));
}

void QtDialogs::print(QWidget* parent, PrintedList& list, bool preview) {
    // Captures `list` and `parent` by reference. That holds because the lambda runs before print()
    // returns, either called directly or from the preview while its exec() blocks; a preview that
    // did not block would leave the references dangling.
    const auto printAll = [&] {
        QPrinter printer(QPrinter::HighResolution);
        // Set before the print dialog opens, so the dialog starts from this layout and the user
        // can still change it there.
        printer.setPageLayout(ListPageLayout());
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() == QDialog::Accepted) PrintWithProgress(list, printer, parent);
    };
    if (!preview) return printAll();
    PrintPreview dialog(list, printAll, parent);
    dialog.exec();
}

std::optional<exchange::ImportOptions> QtDialogs::previewImport(QWidget* parent,
                                                                const ImportPreview& preview) {
    return RunImportPreview(parent, preview);
}

}  // namespace zalvon::app
