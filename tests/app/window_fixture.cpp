/*
 * Builds the surroundings a window test runs in and drives the grids as a user would. A scene
 * first redirects the desktop's folders into a temporary one, then writes a sample settings file
 * there. A running window is then started on that scene, borrowing its dialogs, so the scene must
 * outlive the window. The click, key and text helpers find a column by its field name, so tests do
 * not depend on the order of columns. Errors reach the tests through one process-wide sink that
 * the scene sets and clears.
 */
#include "window_fixture.h"

#include <QDir>
#include <QHeaderView>
#include <QPrinter>
#include <QTest>

#include "app/bound_controls.h"
#include "app/error_display.h"
#include "app/grid_view.h"
#include "app/print_preview.h"
#include "app/table_model.h"
#include "app/text.h"

namespace zalvon::app::testing {

using namespace channeldb;

// dir_ already exists when this body runs, so the paths below lie inside it. The variables must be
// set before a program starts, or it would look up the real desktop folders.
ScratchFolders::ScratchFolders() {
    QDir().mkpath(layoutFolder());
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toLocal8Bit());
}

// The body runs before dir_ is destroyed, so the variables stop naming the folder before it is
// deleted.
ScratchFolders::~ScratchFolders() {
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

QString ScratchFolders::path(const QString& name) const {
    return name.isEmpty() ? dir_.path() : dir_.filePath(name);
}

namespace {

// Appends one row, fills it and posts it. The name goes through toCp1251 because the table takes
// bytes in that code page, not a QString.
void addRow(Table& table, const std::vector<std::pair<FieldIndex, std::int32_t>>& numbers,
            FieldIndex nameField, const QString& name) {
    table.append();
    for (const auto& [field, value] : numbers) table.setInt(field, value);
    table.setText(nameField, toCp1251(name));
    table.post();
}

}  // namespace

// Rows refer to each other by index, so the order of the appends matters: satellite 1 is the
// second one added, here "Hot Bird".
void writeSampleFile(const QString& path) {
    TDM_7xx db;
    settingsfile::CRir rir(db);
    addRow(db.GroupFavTable, {}, GroupField::Name, QStringLiteral("Новости"));
    addRow(db.GroupFavTable, {}, GroupField::Name, QStringLiteral("Спорт"));
    for (int lnb = 0; lnb < 2; ++lnb) {
        db.LnbTable.append();
        db.LnbTable.setInt(LnbField::Type, 1);
        db.LnbTable.setInt(LnbField::LowFreq, 9750);
        db.LnbTable.setInt(LnbField::HighFreq, 10600);
        db.LnbTable.setBool(LnbField::Used, lnb == 0);
        db.LnbTable.post();
    }
    const std::pair<const char*, int> satellites[] = {{"Astra", 0}, {"Hot Bird", 255}, {"Amos", 1}};
    for (const auto& [name, lnb] : satellites) {
        addRow(db.SatelliteTable, {{SatField::Lnb_Index, lnb}}, SatField::Name,
               QString::fromLatin1(name));
    }
    // Integer division gives two transponders to a satellite: t = 0 and 1 go to 0, t = 5 goes to
    // 2. Polar alternates, so t = 5 has Freq 11500 and Polar 1.
    for (int t = 0; t < kSampleTransponders; ++t) {
        addRow(db.TrTable,
               {{TpField::SatIdx, t / 2},
                {TpField::Freq, 11000 + 100 * t},
                {TpField::Sr, 27500},
                {TpField::TsId, t},
                {TpField::Polar, t % 2}},
               TpField::NetName, QStringLiteral("Net %1").arg(t));
    }
    for (int t = 0; t < kSampleTransponders; ++t) {
        const std::pair<QString, int> services[] = {{QStringLiteral("TV %1a").arg(t), 1},
                                                    {QStringLiteral("TV %1b").arg(t), 1},
                                                    {QStringLiteral("Radio %1").arg(t), 0}};
        for (const auto& [name, type] : services) {
            // FavIdx is a set of bits, one for a group. On transponder 0 the radio and "TV 0a" get
            // 1, the first group, and "TV 0b" gets 3, both groups; elsewhere it is 0.
            const int favourites = t != 0 ? 0 : type == 0 ? 1 : name.endsWith(u'b') ? 3 : 1;
            addRow(db.ServiceTable,
                   {{SvcField::TypCh, type},
                    {SvcField::TpIdx, t},
                    {SvcField::SatIdx, t / 2},
                    {SvcField::FavIdx, favourites},
                    {SvcField::SvcId, 100 + t}},
                   SvcField::Name, name);
        }
    }
    if (rir.SaveFile(QFile::encodeName(path).toStdString()) != 0)
        qFatal("the sample file could not be written");
}

// `folders` is declared before `sample`, so it is ready when the path is formed from it.
WindowScene::WindowScene() : sample(folders.path(QStringLiteral("sample.rir"))) {
    writeSampleFile(sample);
}

void SceneTest::init() { scene = std::make_unique<WindowScene>(); }

void SceneTest::cleanup() {
    // The check comes before the reset because the collected errors live in the scene.
    QVERIFY2(scene->errors.isEmpty(), qPrintable(scene->errors.join(u'\n')));
    scene.reset();
}

RunningWindow::RunningWindow(const ScratchFolders& folders, Dialogs& dialogs, QStringList arguments,
                             QString layoutFolder) {
    WindowOptions options;
    options.arguments = std::move(arguments);
    options.executablePath = folders.path(QStringLiteral("bin/zalvon"));
    // An empty layoutFolder means the scratch one; a test passes its own to start from another
    // layout.
    options.layoutFolder = layoutFolder.isEmpty() ? folders.layoutFolder() : layoutFolder;
    program_ = std::make_unique<Program>(std::move(options), dialogs);
    window().show();
    if (!QTest::qWaitForWindowExposed(&window())) qWarning("the window was not exposed");
}

RunningWindow::~RunningWindow() = default;

void RunningWindow::close() { window().close(); }

void printToPdf(PrintedList& list, const QString& path, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(ListPageLayout());
    PrintWithProgress(list, printer, parent);
}

QStringList columnTexts(const GridView* grid, std::string_view field) {
    const TableModel* model = grid->tableModel();
    const int column = model->columnOfField(model->definition().fieldIndex(field));
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->data(model->index(row, column), Qt::DisplayRole).toString();
    return texts;
}

ShownErrors::ShownErrors() {
    // The sink holds `this`, which is why the class cannot be copied and why the destructor clears
    // the sink.
    setErrorSink([this](const QString& text) { append(text); });
}

ShownErrors::~ShownErrors() { setErrorSink({}); }

void clickRow(GridView* grid, int row, Qt::KeyboardModifiers modifiers) {
    const QModelIndex index = grid->model()->index(row, 0);
    // visualRect is relative to the viewport, so a row out of view must be scrolled in first or
    // the click would miss it.
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers,
                      grid->visualRect(index).center());
}

void clickTitle(GridView* grid, std::string_view field) {
    const TableModel* model = grid->tableModel();
    const int column = model->columnOfField(model->definition().fieldIndex(field));
    QHeaderView* header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
}

void pressKey(GridView* grid, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    grid->setFocus();
    QTest::keyClick(grid, key, modifiers);
}

void enterNumber(NumberBox* box, const QString& text) {
    box->setFocus();
    // Selecting the old text makes the typed digits replace it instead of joining it.
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace zalvon::app::testing
