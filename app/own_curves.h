#pragma once
// The teacher's own curves: a name and the formulas of one form, kept beside the built-in
// library, which stays as it is. The file (also the one a collection is passed on in) is
// UTF-8 JSON:
//
//   {
//     "format": "orbilux-kurven", "version": 1,
//     "curves": [
//       { "name": "Herz", "form": "parametric", "x": "16*SIN(K)^3", "y": "13*COS(K)-5*COS(2*K)" },
//       { "name": "Rosette", "form": "polar", "r": "COS(4*W)" }
//     ]
//   }
//
// Names are unique, 1 to MaxCurveName characters, without line breaks; formulas are texts a
// field can hold. Unknown keys are ignored; a later version is refused. Where the file is kept
// and how it is written is the front end's part; these are its bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct OwnCurve {
    std::string name;  // UTF-8, as all texts here
    bool polar = false;
    std::string xFormula;  // in the polar form: F(W)
    std::string yFormula;  // empty in the polar form

    friend bool operator==(const OwnCurve&, const OwnCurve&) = default;
};

inline constexpr int OwnCurvesFormatVersion = 1;
// Counted in UTF-16 code units, as the window has always counted a name's characters.
inline constexpr std::size_t MaxCurveName = 200;

struct OwnCurvesRead {
    std::vector<OwnCurve> curves;  // none when the bytes are refused
    std::string error;             // the fault in German (run's language); empty when usable
};

// The text the Qt desktop has always written for these curves, byte for byte.
std::string ownCurvesToJson(const std::vector<OwnCurve>& curves);
OwnCurvesRead ownCurvesFromJson(std::string_view bytes);

// Why a name cannot be used for a new own curve (blank, too long, a line break or other
// control character, taken by one of the curves); empty when it can.
std::string curveNameFault(std::string_view name, const std::vector<OwnCurve>& curves);

// The name offered when the curve shown is kept as an own curve: the name of the list's entry
// it came from, numbered ("Kardioide 2", …) where an own curve has it already; empty when the
// curve came from no entry (typed formulas).
std::string suggestedCurveName(std::string_view shownName, const std::vector<OwnCurve>& curves);
