#pragma once
// The normalised text evaluate reads, built slowly with the index in the given text that each
// character comes from, so that a place in the normalised text can be shown to the user. It
// must equal NormalisedFormula's text; the tests and the evaluate fuzz target compare them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct NormalisationMap {
    std::string text;
    std::vector<std::size_t> origin;  // per character of text; an inserted "0" maps to the
                                      // character it was put in front of
    std::size_t originalLength = 0;

    // Index in the given text for an index into text; behind the end maps behind the end.
    std::size_t originalIndex(std::size_t normalised) const {
        return normalised < origin.size() ? origin[normalised] : originalLength;
    }
};

// text must not be empty.
NormalisationMap normalisationMap(std::string_view text);
