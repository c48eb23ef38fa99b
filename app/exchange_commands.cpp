#include "app/exchange_commands.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/comparison_dialog.h"
#include "app/dialogs.h"
#include "app/error_display.h"
#include "exchange/csv_export.h"
#include "exchange/html_export.h"
#include "exchange/order_like.h"
#include "text/cp1251.h"

namespace zalvon::app {
namespace {

// The table behind the current page's grid: the services (filtered to TV or radio) or the
// favourites of the current group.
const channeldb::Table& ShownTable(const WindowContext& context, editor::ServicePage page) {
    return page == editor::ServicePage::Favourites ? context.db.FavTable : context.db.ServiceTable;
}

// The page's title: the file's name and the list's.
std::string Title(const WindowContext& context, editor::ServicePage page) {
    static constexpr const char* kLists[] = {"ТВ Каналы", "Радио Каналы", "Фавориты"};
    const QString file = QFileInfo(QString::fromStdString(context.document.fileName())).fileName();
    return text::Utf8ToCp1251(
        (file.isEmpty() ? QString() : file + QStringLiteral(" — ")).toStdString() +
        kLists[static_cast<std::size_t>(page)]);
}

std::string ShownPage(const WindowContext& context, editor::ServicePage page) {
    const std::string date =
        QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    return text::Cp1251ToUtf8(
        exchange::GridPage(ShownTable(context, page), Title(context, page), date));
}

void WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
        throw std::runtime_error(file.errorString().toStdString());
}

std::optional<exchange::Reference> ReadReference(const QString& path) {
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        editor::Document reference;
        if (!reference.open(path.toStdString()).accepted()) return std::nullopt;
        return exchange::ReferenceFromListing(exchange::ListServices(reference.db()));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(file.errorString().toStdString());
    std::string csv = file.readAll().toStdString();
    if (csv.starts_with(exchange::kUtf8ByteOrderMark))
        csv.erase(0, exchange::kUtf8ByteOrderMark.size());
    std::string why;
    auto reference = exchange::ReferenceFromCsv(text::Utf8ToCp1251(csv), why);
    if (!reference) throw std::runtime_error(why);
    return reference;
}

}  // namespace

void ExportShownList(const WindowContext& context, QWidget* window, editor::ServicePage page,
                     bool html) {
    using Kind = Dialogs::ExchangeFile;
    const QString path = context.dialogs.exchangeFileName(window, html ? Kind::Html : Kind::Csv);
    if (path.isEmpty()) return;
    guarded([&] {
        WriteFile(path, html
                            ? ShownPage(context, page)
                            : std::string(exchange::kUtf8ByteOrderMark) +
                                  text::Cp1251ToUtf8(exchange::GridCsv(ShownTable(context, page))));
    });
}

void PrintShownList(const WindowContext& context, QWidget* window, editor::ServicePage page,
                    bool preview) {
    QTextDocument document;
    document.setHtml(QString::fromStdString(ShownPage(context, page)));
    context.dialogs.print(window, document, preview);
}

void OrderLike(const WindowContext& context, QWidget* window) {
    const QString path = context.dialogs.exchangeFileName(window, Dialogs::ExchangeFile::Reference);
    if (path.isEmpty()) return;
    guarded([&] {
        const std::optional<exchange::Reference> reference = ReadReference(path);
        if (!reference) {
            context.dialogs.message(window, QStringLiteral(" Error"));
            return;
        }
        const exchange::OrderPlan plan =
            exchange::PlanOrderLike(exchange::ListServices(context.db), *reference, false);
        context.logic.orderLike(plan);
        context.dialogs.message(
            window,
            QStringLiteral("Matched: %1\nUnmatched: %2").arg(plan.matched).arg(plan.unmatched));
    });
}

void CompareWith(const WindowContext& context, QWidget* window) {
    const QString path = context.dialogs.exchangeFileName(window, Dialogs::ExchangeFile::Compared);
    if (path.isEmpty()) return;
    guarded([&] {
        auto other = std::make_unique<editor::Document>();
        if (!other->open(path.toStdString()).accepted()) {
            context.dialogs.message(window, QStringLiteral(" Error"));
            return;
        }
        auto* dialog =
            new ComparisonDialog(context, std::move(other), QFileInfo(path).fileName(), window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
}

}  // namespace zalvon::app
