/*
 * Carries out the commands that exchange the channel list with files, the printer or another list.
 * Each asks context.dialogs for a path or hands it the printout, picks the table behind the page
 * and leaves the format to the exchange functions. Table texts are in code page 1251 and are
 * converted to UTF-8 or QString on the way out. File work runs inside guarded(), so an exception
 * from reading, planning or writing ends that command with an error display.
 */
#include "app/exchange_commands.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "app/comparison_dialog.h"
#include "app/core_texts.h"
#include "app/dialogs.h"
#include "app/error_display.h"
#include "app/printed_list.h"
#include "app/text.h"
#include "editor/command_refused.h"
#include "editor/document_commands.h"
#include "exchange/csv_export.h"
#include "exchange/html_export.h"
#include "exchange/order_like.h"
#include "exchange/reference_file.h"
#include "text/cp1251.h"

namespace zalvon::app {
namespace {

// The table behind the current page's grid: the services (filtered to TV or radio) or the
// favourites of the current group.
const channeldb::Table& ShownTable(const WindowContext& context, editor::ServicePage page) {
    // TV and radio share one table, so the result for those pages depends on the filter set on it
    // at that moment.
    return page == editor::ServicePage::Favourites ? context.db.FavTable : context.db.ServiceTable;
}

// The page's title: the file's name and the list's.
std::string Title(const WindowContext& context, editor::ServicePage page) {
    // The array is indexed by the page's numeric value, so its order must match
    // editor::ServicePage, and a new page needs an entry here.
    static constexpr const char* kLists[] = {"ТВ Каналы", "Радио Каналы", "Фавориты"};
    const QString file = QFileInfo(QString::fromStdString(context.document.fileName())).fileName();
    // With no file name the dash is left out too and the title is the list's name alone.
    return text::Utf8ToCp1251(
        (file.isEmpty() ? QString() : file + QStringLiteral(" — ")).toStdString() +
        kLists[static_cast<std::size_t>(page)]);
}

QString Today() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

std::string ShownPage(const WindowContext& context, editor::ServicePage page) {
    // GridPage() is given the title in code page 1251 like the table's own texts, and the whole
    // page is converted once at the end. The date is digits and dots, the same bytes in both
    // encodings.
    return text::Cp1251ToUtf8(
        exchange::GridPage(ShownTable(context, page), Title(context, page), Today().toStdString()));
}

// CSV goes out in UTF-8 with a byte-order mark, so that spreadsheets read the Cyrillic.
std::string CsvFile(const std::string& cp1251) {
    return std::string(exchange::kUtf8ByteOrderMark) + text::Cp1251ToUtf8(cp1251);
}

void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    // Truncate empties an existing file before the first byte is written. A failed open or a short
    // write throws with Qt's error text, which the callers' guarded() displays.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
        throw std::runtime_error(file.errorString().toStdString());
}

// The services the reference did not have, as "N Name" lines in their old order; a long list
// ends with how many more there are.
QString UnmatchedList(const exchange::ServiceListing& services, const exchange::OrderPlan& plan) {
    constexpr int kListed = 30;
    // Positions count from 1, so the vector has one slot more than there are services and slot 0
    // stays null. Three services give slots 0 to 3.
    std::vector<const exchange::ListedService*> byPosition(services.services.size() + 1, nullptr);
    for (const exchange::ListedService& service : services.services) {
        if (service.position > 0 && static_cast<std::size_t>(service.position) < byPosition.size())
            byPosition[static_cast<std::size_t>(service.position)] = &service;
    }
    QStringList lines;
    // plan.order holds the old positions with the matched ones first, so the rest begins at
    // plan.matched. With five positions and three matched, the last two are listed. plan.matched
    // must not exceed the length of plan.order.
    const auto unmatched = std::span(plan.order).subspan(static_cast<std::size_t>(plan.matched));
    for (const int position : unmatched.first(std::min<std::size_t>(unmatched.size(), kListed))) {
        const exchange::ListedService* service =
            position > 0 && static_cast<std::size_t>(position) < byPosition.size()
                ? byPosition[static_cast<std::size_t>(position)]
                : nullptr;
        // A position without a service gives no line, so fewer than 30 names may appear.
        if (service)
            lines << QStringLiteral("%1 %2").arg(service->n).arg(fromCp1251(service->name));
    }
    // With 35 unmatched services, 30 are looked up and the last line counts the other 5.
    if (unmatched.size() > kListed)
        lines << QCoreApplication::translate("ExchangeCommands", "… and %1 more")
                     .arg(unmatched.size() - kListed);
    return lines.join(u'\n');
}

}  // namespace

void ExportShownList(const WindowContext& context, QWidget* window, editor::ServicePage page,
                     bool html) {
    using Kind = Dialogs::ExchangeFile;
    const QString path = context.dialogs.exchangeFileName(window, html ? Kind::Html : Kind::Csv);
    // An empty path ends the command before anything is read or written.
    if (path.isEmpty()) return;
    guarded([&] {
        WriteFile(path, html ? ShownPage(context, page)
                             : CsvFile(exchange::GridCsv(ShownTable(context, page))));
    });
}

void ExportAllServices(const WindowContext& context, QWidget* window) {
    const QString path = context.dialogs.exchangeFileName(window, Dialogs::ExchangeFile::Csv);
    if (path.isEmpty()) return;
    guarded([&] {
        WriteFile(path,
                  CsvFile(exchange::ExportedListCsv(context.db, exchange::ExportedList::Services)));
    });
}

void PrintShownList(const WindowContext& context, QWidget* window, editor::ServicePage page,
                    bool preview) {
    const channeldb::Table& table = ShownTable(context, page);
    const std::vector<channeldb::FieldIndex> columns = exchange::ShownColumns(table);
    QStringList headers;
    for (const channeldb::FieldIndex field : columns)
        headers << fromCp1251(table.fields()[static_cast<std::size_t>(field)].title());
    // The callback's column is a place in `columns`, not a field index, and the headers are in the
    // same order. It holds the table by reference and fetches each text when asked, so the table
    // must stay alive and unchanged while the list is in use.
    PrintedList list(
        fromCp1251(Title(context, page)) + QStringLiteral(", ") + Today(), headers,
        table.visibleCount(), [&table, columns](int row, int column) {
            return fromCp1251(table.displayTextAt(row, columns[static_cast<std::size_t>(column)]));
        });
    context.dialogs.print(window, list, preview);
}

void OrderLike(const WindowContext& context, QWidget* window) {
    const QString path = context.dialogs.exchangeFileName(window, Dialogs::ExchangeFile::Reference);
    if (path.isEmpty()) return;
    guarded([&] {
        const exchange::ReferenceFile read = exchange::ReadReferenceFile(path.toStdString());
        if (!read.reference) {
            // A settings file is refused as Open refuses it; a CSV with the columns it lacks.
            if (read.kind == exchange::ReferenceKind::Csv)
                throw editor::CommandRefused(read.refusal);
            context.dialogs.message(window, Translated(editor::kRefusedFileMessage));
            return;
        }
        const exchange::ServiceListing services = exchange::ListServices(context.db);
        // The listing and the plan are made before orderLike() changes the table, because the plan
        // speaks of services by the positions they had in this listing.
        const exchange::OrderPlan plan = exchange::PlanOrderLike(services, *read.reference, false);
        const QString unmatched = UnmatchedList(services, plan);
        context.logic.orderLike(plan);
        QString report =
            QCoreApplication::translate("ExchangeCommands", "Matched: %1\nUnmatched: %2")
                .arg(plan.matched)
                .arg(plan.unmatched);
        if (!unmatched.isEmpty()) report += QStringLiteral("\n\n") + unmatched;
        context.dialogs.message(window, report);
    });
}

void CompareWith(const WindowContext& context, QWidget* window) {
    const QString path = context.dialogs.exchangeFileName(window, Dialogs::ExchangeFile::Compared);
    if (path.isEmpty()) return;
    guarded([&] {
        // The other list gets a document of its own, so opening it leaves context.document alone.
        auto other = std::make_unique<editor::Document>();
        if (!other->open(path.toStdString()).accepted()) {
            context.dialogs.message(window, Translated(editor::kRefusedFileMessage));
            return;
        }
        auto* dialog =
            new ComparisonDialog(context, std::move(other), QFileInfo(path).fileName(), window);
        // open() returns at once and the dialog outlives this function. It has taken over the
        // other document, and closing it deletes it.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
}

}  // namespace zalvon::app
