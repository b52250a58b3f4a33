#include "ugraph/engine_texts.h"

#include "fktint/cp1252.h"

namespace {

EngineTranslator Translator = nullptr;

}  // namespace

void useEngineTranslator(EngineTranslator translator) { Translator = translator; }

std::string engineText(const char* context, const char* german) {
    return cp1252FromUtf8(Translator ? Translator(context, german) : std::string(german));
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
