#pragma once

// The widest of many texts, as a column sizes itself to its values: only the texts near the
// longest in characters are measured, which keeps a long list quick.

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
    double widest = 0;
    for (const QString& text : longest)
        if (text.size() + kLengthSlack >= length)
            widest = std::max(widest, static_cast<double>(widthOf(text)));
    return widest;
}

}  // namespace zalvon::app
