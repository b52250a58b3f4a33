#pragma once
// Every text a person reads, in the language of this run. German is the source text and the
// key; the English comes from translations/orbilux_en.ts, the same file the window's Qt
// translator is made from, compiled into a table at build time (scripts/english-texts). So a
// text below the window is written once, in German, and both front ends show the same words.
//
// Write texts as translate("Context", "German text") with string literals: Qt's lupdate finds
// the call by its name and puts the text into the .ts file for translating.

#include <string>
#include <vector>

#include "ugraph/engine_texts.h"  // fillIn

enum class Language { German, English };

// Chooses the language of every later translate(); German at start.
void useTextLanguage(Language language);
Language textLanguage();

// The German text in the current language, UTF-8; the German itself when English has none.
std::string translate(const char* context, const char* german);

// Marks a text for translation where it stands in a table, to be translated later where it is
// shown (translate with the same context); lupdate reads it as QT_TRANSLATE_NOOP
// (scripts/update-translations names it so).
constexpr const char* markedText(const char* /*context*/, const char* german) { return german; }


struct TextTranslation {
    const char* context;
    const char* german;
    const char* english;
};
// The generated table.
const std::vector<TextTranslation>& englishTexts();
