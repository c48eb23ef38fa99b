#include "app/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace zalvon::app {

namespace {

const QString kRirFilter = QStringLiteral("*.rir");

// Neither dialog insists that the file exists or asks before overwriting.
QString runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setNameFilter(kRirFilter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(QStringLiteral("rir"));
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

bool QtDialogs::confirmDelete(QWidget* parent) {
    return QMessageBox::question(parent, QApplication::applicationDisplayName(),
                                 QObject::tr("Delete record?"),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

editor::UnsavedChoice QtDialogs::askSaveChanges(QWidget* parent) {
    switch (QMessageBox::warning(
        parent, QApplication::applicationDisplayName(), QStringLiteral("Сохранить изменения?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
        case QMessageBox::Save:
            return editor::UnsavedChoice::Save;
        case QMessageBox::Discard:
            return editor::UnsavedChoice::Discard;
        default:
            return editor::UnsavedChoice::Cancel;
    }
}

}  // namespace zalvon::app
