/*
 * Maps the two languages to their codes and swaps the application's translators.
 * LanguageSwitch::apply replaces both translators first and then emits changed(), on which the
 * setters registered through keepTranslated run again.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

namespace zalvon::app {

Language SystemLanguage() {
    const QLocale::Language system = QLocale::system().language();
    return system == QLocale::Russian || system == QLocale::Ukrainian ? Language::Russian
                                                                      : Language::English;
}

QString LanguageCode(Language language) {
    return language == Language::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

std::optional<Language> LanguageFromCode(const QString& code) {
    for (Language language : {Language::Russian, Language::English}) {
        if (code == LanguageCode(language)) return language;
    }
    return std::nullopt;
}

LanguageSwitch& LanguageSwitch::instance() {
    // The tests start one application after another; each gets its own switch.
    static QPointer<LanguageSwitch> current;
    // The application owns the switch, so the QPointer turns null when that application is
    // destroyed and the next call creates a new one.
    if (!current) current = new LanguageSwitch(QCoreApplication::instance());
    return *current;
}

void LanguageSwitch::apply(Language language) {
    // On the first call neither translator is installed yet; removing one then does nothing.
    QCoreApplication::removeTranslator(&window_);
    QCoreApplication::removeTranslator(&qtBase_);
    const QString code = LanguageCode(language);
    // A missing file leaves the source texts, which the program still works with.
    if (window_.load(QStringLiteral(":/i18n/zalvon_") + code))
        QCoreApplication::installTranslator(&window_);
    if (qtBase_.load(QStringLiteral(":/i18n/qtbase_") + code))
        QCoreApplication::installTranslator(&qtBase_);
    current_ = language;
    // Comes last, so that slots already translate into the new language and read it from
    // current().
    emit changed();
}

}  // namespace zalvon::app
