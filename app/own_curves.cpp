/*
 * Converts own curves to and from their JSON file text. Both directions share formWords (index 0
 * parametric, 1 polar) and keep a polar curve's formula under "r" in xFormula. Reading gathers
 * faults in one JsonFields and refuses the whole file at the first one. curveNameFault and
 * suggestedCurveName check and offer names against the curves already kept.
 */
#include "app/own_curves.h"

#include <algorithm>

#include "app/json_reading.h"
#include "app/json_writing.h"
#include "app/texts.h"
#include "app/utf8_text.h"

namespace {

using nlohmann::json;

constexpr const char* FormatName = "orbilux-kurven";

const std::vector<std::string>& formWords() {
    static const std::vector<std::string> words{"parametric", "polar"};
    return words;
}

OwnCurve curveFrom(JsonFields& in, const json& entry, const std::string& where) {
    OwnCurve curve;
    curve.name = in.fieldText(entry, "name", where);
    // A curve is polar only when choice returns 1, the index of "polar" in formWords.
    curve.polar = in.choice(entry, "form", formWords(), where) == 1;
    if (curve.polar) {
        curve.xFormula = in.fieldText(entry, "r", where);
    } else {
        curve.xFormula = in.fieldText(entry, "x", where);
        curve.yFormula = in.fieldText(entry, "y", where);
    }
    return curve;
}

}  // namespace

std::string ownCurvesToJson(const std::vector<OwnCurve>& curves) {
    json list = json::array();
    for (const OwnCurve& curve : curves) {
        json entry{{"name", curve.name}, {"form", formWords()[curve.polar ? 1 : 0]}};
        if (curve.polar) {
            entry["r"] = curve.xFormula;
        } else {
            entry["x"] = curve.xFormula;
            entry["y"] = curve.yFormula;
        }
        list.push_back(std::move(entry));
    }
    return qtJsonText(
        {{"format", FormatName}, {"version", OwnCurvesFormatVersion}, {"curves", std::move(list)}});
}

OwnCurvesRead ownCurvesFromJson(std::string_view bytes) {
    const JsonRead read = parseVersionedJson(bytes, FormatName, OwnCurvesFormatVersion);
    if (!read.error.empty()) return {{}, read.error};
    JsonFields in;
    std::vector<OwnCurve> curves;
    const json& list = in.array(read.object, "curves");
    for (std::size_t i = 0; i < list.size() && in.ok(); ++i) {
        // Names the entry in any fault message, as "curves[3]" for the fourth.
        const std::string where = "curves[" + std::to_string(i) + "]";
        const json& entry = in.objectEntry(list[i], where);
        const OwnCurve curve = curveFrom(in, entry, where);
        if (!in.ok()) break;
        // The name is checked against the curves read so far, so a second entry with a name
        // already read fails the whole file.
        if (const std::string fault = curveNameFault(curve.name, curves); !fault.empty())
            in.fail(
                fillIn(translate("Orbilux", "der Name in „%1“ taugt nicht: %2"), {where, fault}));
        curves.push_back(curve);
    }
    // Any fault refuses everything: no curves come back, only the message.
    if (!in.ok()) return {{}, in.error()};
    return {std::move(curves), {}};
}

std::string curveNameFault(std::string_view name, const std::vector<OwnCurve>& curves) {
    // The checks run in this order, so a blank name is reported as blank even when taken. The
    // taken check compares bytes exactly, so "herz" and "Herz" both pass.
    if (trimmed(name).empty()) return translate("Orbilux", "der Name ist leer");
    if (utf16Length(name) > MaxCurveName)
        return fillIn(translate("Orbilux", "der Name ist länger als %1 Zeichen"),
                      {std::to_string(MaxCurveName)});
    if (hasLineBreakOrControl(name))
        return translate("Orbilux", "der Name enthält einen Zeilenumbruch oder ein Steuerzeichen");
    const bool taken = std::any_of(curves.begin(), curves.end(),
                                   [name](const OwnCurve& curve) { return curve.name == name; });
    if (taken) return fillIn(translate("Orbilux", "es gibt schon eine eigene Kurve „%1“"), {name});
    return {};
}

std::string suggestedCurveName(std::string_view shownName, const std::vector<OwnCurve>& curves) {
    const std::string name(trimmed(shownName));
    if (name.empty() || hasLineBreakOrControl(name)) return {};
    std::string suggestion = name;
    // Tries the name itself, then "name 2", "name 3", and so on. With own curves "Kardioide" and
    // "Kardioide 2", "Kardioide" gives "Kardioide 3". Once a numbered name exceeds MaxCurveName,
    // no name is offered.
    for (int number = 2; !curveNameFault(suggestion, curves).empty(); ++number) {
        suggestion = name + " " + std::to_string(number);
        if (utf16Length(suggestion) > MaxCurveName) return {};
    }
    return suggestion;
}
