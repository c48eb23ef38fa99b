#include "app/core_texts.h"

#include <QCoreApplication>
#include <QStringList>
#include <string>
#include <vector>

#include "app/text.h"

namespace zalvon::app {

QString Translated(const channeldb::MarkedText& text) {
    using Kind = channeldb::MarkedText::Kind;
    if (text.kind() == Kind::Plain) return fromCp1251(text.plainText());
    if (text.kind() == Kind::FileName) return QString::fromStdString(text.plainText());
    QStringList translated;
    for (const channeldb::MarkedText& part : text.parts()) translated << Translated(part);
    if (text.kind() == Kind::Lines) return translated.join(u'\n');
    // Filled in UTF-8: no byte of a letter reads as "%1".
    std::vector<std::string> parts;
    for (const QString& part : translated) parts.push_back(part.toStdString());
    return QString::fromStdString(
        channeldb::FilledIn(Translated(text.pattern()).toStdString(), parts));
}

QString Translated(channeldb::TextMark text) {
    return QCoreApplication::translate(text.context, text.text);
}

}  // namespace zalvon::app
