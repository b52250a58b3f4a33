/*
 * Chooses the interface language of a run and keeps it. takeLanguageOption pulls `--lang` out of
 * the arguments, and useLanguage swaps the installed translators and tells the application layer.
 * savedLanguage and saveLanguage keep the choice in the settings file under "Sprache". The chosen
 * language lives in a file-local variable that currentLanguage reports. The two translators are
 * function-local statics, so the same objects are removed and installed again on every switch.
 */
#include "desktop/files/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "desktop/files/settings.h"
#include "ugraph/decimal_comma.h"

namespace {

// German, the untranslated source text, until useLanguage is called.
Language current = Language::German;

const QString SettingsKey = QStringLiteral("Sprache");

// A static inside the function, so the translator that QCoreApplication points to outlives every
// installation of it.
QTranslator& programTranslator() {
    static QTranslator translator;
    return translator;
}

QTranslator& qtTranslator() {
    static QTranslator translator;
    return translator;
}

}  // namespace

std::optional<Language> languageNamed(const QString& name) {
    if (name == QStringLiteral("de")) return Language::German;
    if (name == QStringLiteral("en")) return Language::English;
    return std::nullopt;
}

LanguageOption takeLanguageOption(const QStringList& arguments) {
    LanguageOption option;
    const QString name = QStringLiteral("--lang");
    // Each argument that is not the option goes into rest, in order. Both "--lang en" and
    // "--lang=en" work, and a later one overrides an earlier one; {"--lang", "en", "a.orbilux"}
    // gives English and rest {"a.orbilux"}.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        QString value;
        if (argument == name) {
            // "--lang" as the last argument has no value, so the error returns with rest holding
            // only the arguments before it.
            if (i + 1 == arguments.size()) {
                option.error = QCoreApplication::translate("Orbilux", "--lang braucht einen Wert");
                return option;
            }
            // The value is stepped over so it does not land in rest.
            value = arguments[++i];
        } else if (argument.startsWith(name + QLatin1Char('='))) {
            value = argument.mid(name.size() + 1);
        } else {
            option.rest << argument;
            continue;
        }
        // An unknown value such as "fr" stops at once; the arguments after it are not looked at.
        option.language = languageNamed(value);
        if (!option.language) {
            option.error =
                QCoreApplication::translate("Orbilux", "--lang: erwartet de oder en, nicht „%1“")
                    .arg(value);
            return option;
        }
    }
    return option;
}

void useLanguage(Language language) {
    // Both are removed first, so a switch from English back to German leaves no English
    // translation installed.
    QCoreApplication::removeTranslator(&programTranslator());
    QCoreApplication::removeTranslator(&qtTranslator());
    current = language;
    // The texts below the window come from the same translation, through the application layer.
    useTextLanguage(language);
    // Qt's own dialogs (print preview, file dialog) speak the interface's language too; Qt's
    // source texts are English, so only German needs Qt's translation.
    const QString qtFile =
        language == Language::German ? QStringLiteral("qtbase_de") : QStringLiteral("qtbase_en");
    // Where the system lacks Qt's translations, the load fails and Qt's dialogs keep their English
    // source texts.
    if (qtTranslator().load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator());
    // German needs no program translator; the English one is read from the compiled-in resources.
    if (language == Language::English &&
        programTranslator().load(QStringLiteral(":/i18n/orbilux_en.qm")))
        QCoreApplication::installTranslator(&programTranslator());
}

Language currentLanguage() { return current; }

// Follows decimalSeparator rather than the language, so Qt's number boxes agree with every other
// number of the run.
QLocale numberLocale() {
    return decimalSeparator() == ',' ? QLocale(QLocale::German, QLocale::Germany)
                                     : QLocale(QLocale::English, QLocale::UnitedStates);
}

// Anything but exactly "en", a missing key included, reads as German.
Language savedLanguage() {
    return programSettings().value(SettingsKey).toString() == QStringLiteral("en")
               ? Language::English
               : Language::German;
}

void saveLanguage(Language language) {
    programSettings().setValue(
        SettingsKey, language == Language::English ? QStringLiteral("en") : QStringLiteral("de"));
}
