#pragma once

// The widest of many texts, as a column sizes itself to its values. Only the texts near the
// longest in characters are measured, and of those only one of each shape: characters of one
// width stand for each other, so the 20,000 numbers of a long list are measured once or twice,
// not once a row.

#include <QHash>
#include <QSet>
#include <QString>
#include <algorithm>

namespace zalvon::app {

// `textAt(i)` for i in 0..count-1; `widthOf` measures one text.
template <typename TextAt, typename WidthOf>
double WidestText(int count, TextAt&& textAt, WidthOf&& widthOf) {
    // A text this many characters shorter than the longest is taken to be narrower.
    constexpr qsizetype kLengthSlack = 3;
    QStringList longest;
    qsizetype length = 0;
    for (int i = 0; i < count; ++i) {
        QString text = textAt(i);
        if (text.size() + kLengthSlack < length) continue;
        length = std::max(length, text.size());
        longest << std::move(text);
    }
    // Each character as the first character met of its width.
    QHash<QChar, QChar> standIns;
    QHash<double, QChar> firstOfWidth;
    const auto standInFor = [&](QChar ch) {
        const auto known = standIns.constFind(ch);
        if (known != standIns.cend()) return *known;
        const auto width = static_cast<double>(widthOf(QString(ch)));
        const QChar first = firstOfWidth.contains(width) ? firstOfWidth.value(width) : ch;
        firstOfWidth.insert(width, first);
        standIns.insert(ch, first);
        return first;
    };
    QSet<QString> shapes;
    for (QString& text : longest) {
        if (text.size() + kLengthSlack < length) continue;
        for (QChar& ch : text) ch = standInFor(ch);
        shapes.insert(std::move(text));
    }
    double widest = 0;
    for (const QString& shape : shapes)
        widest = std::max(widest, static_cast<double>(widthOf(shape)));
    return widest;
}

}  // namespace zalvon::app
