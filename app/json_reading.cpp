/*
 * Turns a file's raw bytes into a checked top-level JSON object and then reads typed entries out
 * of it, with every fault given as a translated German sentence. parseVersionedJson runs its
 * checks in a fixed order (blank, size, UTF-8, syntax through parseJson, object, format name,
 * version) and stops at the first one that fails; the object stays null unless every check passes.
 * JsonFields then reads entries from that object. Each accessor finds its key through value() and
 * records only the first fault through fail(). On a fault it returns an empty object or array, an
 * empty text, false, low or 0, so reading can go on and error() is checked once at the end.
 * fileFault wraps any of these fault texts in a sentence that names the file.
 */
#include "app/json_reading.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "app/base64.h"
#include "app/json_syntax.h"
#include "app/texts.h"
#include "app/utf8_text.h"

namespace {

using nlohmann::json;

// The blanks Qt's QByteArray::trimmed() removes.
bool onlyBlanks(std::string_view bytes) {
    // find_first_not_of returns npos both for an empty view and for one made only of these six
    // characters, so both are reported as an empty file.
    return bytes.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// The dot is added only when there is an outer path: ("fields", "p") gives "fields.p", and ("",
// "p") gives just "p".
std::string keyPath(std::string_view where, std::string_view key) {
    std::string path(where);
    if (!path.empty()) path += '.';
    path += key;
    return path;
}

// A limit of a range as Qt's QString::arg(double) writes it (%g: 1e+300, -1, 0).
std::string rangeLimit(double value) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros, so 1e300 prints as "1e+300" and
    // -1.0 as "-1".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string versionFault(const json& version, int maxVersion) {
    // Anything that is not a number becomes 0 and so fails the next test; this includes the null
    // passed in for a missing key.
    const double number = version.is_number() ? version.get<double>() : 0;
    // The floor test refuses 1.5, and the lower bound refuses 0 and negatives.
    if (number != std::floor(number) || number < 1)
        return translate("Orbilux", "ihre Versionsnummer fehlt oder ist keine ganze Zahl ab 1");
    // An empty result means the version is accepted, that is, a whole number from 1 to maxVersion.
    if (number <= maxVersion) return {};
    // The whole number, every digit (%.0f as Qt's arg(number, 0, 'f', 0)).
    char digits[400];
    // The largest finite double has 309 integer digits, so 400 bytes hold any whole number this
    // branch can see. For example, 3 with maxVersion 2 fills in "3" and "2".
    std::snprintf(digits, sizeof digits, "%.0f", number);
    return fillIn(translate("Orbilux",
                            "sie stammt aus einer neueren Version von Orbilux (Format-Version %1; "
                            "dieses Programm kennt bis Version %2)"),
                  {digits, std::to_string(maxVersion)});
}

// A function-local static outlives the call, so accessors can return a reference to it when the
// wanted entry is missing or has the wrong type.
const json& emptyObject() {
    static const json empty = json::object();
    return empty;
}

const json& emptyArray() {
    static const json empty = json::array();
    return empty;
}

}  // namespace

std::string fileSizeProblem(std::uintmax_t bytes, std::size_t maxBytes) {
    // A size equal to maxBytes passes. One byte more fails, and the message gives the actual
    // count.
    if (bytes <= maxBytes) return {};
    return fillIn(translate("Orbilux", "sie ist mit %1 Bytes zu groß"), {std::to_string(bytes)});
}

JsonRead parseVersionedJson(std::string_view bytes, std::string_view formatName, int maxVersion,
                            std::size_t maxBytes) {
    JsonRead read;
    // The blank check comes before the size check, so an oversized file of only whitespace is
    // reported as empty.
    if (onlyBlanks(bytes)) {
        read.error = translate("Orbilux", "sie ist leer");
        return read;
    }
    // Within the limit this is empty, so the checks go on.
    read.error = fileSizeProblem(bytes.size(), maxBytes);
    if (!read.error.empty()) return read;
    // parseJson expects its caller to have checked the UTF-8.
    if (!isUtf8(bytes)) {
        read.error = translate("Orbilux", "sie ist kein UTF-8-Text");
        return read;
    }
    JsonParse parse = parseJson(bytes);
    if (!parse.fault.empty()) {
        read.error = std::move(parse.fault);
        return read;
    }
    if (!parse.value.is_object()) {
        read.error = translate("Orbilux", "sie enthält kein JSON-Objekt");
        return read;
    }
    // A missing key, a non-string value and a different name all get the same message, and the
    // name must match formatName byte for byte.
    const auto format = parse.value.find("format");
    if (format == parse.value.end() || !format->is_string() ||
        format->get_ref<const std::string&>() != formatName) {
        read.error = fillIn(translate("Orbilux", "sie hat nicht das Format „%1“"), {formatName});
        return read;
    }
    const auto version = parse.value.find("version");
    // A missing version is passed on as a null value, which versionFault treats as 0.
    read.error = versionFault(version == parse.value.end() ? json() : *version, maxVersion);
    // The parsed value is moved in only when the version passes, so on every fault path object
    // stays null.
    if (read.error.empty()) read.object = std::move(parse.value);
    return read;
}

std::string fileFault(std::string_view fileName, std::string_view fault) {
    return fillIn(translate("Orbilux", "Die Datei „%1“ kann nicht gelesen werden: %2."),
                  {fileName, fault});
}

void JsonFields::fail(std::string fault) {
    // Only the first fault is kept and later ones are dropped, so the message names the earliest
    // problem in reading order.
    if (error_.empty()) error_ = std::move(fault);
}

// A parent that is not an object, such as the empty fallback left by an earlier fault, is treated
// as having no keys at all.
const json* JsonFields::value(const json& parent, std::string_view key, std::string_view where) {
    if (parent.is_object())
        if (const auto found = parent.find(key); found != parent.end()) return &*found;
    fail(fillIn(translate("Orbilux", "der Eintrag „%1“ fehlt"), {keyPath(where, key)}));
    return nullptr;
}

const json& JsonFields::object(const json& parent, std::string_view key, std::string_view where) {
    const json* found = value(parent, key, where);
    // The missing key has already been noted inside value().
    if (found == nullptr) return emptyObject();
    if (!found->is_object()) {
        fail(fillIn(translate("Orbilux", "der Eintrag „%1“ ist kein Objekt"),
                    {keyPath(where, key)}));
        return emptyObject();
    }
    return *found;
}

// The caller builds the path for array elements, such as "curves[2]"; no key is joined here.
const json& JsonFields::objectEntry(const json& entry, std::string_view path) {
    if (entry.is_object()) return entry;
    fail(fillIn(translate("Orbilux", "der Eintrag „%1“ ist kein Objekt"), {path}));
    return emptyObject();
}

std::string JsonFields::fieldText(const json& parent, std::string_view key,
                                  std::string_view where) {
    const json* found = value(parent, key, where);
    if (found == nullptr) return {};
    const std::string name = keyPath(where, key);
    if (!found->is_string()) {
        fail(fillIn(translate("Orbilux", "der Eintrag „%1“ ist kein Text"), {name}));
        return {};
    }
    const std::string& text = found->get_ref<const std::string&>();
    // The length is counted in UTF-16 code units, so a character outside the Basic Multilingual
    // Plane counts as 2 toward MaxFieldText.
    if (const std::size_t length = utf16Length(text); length > MaxFieldText) {
        fail(fillIn(translate("Orbilux",
                              "der Eintrag „%1“ ist mit %2 Zeichen länger, als ein Feld fassen "
                              "kann (%3)"),
                    {name, std::to_string(length), std::to_string(MaxFieldText)}));
        return {};
    }
    // This runs only after the length passes, so an overlong text is reported for its length even
    // if it also holds control characters.
    if (hasLineBreakOrControl(text)) {
        fail(fillIn(translate("Orbilux",
                              "der Eintrag „%1“ enthält einen Zeilenumbruch oder ein "
                              "Steuerzeichen"),
                    {name}));
        return {};
    }
    return text;
}

bool JsonFields::boolean(const json& parent, std::string_view key, std::string_view where) {
    const json* found = value(parent, key, where);
    if (found == nullptr) return false;
    if (!found->is_boolean()) {
        fail(fillIn(translate("Orbilux", "der Eintrag „%1“ ist nicht true oder false"),
                    {keyPath(where, key)}));
        return false;
    }
    return found->get<bool>();
}

double JsonFields::number(const json& parent, std::string_view key, double low, double high,
                          std::string_view where) {
    const json* found = value(parent, key, where);
    // A missing entry gives low, which keeps the returned value inside the range.
    if (found == nullptr) return low;
    // A non-number becomes NaN. Every comparison with NaN is false, so the negated test on the
    // next line refuses it. With low 0 and high 1, the value 0.5 passes, while 1.5 and the string
    // "0.5" both fail.
    const double number = found->is_number() ? found->get<double>() : NAN;
    if (!(number >= low && number <= high)) {
        fail(fillIn(translate("Orbilux", "der Eintrag „%1“ ist keine Zahl von %2 bis %3"),
                    {keyPath(where, key), rangeLimit(low), rangeLimit(high)}));
        return low;
    }
    return number;
}

int JsonFields::choice(const json& parent, std::string_view key,
                       const std::vector<std::string>& words, std::string_view where) {
    const json* found = value(parent, key, where);
    if (found == nullptr) return 0;
    // Only string values are compared against the words; the first equal word's index is returned,
    // and anything else falls through to the fault.
    if (found->is_string())
        for (std::size_t i = 0; i < words.size(); ++i)
            if (found->get_ref<const std::string&>() == words[i]) return static_cast<int>(i);
    std::string list;
    // The words are joined with a closing and an opening German quote, so the message's outer
    // quotes wrap the whole list: {"a", "b"} becomes „a“, „b“.
    for (const std::string& word : words) list += (list.empty() ? "" : "“, „") + word;
    fail(fillIn(translate("Orbilux", "der Eintrag „%1“ ist keines von „%2“"),
                {keyPath(where, key), list}));
    return 0;
}

std::string JsonFields::base64Bytes(const json& parent, std::string_view key,
                                    std::size_t maxBytes, std::string_view where) {
    const json* found = value(parent, key, where);
    if (found == nullptr) return {};
    const std::string name = keyPath(where, key);
    std::optional<std::string> bytes;
    // bytes stays empty when the value is not a string, so a wrong type and undecodable text both
    // produce the same fault.
    if (found->is_string()) bytes = base64Decode(found->get_ref<const std::string&>());
    if (!bytes) {
        fail(fillIn(translate("Orbilux", "der Eintrag „%1“ ist kein Base64-Text"), {name}));
        return {};
    }
    // The limit applies to the decoded bytes, not to the length of the Base64 text.
    if (bytes->size() > maxBytes) {
        fail(fillIn(translate("Orbilux", "der Eintrag „%1“ ist mit %2 Bytes zu groß"),
                    {name, std::to_string(bytes->size())}));
        return {};
    }
    return std::move(*bytes);
}

const json& JsonFields::array(const json& parent, std::string_view key, std::string_view where) {
    const json* found = value(parent, key, where);
    // As in object(), the missing entry has already been recorded.
    if (found == nullptr) return emptyArray();
    if (!found->is_array()) {
        fail(fillIn(translate("Orbilux", "der Eintrag „%1“ ist keine Liste"),
                    {keyPath(where, key)}));
        return emptyArray();
    }
    return *found;
}
