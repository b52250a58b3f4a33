#include "app/texts.h"

#include <string>
#include <unordered_map>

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

void useTextLanguage(Language language) { CurrentLanguage = language; }

Language textLanguage() { return CurrentLanguage; }

std::string translate(const char* context, const char* german) {
    if (CurrentLanguage == Language::German) return german;
    const auto& table = englishByKey();
    const auto found = table.find(std::string(context) + '\x04' + german);
    return found == table.end() ? std::string(german) : std::string(found->second);
}

std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                out += *(values.begin() + index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
