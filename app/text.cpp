#include "app/text.h"

#include "cli/cp1251.h"

namespace zalvon::app {

QString fromCp1251(std::string_view text) {
    return QString::fromStdString(ToUtf8FromCp1251(text));
}

std::string toCp1251(const QString& text) { return ToCp1251FromUtf8(text.toStdString()); }

}  // namespace zalvon::app
