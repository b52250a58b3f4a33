#include "app/texts.h"

#include <string>
#include <unordered_map>

#include "ugraph/decimal_comma.h"

namespace {

Language CurrentLanguage = Language::German;

const std::unordered_map<std::string, const char*>& englishByKey() {
    static const auto table = [] {
        std::unordered_map<std::string, const char*> map;
        for (const TextTranslation& row : englishTexts())
            map.emplace(std::string(row.context) + '\x04' + row.german, row.english);
        return map;
    }();
    return table;
}

}  // namespace

void useTextLanguage(Language language) {
    CurrentLanguage = language;
    // The picture's own words (readouts, legends) from the same table.
    useEngineTranslator(language == Language::German ? nullptr : translate);
    // Every number a person reads, picture, window and page, with the language's separator.
    useDecimalSeparator(language == Language::German ? ',' : '.');
}

Language textLanguage() { return CurrentLanguage; }

std::string translate(const char* context, const char* german) {
    if (CurrentLanguage == Language::German) return german;
    const auto& table = englishByKey();
    const auto found = table.find(std::string(context) + '\x04' + german);
    return found == table.end() ? std::string(german) : std::string(found->second);
}
