#pragma once
// The few words the engine writes into the picture (the point pair's readout, the slow motion's
// legend), in the language of the run. The engine knows only the German; the application layer,
// which holds the one source of texts for every front end, installs its translator here. Without
// one the engine writes German, as it always did.
//
// Write texts as engineText("Orbilux", "German text") with string literals: the translation
// update reads engineText as a translate call and puts the text into the .ts file.

#include <initializer_list>
#include <string>
#include <string_view>

// Gives the text of `german` (UTF-8) in the run's language, UTF-8.
using EngineTranslator = std::string (*)(const char* context, const char* german);

// nullptr goes back to German.
void useEngineTranslator(EngineTranslator translator);

// The text in the run's language, in the canvas's code page 1252.
std::string engineText(const char* context, const char* german);

// The text with %1 … %9 replaced by the values, in one pass (a value holding "%2" stays as it
// is), as Qt's arg() does for these texts. The application layer's texts use it as well.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values);
