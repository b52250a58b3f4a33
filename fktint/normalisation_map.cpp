#include "fktint/normalisation_map.h"

NormalisationMap normalisationMap(std::string_view text) {
    NormalisationMap map;
    map.originalLength = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        map.text.push_back(text[i] == ',' ? '.' : text[i]);
        map.origin.push_back(i);
    }
    if (map.text.empty()) {
        // Blank deletion stops at one character.
        map.text.assign(1, ' ');
        map.origin = {0};
    }
    const auto insertZero = [&map](std::size_t at) {
        map.text.insert(at, 1, '0');
        map.origin.insert(map.origin.begin() + static_cast<std::ptrdiff_t>(at), map.origin[at]);
    };
    if (map.text[0] == '-') insertZero(0);
    if (map.text[0] == '+') insertZero(0);
    for (std::size_t found; (found = map.text.find("(-X^")) != std::string::npos;)
        insertZero(found + 1);
    return map;
}
