#pragma once

// The window's language: Russian or English, from the system's locale or the user's choice in
// "Вид". A change applies at once: the window's and Qt's own translations are swapped and every
// text kept translated is set again.

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTranslator>
#include <optional>

namespace zalvon::app {

enum class Language { Russian, English };

// Russian and Ukrainian locales read Russian; every other gets English.
Language SystemLanguage();
QString LanguageCode(Language language);  // "ru", "en"
std::optional<Language> LanguageFromCode(const QString& code);

class LanguageSwitch : public QObject {
    Q_OBJECT
public:
    // One per application; until apply is called the texts stay as the source gives them.
    static LanguageSwitch& instance();

    std::optional<Language> current() const { return current_; }
    void apply(Language language);

signals:
    void changed();

private:
    explicit LanguageSwitch(QObject* parent) : QObject(parent) {}

    std::optional<Language> current_;
    QTranslator window_;
    QTranslator qtBase_;
};

// A text marked with QT_TRANSLATE_NOOP("Window", ...) where it is defined, in the language now
// in use.
inline QString windowText(const char* source) {
    return QCoreApplication::translate("Window", source);
}

// Calls `setTexts` now and again after every change of language, as long as `owner` lives.
template <class SetTexts>
void keepTranslated(QObject* owner, SetTexts setTexts) {
    setTexts();
    QObject::connect(&LanguageSwitch::instance(), &LanguageSwitch::changed, owner, setTexts);
}

}  // namespace zalvon::app
