// Russian and English offscreen: every menu, panel, tab, tooltip, column title, status text and
// message the window shows is in the chosen language, the choice applies at once and survives a
// restart, and the core's messages are read in parts ("Deleted 4 channels").

#include "app/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

#include "app/comparison_dialog.h"
#include "app/core_texts.h"
#include "app/grid_view.h"
#include "app/import_preview_dialog.h"
#include "app/table_model.h"
#include "app/text.h"
#include "channeldb/change_journal.h"
#include "editor/action_messages.h"
#include "editor/document_commands.h"
#include "exchange/order_like.h"
#include "settingsfile/chunk_registry.h"
#include "text/cp1251.h"
#include "window_fixture.h"

Q_DECLARE_METATYPE(zalvon::channeldb::MarkedText)

using namespace zalvon::app;
using namespace zalvon::app::testing;

namespace {

// Latin words a Russian window still shows: the system's own names and captions, the receiver's
// terms, file kinds and key names. The grids' field names are allowed besides, as they stand,
// and single letters (keys, "N", polarisation H and V).
const QSet<QString> kLatinInRussian = {
    // the program's caption and the language's own name
    "Zalvon", "for", "OpenBox", "7X0", "English",
    // receiver terms and captions kept as the system writes them
    "LNB", "SvcId", "PID", "Sat", "Tp", "Ch", "Typ", "Sound", "Mode", "Positioner", "Ac3", "Skip",
    "Cas", "Lock",
    // file kinds
    "CSV", "HTML", "xml", "ini",
    // key names
    "Ctrl", "Shift", "Del", "Home", "End", "Up", "Down", "F2", "Enter"};

const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
const QRegularExpression kLatinWord(QStringLiteral("[A-Za-z0-9_]*[A-Za-z][A-Za-z0-9_]*"));

// Every text the window shows outside the grids' cells, each with where it was found.
QStringList shownTexts(TfrmMain& w) {
    QStringList texts;
    const auto add = [&](const QString& where, const QString& text) {
        if (!text.isEmpty()) texts << where + u'\t' + text;
    };
    // The caption without the open file's name.
    add(QStringLiteral("caption"), w.windowTitle().section(QStringLiteral(" ["), 0, 0));
    MainMenuBar& menus = w.mainMenus();
    // "Файл" and "Вид" fill themselves when they open; the recent files are data.
    for (QMenu* menu : {menus.file, menus.view}) emit menu->aboutToShow();
    for (const QAction* action : w.findChildren<QAction*>()) {
        if (action->parent() == menus.recentFiles || !action->isVisible()) continue;
        add(QStringLiteral("action"), action->text());
        add(QStringLiteral("tooltip"), action->toolTip());
    }
    for (const QMenu* menu : w.findChildren<QMenu*>()) add(QStringLiteral("menu"), menu->title());
    for (const QDockWidget* dock : w.findChildren<QDockWidget*>())
        add(QStringLiteral("panel"), dock->windowTitle());
    for (const QLabel* label : w.findChildren<QLabel*>())
        add(QStringLiteral("label"), label->text());
    for (const QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
        add(QStringLiteral("button"), button->text());
        add(QStringLiteral("tooltip"), button->toolTip());
    }
    for (const QLineEdit* box : w.findChildren<QLineEdit*>())
        add(QStringLiteral("placeholder"), box->placeholderText());
    for (const QTabWidget* tabs : w.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) add(QStringLiteral("tab"), tabs->tabText(i));
    }
    for (const GridView* grid : w.findChildren<GridView*>()) {
        const QAbstractItemModel* model = grid->model();
        for (int column = 0; column < model->columnCount(); ++column)
            add(QStringLiteral("column"), model->headerData(column, Qt::Horizontal).toString());
    }
    // Qt's own buttons, as the save question shows them.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    for (const QAbstractButton* button : box.buttons())
        add(QStringLiteral("Qt button"), button->text());
    return texts;
}

// A dialog's own texts: its title, labels and buttons, not the data it shows.
QStringList dialogTexts(const QWidget& dialog) {
    QStringList texts{QStringLiteral("dialog\t") + dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << QStringLiteral("dialog label\t") + label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << QStringLiteral("dialog button\t") + button->text();
    return texts;
}

// The import preview's texts, read while it waits for an answer and then cancelled.
QStringList importPreviewTexts(QWidget* window) {
    QStringList texts;
    QTimer::singleShot(0, window, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        texts = dialogTexts(*dialog);
        dialog->reject();
    });
    RunImportPreview(window, [](const zalvon::exchange::ImportOptions&) { return QStringList(); });
    return texts;
}

// The field names the grids show as their column titles.
QSet<QString> fieldNames(TfrmMain& w) {
    QSet<QString> names;
    for (const GridView* grid : w.findChildren<GridView*>()) {
        const QAbstractItemModel* model = grid->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            for (const auto& word : kLatinWord.globalMatch(title)) names << word.captured();
        }
    }
    return names;
}

// The Latin words of a text that is data: a path, a file's name.
QSet<QString> wordsOf(const QString& text) {
    QSet<QString> words;
    for (const auto& word : kLatinWord.globalMatch(text)) words << word.captured();
    return words;
}

// The data names of every table's fields, which messages use as they stand.
QSet<QString> dataNames(zalvon::channeldb::TDM_7xx& db) {
    QSet<QString> names;
    for (const zalvon::channeldb::Table* table : db.dataTables())
        for (const auto& field : table->fields()) names << fromCp1251(field.name);
    return names;
}

// The words of the satellites' and services' names: data the comparison shows as it stands.
QSet<QString> rowNameWords(const zalvon::channeldb::TDM_7xx& db) {
    using namespace zalvon::channeldb;
    QSet<QString> words;
    for (const auto& [table, name] : {std::pair{&db.SatelliteTable, FieldIndex{SatField::Name}},
                                      std::pair{&db.ServiceTable, FieldIndex{SvcField::Name}}})
        for (const std::int32_t code : table->codesInOrder())
            if (const auto value = table->valueOfCode(code, name))
                words.unite(wordsOf(fromCp1251(std::get<std::string>(*value))));
    return words;
}

// A copy of the sample whose first service has its `IsSkip` flag turned.
QString flaggedCopy(const QString& sample, const QString& path) {
    zalvon::editor::Document copy;
    if (!copy.open(sample.toStdString()).accepted()) qFatal("the sample was refused");
    zalvon::channeldb::Table& services = copy.db().ServiceTable;
    services.first();
    services.edit();
    services.setBool(zalvon::channeldb::SvcField::IsSkip,
                     !services.asBool(zalvon::channeldb::SvcField::IsSkip));
    services.post();
    if (!copy.saveAs(path.toStdString())) qFatal("the flagged copy could not be written");
    return path;
}

// Every kind of chunk a load can pass over, with every reason it can give.
QList<zalvon::channeldb::MarkedText> skippedChunkDescriptions() {
    namespace sf = zalvon::settingsfile;
    QList<zalvon::channeldb::MarkedText> texts;
    for (const sf::ChunkKind& kind : sf::ChunkKinds())
        texts << sf::SkippedChunk{kind.tag, kind.what, sf::skip_reasons::kWrongChecksum}.describe();
    constexpr std::uint32_t kUnknownTag = 0xFD050300;
    for (const zalvon::channeldb::TextMark why :
         {sf::skip_reasons::kPastEnd, sf::skip_reasons::kWrongChecksum,
          sf::skip_reasons::kInflatesShort, sf::skip_reasons::kDamagedCompression,
          sf::skip_reasons::kUnknownCompression, sf::skip_reasons::kRefusedByReader,
          sf::skip_reasons::kNotKept}) {
        texts << sf::SkippedChunk{sf::tags::kDirectory, sf::ChunkWhat(sf::tags::kDirectory), why}
                     .describe()
              << sf::SkippedChunk{kUnknownTag, sf::ChunkWhat(kUnknownTag), why}.describe();
    }
    return texts;
}

QStringList wrongTexts(const QStringList& texts, Language language, const QSet<QString>& allowed) {
    QStringList wrong;
    for (const QString& text : texts) {
        const QString shown = text.section(u'\t', 1);
        if (language == Language::English) {
            // Each language is offered under its own name.
            if (shown.contains(kCyrillic) && shown != QStringLiteral("Русский")) wrong << text;
            continue;
        }
        for (const auto& word : kLatinWord.globalMatch(shown)) {
            if (word.capturedLength() > 1 && !allowed.contains(word.captured())) {
                wrong << text + QStringLiteral("\t[") + word.captured() + u']';
                break;
            }
        }
    }
    return wrong;
}

}  // namespace

class LanguageTest : public SceneTest {
    Q_OBJECT

private slots:
    void everyShownTextIsInTheChosenLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("Russian") << Language::Russian;
        QTest::newRow("English") << Language::English;
    }

    void everyShownTextIsInTheChosenLanguage() {
        QFETCH(Language, language);
        RunningWindow run(scene->folders, scene->dialogs, {scene->sample});
        TfrmMain& w = run.window();
        MainMenuBar& menus = w.mainMenus();
        // A step, so that Undo has a name and the status bar a message.
        w.logic().addSatellite();
        // The other language first: the texts must change at run time, not only at the start.
        (language == Language::Russian ? menus.english : menus.russian)->trigger();
        (language == Language::Russian ? menus.russian : menus.english)->trigger();
        QVERIFY(language == Language::Russian ? menus.russian->isChecked()
                                              : menus.english->isChecked());

        // The messages the window shows itself: the keys, "About", "?", the list check.
        menus.shortcutsList->trigger();
        menus.about->trigger();
        w.toolbar().TBXItem9->trigger();
        w.toolbar().checkListItem->trigger();
        // The comparison's own texts and its values, compared with a copy that has a flag
        // turned.
        const QString compared = flaggedCopy(scene->sample, scene->file("flagged.rir"));
        scene->dialogs.exchangeAnswers << compared;
        w.toolbar().compareItem->trigger();
        const auto* comparison = w.findChild<ComparisonDialog*>();
        QVERIFY(comparison);
        QStringList texts = shownTexts(w) + dialogTexts(*comparison);
        const QTreeWidgetItem* header = comparison->tree()->headerItem();
        for (int column = 0; column < header->columnCount(); ++column)
            texts << QStringLiteral("comparison column\t") + header->text(column);
        QStringList rows, details;
        for (QTreeWidgetItemIterator it(comparison->tree()); *it; ++it) {
            rows << (*it)->text(0);
            details << (*it)->text(1);
        }
        // A service's kind is told in the language; its name is data.
        const QString service =
            language == Language::Russian ? QStringLiteral(": ТВ ") : QStringLiteral(": TV ");
        QVERIFY2(rows.join(u'\n').contains(service), qPrintable(rows.join(u'\n')));
        for (const QString& row : rows) texts << QStringLiteral("comparison row\t") + row;
        QVERIFY(details.contains(language == Language::Russian
                                     ? QStringLiteral("IsSkip: нет → да")
                                     : QStringLiteral("IsSkip: False → True")));
        for (const QString& detail : details)
            texts << QStringLiteral("comparison values\t") + detail;
        const QStringList preview = importPreviewTexts(&w);
        QVERIFY(!preview.isEmpty());
        texts << preview;
        for (const QString& message : scene->dialogs.messages)
            texts << QStringLiteral("message\t") + message;
        texts << QStringLiteral("status\t") + w.status().actionMessage()
              << QStringLiteral("status\t") + w.status().rowsText()
              << QStringLiteral("status\t") + w.status().selectedText();
        const QDialog* findings = w.findChild<QDialog*>(QStringLiteral("findingsWindow"));
        QVERIFY(findings);
        texts << QStringLiteral("findings\t") + findings->windowTitle();

        QSet<QString> allowed = kLatinInRussian;
        allowed.unite(fieldNames(w)).unite(dataNames(run.db())).unite(rowNameWords(run.db()));
        // The compared file's name is data.
        allowed.unite(wordsOf(QFileInfo(compared).fileName()));
        const QStringList wrong = wrongTexts(texts, language, allowed);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        // The walk saw the step's name where the window shows it.
        const QString undo = w.toolbar().UndoItem->text();
        QCOMPARE(undo, language == Language::Russian ? QStringLiteral("Отменить: Добавить спутник")
                                                     : QStringLiteral("Undo Add satellite"));
    }

    void failuresAndDamageAreToldInTheChosenLanguage_data() {
        everyShownTextIsInTheChosenLanguage_data();
    }

    // What the window says about a file it refuses, a reference list it cannot read, a step
    // it can no longer undo and the chunks a load passed over.
    void failuresAndDamageAreToldInTheChosenLanguage() {
        QFETCH(Language, language);
        RunningWindow run(scene->folders, scene->dialogs, {scene->sample});
        TfrmMain& w = run.window();
        LanguageSwitch::instance().apply(language);
        QSet<QString> allowed = kLatinInRussian;
        allowed.unite(dataNames(run.db()));

        // A deleted satellite whose Code another one took behind the journal's back.
        namespace SatField = zalvon::channeldb::SatField;
        zalvon::channeldb::Table& satellites = run.db().SatelliteTable;
        satellites.first();
        const std::int32_t code = satellites.asInt(SatField::Code);
        w.logic().deleteSatellite();
        {
            zalvon::channeldb::JournalPause pause(run.db().journal());
            satellites.first();
            satellites.edit();
            satellites.setInt(SatField::Code, code);
            satellites.post();
        }
        w.toolbar().UndoItem->trigger();
        QCOMPARE(scene->errors.size(), 1);

        // A reference list with neither the key columns nor names, then an empty one; the
        // columns it lacks are named as the list's own titles.
        for (const char* csv : {"N,Title\r\n1,x\r\n", ""}) {
            QFile reference(scene->file(QStringLiteral("reference.csv")));
            QVERIFY(reference.open(QIODevice::WriteOnly | QIODevice::Truncate));
            reference.write(csv);
            reference.close();
            scene->dialogs.exchangeAnswers << reference.fileName();
            w.toolbar().orderLikeItem->trigger();
        }
        QCOMPARE(scene->errors.size(), 3);
        allowed << "Type"
                << "Freq"
                << "Polar"
                << "Position"
                << "Name";

        // Files that are no settings files: too short, and long enough with the wrong tag.
        for (const int size : {100, 2000}) {
            QFile refused(scene->file(QStringLiteral("refused%1.rir").arg(size)));
            QVERIFY(refused.open(QIODevice::WriteOnly));
            refused.write(QByteArray(size, 'x'));
            refused.close();
            scene->dialogs.openAnswers << refused.fileName();
            w.toolbar().TBXItem1->trigger();
            allowed.unite(wordsOf(refused.fileName()));
        }
        QCOMPARE(scene->dialogs.messages.size(), 2);
        QVERIFY(scene->dialogs.messages[0].startsWith(language == Language::Russian
                                                          ? QStringLiteral(" Ошибка\n")
                                                          : QStringLiteral(" Error\n")));

        QStringList texts;
        for (const QString& error : scene->errors) texts << QStringLiteral("error\t") + error;
        for (const QString& message : scene->dialogs.messages)
            texts << QStringLiteral("message\t") + message;
        for (const auto& chunk : skippedChunkDescriptions()) {
            texts << QStringLiteral("skipped chunk\t") + Translated(chunk);
            allowed.unite(wordsOf(QString::fromStdString(chunk.parts().front().plainText())));
        }
        scene->errors.clear();
        const QStringList wrong = wrongTexts(texts, language, allowed);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    void theChoiceIsKeptForTheNextStart() {
        {
            RunningWindow run(scene->folders, scene->dialogs);
            run.window().mainMenus().english->trigger();
            run.close();
        }
        LanguageSwitch::instance().apply(Language::Russian);
        RunningWindow run(scene->folders, scene->dialogs);
        run.window().applyStoredLanguage();
        QCOMPARE(LanguageSwitch::instance().current(), Language::English);
        QCOMPARE(run.window().mainMenus().file->title(), QStringLiteral("File"));
        QVERIFY(run.window().mainMenus().english->isChecked());
    }

    void coreTextsAreTranslatedInParts_data() {
        using zalvon::channeldb::Filled;
        using zalvon::channeldb::MarkedText;
        const auto channels = [](const char* count) {
            return Filled(ZALVON_TR_NOOP("CoreText", "%1 channels"), {count});
        };
        QTest::addColumn<MarkedText>("core");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("step") << MarkedText(ZALVON_TR_NOOP("CoreText", "Add %1"),
                                            {MarkedText(ZALVON_TR_NOOP("CoreText", "channel"))})
                              << "Добавить канал"
                              << "Add channel";
        const MarkedText deleteFour(ZALVON_TR_NOOP("CoreText", "Delete %1"), {channels("4")});
        QTest::newRow("counted step done")
            << zalvon::editor::DoneMessage(deleteFour).text << "Удалено: каналы (4)"
            << "Deleted 4 channels";
        const MarkedText editName(ZALVON_TR_NOOP("CoreText", "Edit %1 of %2"),
                                  {MarkedText::Plain("Name"), channels("3")});
        QTest::newRow("undo of a field edit")
            << zalvon::editor::UndoneMessage(editName).text << "Отменено: Изменить Name: каналы (3)"
            << "Undo: Edit Name of 3 channels";
        QTest::newRow("file name with a form's word")
            << zalvon::editor::SavedMessage(1600, "/tmp/a to b.rir").text
            << "Сохранено в a to b.rir: каналы (1,600)"
            << "Saved 1,600 channels to a to b.rir";
        QTest::newRow("place sign in a file name")
            << MarkedText(ZALVON_TR_NOOP("CoreText", "File is saved in %1"),
                          {MarkedText::FileName("/media/%2/RIR_010126.rir")})
            << "Файл сохранён в /media/%2/RIR_010126.rir"
            << "File is saved in /media/%2/RIR_010126.rir";
        QTest::newRow("lines each on its own")
            << MarkedText::Lines(
                   {MarkedText(
                        ZALVON_TR_NOOP("CoreText", "Parts of %1 are damaged and were skipped:"),
                        {MarkedText::FileName("x.rir")}),
                    MarkedText::Plain("SAT1 2 rows")})
            << "Части x.rir повреждены и пропущены:\nSAT1 2 rows"
            << "Parts of x.rir are damaged and were skipped:\nSAT1 2 rows";
        namespace sf = zalvon::settingsfile;
        QTest::newRow("a skipped chunk")
            << sf::SkippedChunk{sf::tags::kTvServices, sf::ChunkWhat(sf::tags::kTvServices),
                                sf::skip_reasons::kDamagedCompression}
                   .describe()
            << "0xFD030100 ТВ-каналы (повреждённые сжатые данные)"
            << "0xFD030100 TV services (damaged compressed data)";
        QTest::newRow("four parts")
            << Filled(
                   ZALVON_TR_NOOP("CoreText",
                                  "Transponders: added %1, updated %2, unchanged %3, deleted %4"),
                   {"1", "2", "3", "4"})
            << "Транспондеры: добавлено 1, обновлено 2, без изменений 3, удалено 4"
            << "Transponders: added 1, updated 2, unchanged 3, deleted 4";
        QTest::newRow("Windows-1251 part")
            << Filled(ZALVON_TR_NOOP("CoreText", "Add satellite %1 at %2"),
                      {zalvon::text::Utf8ToCp1251("Астра"), "5.0W"})
            << "Добавить спутник Астра на 5.0W"
            << "Add satellite Астра at 5.0W";
        QTest::newRow("a finding of the list check")
            << Filled(ZALVON_TR_NOOP("CoreText", "the same position as satellite N %1"), {"2"})
            << "та же позиция, что у спутника N 2"
            << "the same position as satellite N 2";
    }

    void coreTextsAreTranslatedInParts() {
        QFETCH(zalvon::channeldb::MarkedText, core);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        LanguageSwitch::instance().apply(Language::Russian);
        QCOMPARE(Translated(core), russian);
        LanguageSwitch::instance().apply(Language::English);
        QCOMPARE(Translated(core), english);
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
