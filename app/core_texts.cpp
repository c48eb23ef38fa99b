#include "app/core_texts.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace zalvon::app {

namespace {

// The rows a step acts on: looked up only as a part of a longer text, so that a line such as
// a damaged chunk's "SAT1 2 rows" stays as it is.
const char* const kNounForms[] = {
    QT_TRANSLATE_NOOP("CoreText", "satellite"),
    QT_TRANSLATE_NOOP("CoreText", "transponder"),
    QT_TRANSLATE_NOOP("CoreText", "channel"),
    QT_TRANSLATE_NOOP("CoreText", "favourite"),
    QT_TRANSLATE_NOOP("CoreText", "row"),
    QT_TRANSLATE_NOOP("CoreText", "%1 satellites"),
    QT_TRANSLATE_NOOP("CoreText", "%1 transponders"),
    QT_TRANSLATE_NOOP("CoreText", "%1 channel"),
    QT_TRANSLATE_NOOP("CoreText", "%1 channels"),
    QT_TRANSLATE_NOOP("CoreText", "%1 favourites"),
    QT_TRANSLATE_NOOP("CoreText", "%1 rows"),
};

// The forms the core builds its texts in; "%1", "%2" stand for a part that is looked up in
// turn (a noun, a step's name) or kept as it is (a number, a file or field name).
const char* const kSentenceForms[] = {
    // The steps of the change journal, as Undo and Redo name them.
    QT_TRANSLATE_NOOP("CoreText", "Add satellite"),
    QT_TRANSLATE_NOOP("CoreText", "Add transponder"),
    QT_TRANSLATE_NOOP("CoreText", "Add channel"),
    QT_TRANSLATE_NOOP("CoreText", "Add row"),
    QT_TRANSLATE_NOOP("CoreText", "Add to favourite group"),
    QT_TRANSLATE_NOOP("CoreText", "Add %1 to favourite group"),
    QT_TRANSLATE_NOOP("CoreText", "Clear LNB"),
    QT_TRANSLATE_NOOP("CoreText", "Delete"),
    QT_TRANSLATE_NOOP("CoreText", "Delete %1"),
    QT_TRANSLATE_NOOP("CoreText", "Delete channels of satellite"),
    QT_TRANSLATE_NOOP("CoreText", "Delete channels of transponder"),
    QT_TRANSLATE_NOOP("CoreText", "Edit"),
    QT_TRANSLATE_NOOP("CoreText", "Edit %1"),
    QT_TRANSLATE_NOOP("CoreText", "Edit %1 of %2"),
    QT_TRANSLATE_NOOP("CoreText", "Import transponders"),
    QT_TRANSLATE_NOOP("CoreText", "Merge from %1"),
    QT_TRANSLATE_NOOP("CoreText", "Move"),
    QT_TRANSLATE_NOOP("CoreText", "Move %1"),
    QT_TRANSLATE_NOOP("CoreText", "Move favourite up"),
    QT_TRANSLATE_NOOP("CoreText", "Move favourite down"),
    QT_TRANSLATE_NOOP("CoreText", "Order like"),
    QT_TRANSLATE_NOOP("CoreText", "Sort by %1"),
    // The same steps done, as the status bar reports them.
    QT_TRANSLATE_NOOP("CoreText", "Added %1"),
    QT_TRANSLATE_NOOP("CoreText", "Added to favourite group"),
    QT_TRANSLATE_NOOP("CoreText", "Added %1 to favourite group"),
    QT_TRANSLATE_NOOP("CoreText", "Cleared LNB"),
    QT_TRANSLATE_NOOP("CoreText", "Deleted"),
    QT_TRANSLATE_NOOP("CoreText", "Deleted %1"),
    QT_TRANSLATE_NOOP("CoreText", "Deleted channels of satellite"),
    QT_TRANSLATE_NOOP("CoreText", "Deleted channels of transponder"),
    QT_TRANSLATE_NOOP("CoreText", "Edited"),
    QT_TRANSLATE_NOOP("CoreText", "Edited %1"),
    QT_TRANSLATE_NOOP("CoreText", "Edited %1 of %2"),
    QT_TRANSLATE_NOOP("CoreText", "Moved"),
    QT_TRANSLATE_NOOP("CoreText", "Moved %1"),
    QT_TRANSLATE_NOOP("CoreText", "Moved favourite up"),
    QT_TRANSLATE_NOOP("CoreText", "Moved favourite down"),
    QT_TRANSLATE_NOOP("CoreText", "Ordered like"),
    QT_TRANSLATE_NOOP("CoreText", "Sorted by %1"),
    QT_TRANSLATE_NOOP("CoreText", "Undo: %1"),
    QT_TRANSLATE_NOOP("CoreText", "Redo: %1"),
    QT_TRANSLATE_NOOP("CoreText", "Saved %1 to %2"),
    QT_TRANSLATE_NOOP("CoreText", "Opened %1 from %2"),
    // The checks of "Проверить список".
    QT_TRANSLATE_NOOP("CoreText", "LNB range"),
    QT_TRANSLATE_NOOP("CoreText", "Symbol rate"),
    QT_TRANSLATE_NOOP("CoreText", "Frequency 0"),
    QT_TRANSLATE_NOOP("CoreText", "Transponders too close"),
    QT_TRANSLATE_NOOP("CoreText", "Missing link"),
    QT_TRANSLATE_NOOP("CoreText", "PID range"),
    QT_TRANSLATE_NOOP("CoreText", "No video"),
    QT_TRANSLATE_NOOP("CoreText", "Duplicate"),
    QT_TRANSLATE_NOOP("CoreText", "Position range"),
    QT_TRANSLATE_NOOP("CoreText", "Same position"),
    QT_TRANSLATE_NOOP("CoreText", "Empty group"),
    // Why a row failed a check.
    QT_TRANSLATE_NOOP("CoreText",
                      "%1 MHz with the LNB's %2 MHz gives %3 MHz, outside 950-2150 MHz"),
    QT_TRANSLATE_NOOP("CoreText", "symbol rate %1 kS/s is outside 1000-45000"),
    QT_TRANSLATE_NOOP("CoreText",
                      "frequency 0: the receiver skips this transponder and loses its channels"),
    QT_TRANSLATE_NOOP("CoreText",
                      "%1 MHz lies within 2 MHz of transponder N %2 (%3 MHz) of the same "
                      "polarisation"),
    QT_TRANSLATE_NOOP("CoreText", "its transponder (Code %1) is missing"),
    QT_TRANSLATE_NOOP("CoreText", "its satellite (Code %1) is missing"),
    QT_TRANSLATE_NOOP("CoreText", "%1 %2 is outside 0-8191"),
    QT_TRANSLATE_NOOP("CoreText", "a TV channel with VideoPid 0"),
    QT_TRANSLATE_NOOP("CoreText", "SvcId %1 is also the TV channel's with N %2 on %3 MHz"),
    QT_TRANSLATE_NOOP("CoreText", "SvcId %1 is also the radio channel's with N %2 on %3 MHz"),
    QT_TRANSLATE_NOOP("CoreText", "position %1 tenths of a degree is outside -180..180"),
    QT_TRANSLATE_NOOP("CoreText", "the same position as satellite N %1"),
    QT_TRANSLATE_NOOP("CoreText", "the group is empty"),
    // The preview of "Импорт транспондеров…".
    QT_TRANSLATE_NOOP("CoreText", "Satellites: matched %1, added %2, not in the list %3"),
    QT_TRANSLATE_NOOP("CoreText", "Transponders: added %1, updated %2, unchanged %3, deleted %4"),
    QT_TRANSLATE_NOOP("CoreText", "Circular: %1 kept as linear (L as H, R as V)"),
    QT_TRANSLATE_NOOP("CoreText", "Channels deleted with their transponders: %1"),
    QT_TRANSLATE_NOOP("CoreText", "Skipped: %1"),
    QT_TRANSLATE_NOOP("CoreText", "line %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "the list holds 250 satellites already"),
    QT_TRANSLATE_NOOP("CoreText", "the same transponder as another of the list"),
    QT_TRANSLATE_NOOP("CoreText", "the list holds 8000 transponders already"),
    QT_TRANSLATE_NOOP("CoreText", "Add satellite %1 at %2"),
    QT_TRANSLATE_NOOP("CoreText", "Update %1: Sr %2 -> %3"),
    // "Add 11000 H 27500" as "Delete 11000 H" is read by "Delete %1".
    QT_TRANSLATE_NOOP("CoreText", "Add %1"),
    // Messages and refusals.
    QT_TRANSLATE_NOOP("CoreText", "File is saved in %1"),
    QT_TRANSLATE_NOOP("CoreText", "Add a transponder to this satellite first"),
    QT_TRANSLATE_NOOP("CoreText", "The list is sorted by a column: remove the sort to move rows"),
    QT_TRANSLATE_NOOP("CoreText", "%1: from 0 to %2"),
    QT_TRANSLATE_NOOP("CoreText", "Field '%1' cannot be modified"),
    QT_TRANSLATE_NOOP("CoreText", "%1 was not saved"),
    QT_TRANSLATE_NOOP("CoreText", "%1 was not saved (its backup %2.bak was written)"),
    QT_TRANSLATE_NOOP("CoreText", "The backup %1.bak could not be written, so %2 was not saved"),
    QT_TRANSLATE_NOOP("CoreText", "Parts of %1 are damaged and were skipped:"),
    QT_TRANSLATE_NOOP("CoreText",
                      "What could be read is shown. Save it under a new name: saving over the "
                      "damaged file would lose the skipped lists for good."),
    QT_TRANSLATE_NOOP("CoreText",
                      "%1 is the damaged file: the lists skipped when it was opened will be lost "
                      "for good if it is replaced."),
    QT_TRANSLATE_NOOP("CoreText", "Replace it anyway?"),
};

struct Form {
    QRegularExpression pattern;
    const char* source;
};

struct Forms {
    QHash<QString, const char*> whole;  // forms without parts
    // Those that open with words before those that open with a part, the longest first: "Edit
    // %1 of %2" is tried before "Edit %1", "Deleted %1" before "%1 channels".
    std::vector<Form> withParts;
};

template <std::size_t N>
Forms formsOf(const char* const (&sources)[N]) {
    Forms built;
    for (const char* source : sources) {
        const QString text = QString::fromUtf8(source);
        if (!text.contains(u'%')) {
            built.whole.insert(text, source);
            continue;
        }
        QString pattern = QRegularExpression::escape(text);
        // A part takes as little as it can, so a file name with " to " in it stays whole.
        pattern.replace(QRegularExpression(QStringLiteral(R"(\\%\d)")), QStringLiteral("(.+?)"));
        built.withParts.push_back(
            {QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')), source});
    }
    const auto opensWithPart = [](const Form& form) { return form.source[0] == '%'; };
    std::stable_sort(built.withParts.begin(), built.withParts.end(),
                     [&](const Form& a, const Form& b) {
                         if (opensWithPart(a) != opensWithPart(b)) return opensWithPart(b);
                         return qstrlen(a.source) > qstrlen(b.source);
                     });
    return built;
}

const Forms& nouns() {
    static const Forms forms = formsOf(kNounForms);
    return forms;
}

const Forms& sentences() {
    static const Forms forms = formsOf(kSentenceForms);
    return forms;
}

std::optional<QString> translatedAs(const QString& text, const Forms& known);

// Every "%n" of `form` replaced by its part in one pass, so a "%2" inside a file name is not
// taken for a place.
QString filledIn(const QString& form, const QStringList& parts) {
    QString filled;
    for (qsizetype at = 0; at < form.size(); ++at) {
        const qsizetype index = at + 1 < form.size() ? form[at + 1].digitValue() - 1 : -1;
        if (form[at] == u'%' && index >= 0 && index < parts.size()) {
            filled += parts[index];
            ++at;
            continue;
        }
        filled += form[at];
    }
    return filled;
}

// A part of a text: a step's name ("Undo: Edit Name of 3 channels"), a noun, or else kept as
// it is (a number, a name).
QString translatedPart(const QString& part) {
    if (std::optional<QString> step = translatedAs(part, sentences())) return *step;
    return translatedAs(part, nouns()).value_or(part);
}

std::optional<QString> translatedAs(const QString& text, const Forms& known) {
    if (const auto whole = known.whole.constFind(text); whole != known.whole.cend())
        return QCoreApplication::translate("CoreText", *whole);
    for (const Form& form : known.withParts) {
        const QRegularExpressionMatch match = form.pattern.match(text);
        if (!match.hasMatch()) continue;
        QStringList parts;
        for (int part = 1; part <= match.lastCapturedIndex(); ++part)
            parts << translatedPart(match.captured(part));
        return filledIn(QCoreApplication::translate("CoreText", form.source), parts);
    }
    return std::nullopt;
}

}  // namespace

QString TranslatedCoreText(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) line = translatedAs(line, sentences()).value_or(line);
    return lines.join(u'\n');
}

}  // namespace zalvon::app
