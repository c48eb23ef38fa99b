/*
 * Converts between the core's 8-bit text and QString by way of UTF-8, and finds characters without
 * a place by seeing which ones change on the round trip.
 */
#include "app/text.h"

#include "text/cp1251.h"

namespace zalvon::app {

QString fromCp1251(std::string_view text) {
    return QString::fromStdString(text::Cp1251ToUtf8(text));
}

std::string toCp1251(const QString& text) { return text::Utf8ToCp1251(text.toStdString()); }

std::optional<QChar> firstCharacterWithoutCp1251(const QString& text) {
    for (const QChar c : text)
        if (fromCp1251(toCp1251(QString(c))) != c) return c;
    return std::nullopt;
}

}  // namespace zalvon::app
