#pragma once
// The language of the user interface: German, the source text of every string, or English
// from the translation that is compiled into the program. German is the default whatever the
// system's language; `--lang en` or the "Sprache" menu chooses English. Curve names stay German.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "app/texts.h"

class QMenuBar;


// "de" or "en".
std::optional<Language> languageNamed(const QString& name);

// `--lang de|en` (or `--lang=en`) taken out of the program's arguments; it chooses the language
// of this run, window or command line, and is no export option.
struct LanguageOption {
    std::optional<Language> language;
    QStringList rest;  // the arguments without it
    QString error;     // German; empty when fine
};
LanguageOption takeLanguageOption(const QStringList& arguments);

// Installs the translators for the language (Qt's own dialogs included, as far as the system
// has Qt's translations); German removes the program's translator. Texts already shown keep
// their language: call it before the window is created.
void useLanguage(Language language);
Language currentLanguage();

// The locale of Qt's own number boxes: the one whose decimal separator every other number of the
// run has (decimalSeparator, set with the language), a comma in German, a point in English.
QLocale numberLocale();

// The language the teacher chose in the "Sprache" menu for the next start; German when none.
Language savedLanguage();
void saveLanguage(Language language);
