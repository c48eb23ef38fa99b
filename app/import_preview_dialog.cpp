/*
 * Builds a modal dialog on the stack, fills its read-only text through the caller's `preview`
 * callback, and runs it to the end before returning. Each toggle of a check box asks the callback
 * again with the new options. Nothing is imported here: the caller gets the ticked options, or
 * nothing when the dialog was not accepted.
 */
#include "app/import_preview_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zalvon::app {

std::optional<exchange::ImportOptions> RunImportPreview(QWidget* parent,
                                                        const Dialogs::ImportPreview& preview) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("ImportPreview", "Импорт транспондеров"));
    dialog.resize(560, 420);
    auto* layout = new QVBoxLayout(&dialog);
    auto* changes = new QPlainTextEdit(&dialog);
    changes->setObjectName(QStringLiteral("importChanges"));
    changes->setReadOnly(true);
    changes->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* addSatellites = new QCheckBox(
        QCoreApplication::translate("ImportPreview", "Add the satellites the list lacks"), &dialog);
    auto* deleteMissing =
        new QCheckBox(QCoreApplication::translate("ImportPreview",
                                                  "Delete the transponders the list no longer has"),
                      &dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    buttons->addButton(QCoreApplication::translate("ImportPreview", "Apply"),
                       QDialogButtonBox::AcceptRole);
    layout->addWidget(changes);
    layout->addWidget(addSatellites);
    layout->addWidget(deleteMissing);
    layout->addWidget(buttons);

    // Reads the boxes at the moment of the call, so the preview and the returned result come from
    // the same state.
    const auto options = [&] {
        return exchange::ImportOptions{addSatellites->isChecked(), deleteMissing->isChecked()};
    };
    const auto show = [&] { changes->setPlainText(preview(options()).join(u'\n')); };
    QObject::connect(addSatellites, &QCheckBox::toggled, &dialog, show);
    QObject::connect(deleteMissing, &QCheckBox::toggled, &dialog, show);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // `toggled` fires only on a change, so the first text, for two unticked boxes, has to be set
    // here.
    show();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The boxes belong to `dialog`, which is still alive after exec(), so they can be read here.
    return options();
}

}  // namespace zalvon::app
