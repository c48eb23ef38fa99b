#pragma once

// The window's modal dialogs behind one seam, so the window tests can answer them.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "editor/window_port.h"
#include "exchange/transponder_import.h"

class QWidget;

namespace zalvon::app {

class PrintedList;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The chosen path, or the empty text when the user cancels.
    virtual QString openFileName(QWidget* parent) = 0;
    virtual QString saveFileName(QWidget* parent) = 0;
    virtual void message(QWidget* parent, const QString& text) = 0;
    // A question answered Yes (true) or No.
    virtual bool askYesNo(QWidget* parent, const QString& question) = 0;
    // The grids' confirmation before a row is deleted.
    virtual bool confirmDelete(QWidget* parent) = 0;
    // Save, Discard or Cancel before unsaved changes would be lost.
    virtual editor::UnsavedChoice askSaveChanges(QWidget* parent) = 0;
    // Where an export goes, the reference of "Order like…" (a settings file or a CSV export),
    // the settings file "Сравнить с…" compares with, or the list of "Импорт транспондеров…"
    // (satellites.xml or a .ini); the empty text when the user cancels.
    enum class ExchangeFile { Csv, Html, Reference, Compared, TransponderList };
    virtual QString exchangeFileName(QWidget* parent, ExchangeFile kind) = 0;
    // The preview of "Импорт транспондеров…": `preview` gives what the import would change
    // with the options checked, shown again whenever a check box changes. The options to
    // apply, or nullopt when the user cancels.
    using ImportPreview = std::function<QStringList(const exchange::ImportOptions&)>;
    virtual std::optional<exchange::ImportOptions> previewImport(QWidget* parent,
                                                                 const ImportPreview& preview) = 0;
    // Prints `list` after the print dialog, or shows it in the print preview, from which it
    // may be printed.
    virtual void print(QWidget* parent, PrintedList& list, bool preview) = 0;
};

class QtDialogs : public Dialogs {
public:
    QString openFileName(QWidget* parent) override;
    QString saveFileName(QWidget* parent) override;
    void message(QWidget* parent, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& question) override;
    bool confirmDelete(QWidget* parent) override;
    editor::UnsavedChoice askSaveChanges(QWidget* parent) override;
    QString exchangeFileName(QWidget* parent, ExchangeFile kind) override;
    std::optional<exchange::ImportOptions> previewImport(QWidget* parent,
                                                         const ImportPreview& preview) override;
    void print(QWidget* parent, PrintedList& list, bool preview) override;
};

}  // namespace zalvon::app
