#pragma once

// What the window tests share: dialogs that answer from a script, scratch folders for the
// layout file and the desktop's configuration, sample settings files written by our own
// writer, and a window started in the program's own order.

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "app/dialogs.h"
#include "app/printed_list.h"
#include "app/program.h"

namespace zalvon::app {
class GridView;
class NumberBox;
}  // namespace zalvon::app

namespace zalvon::app::testing {

class ScriptedDialogs : public Dialogs {
public:
    QString openFileName(QWidget*) override { return takeFirst(openAnswers); }
    QString saveFileName(QWidget*) override { return takeFirst(saveAnswers); }
    void message(QWidget*, const QString& text) override { messages << text; }
    bool askYesNo(QWidget*, const QString& question) override {
        questions << question;
        return yesAnswer;
    }
    bool confirmDelete(QWidget*) override {
        ++confirmations;
        return confirmAnswer;
    }
    editor::UnsavedChoice askSaveChanges(QWidget*) override {
        ++unsavedQuestions;
        return unsavedAnswer;
    }
    QString exchangeFileName(QWidget*, ExchangeFile) override { return takeFirst(exchangeAnswers); }
    void print(QWidget*, PrintedList& list, bool preview) override {
        QStringList lines{list.title(), list.headers().join(u'\t')};
        for (int row = 0; row < list.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list.headers().size(); ++column)
                cells << list.cell(row, column);
            lines << cells.join(u'\t');
        }
        printed << lines.join(u'\n');
        previews += preview ? 1 : 0;
    }
    std::optional<exchange::ImportOptions> previewImport(QWidget*,
                                                         const ImportPreview& preview) override {
        importPreviews << preview(importAnswer.value_or(exchange::ImportOptions{})).join(u'\n');
        return importAnswer;
    }

    QStringList openAnswers;  // an empty answer is a cancel
    QStringList saveAnswers;
    QStringList messages;
    QStringList exchangeAnswers;  // exports and the reference of "Order like…"
    QStringList printed;          // each list printed or previewed: title, titles, rows
    int previews = 0;
    // The import's preview as shown with the options answered; nullopt cancels.
    QStringList importPreviews;
    std::optional<exchange::ImportOptions> importAnswer = exchange::ImportOptions{};
    QStringList questions;  // asked Yes or No
    bool yesAnswer = false;
    bool confirmAnswer = true;
    int confirmations = 0;
    editor::UnsavedChoice unsavedAnswer = editor::UnsavedChoice::Discard;
    int unsavedQuestions = 0;

private:
    static QString takeFirst(QStringList& answers) {
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

// Prints `list` to the PDF file `path` through the window's own print path.
void printToPdf(PrintedList& list, const QString& path, QWidget* parent);

// The errors the window shows, collected instead of message boxes while this lives.
class ShownErrors : public QStringList {
public:
    ShownErrors();
    ~ShownErrors();
    ShownErrors(const ShownErrors&) = delete;
    ShownErrors& operator=(const ShownErrors&) = delete;
};

// A temporary folder for the layout file, with the desktop's data and configuration
// folders redirected into it for as long as it lives.
class ScratchFolders {
public:
    ScratchFolders();
    ~ScratchFolders();
    QString path(const QString& name = {}) const;
    QString layoutFolder() const { return path(QStringLiteral("layout")); }
    QString layoutFile() const { return layoutFolder() + QStringLiteral("/Zalvon.ini"); }

private:
    QTemporaryDir dir_;
};

// The sample: satellites "Astra" (LNB 0), "Hot Bird" (no LNB), "Amos" (LNB 1); two
// transponders each, Freq 11000 + 100 × index; on each transponder two TV services
// "TV <t>a", "TV <t>b" and one radio service "Radio <t>". Groups "Новости" and "Спорт";
// "TV 0a" and "Radio 0" belong to "Новости", "TV 0b" to both groups.
inline constexpr int kSampleSatellites = 3;
inline constexpr int kSampleTransponders = 6;
inline constexpr int kSampleTv = 12;
inline constexpr int kSampleRadio = 6;
void writeSampleFile(const QString& path);

// What one window test starts from: scratch folders, scripted dialogs, the errors collected and
// the sample file written into the folders.
struct WindowScene {
    WindowScene();
    QString file(const QString& name) const { return folders.path(name); }

    ScratchFolders folders;
    ScriptedDialogs dialogs;
    ShownErrors errors;
    QString sample;
};

// A window test whose functions each start from a fresh scene and end with no error shown.
class SceneTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<WindowScene> scene;

private slots:
    void init();
    void cleanup();
};

// Shows the window of a program started with `arguments`, its layout file in `folders`.
class RunningWindow {
public:
    RunningWindow(const ScratchFolders& folders, Dialogs& dialogs, QStringList arguments = {},
                  QString layoutFolder = {});
    ~RunningWindow();

    TfrmMain& window() { return program_->window(); }
    channeldb::TDM_7xx& db() { return program_->db(); }
    // Closes the window as the user would, writing the layout file.
    void close();

private:
    std::unique_ptr<Program> program_;
};

// The texts a grid shows in the column of `field`, top to bottom.
QStringList columnTexts(const GridView* grid, std::string_view field);
// Presses the mouse on row `row` of a grid, as a click on it does, with Shift or Ctrl held
// if given.
void clickRow(GridView* grid, int row, Qt::KeyboardModifiers modifiers = {});
// Clicks the title of the column of `field`.
void clickTitle(GridView* grid, std::string_view field);
// Gives a grid the focus and presses `key` in it.
void pressKey(GridView* grid, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// Enters `text` in a number box and presses Enter.
void enterNumber(NumberBox* box, const QString& text);

}  // namespace zalvon::app::testing
