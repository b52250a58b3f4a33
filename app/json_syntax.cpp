#include "app/json_syntax.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/texts.h"

namespace {

using nlohmann::json;

// Whether arrays and objects lie deeper inside each other than the limit, counted over the
// brackets outside strings, so that no later step meets such a depth.
bool nestedTooDeep(std::string_view bytes) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxJsonNesting) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

std::string brokenOff() {
    return translate("Orbilux", "sie bricht mitten im Inhalt ab (unvollständig gespeichert?)");
}

// What is wrong at the place nlohmann's parser stopped, in a few words of our own. Its own
// message is English and names its tokens; the kinds are told apart by its wording.
std::string reason(std::string_view message) {
    const auto says = [message](std::string_view words) {
        return message.find(words) != std::string_view::npos;
    };
    if (says("invalid string"))
        return translate("Orbilux", "ein Text in Anführungszeichen ist fehlerhaft");
    if (says("invalid number")) return translate("Orbilux", "eine Zahl ist fehlerhaft");
    if (says("number overflow")) return translate("Orbilux", "eine Zahl ist zu groß");
    if (says("invalid literal")) return translate("Orbilux", "ein unbekanntes Wort oder Zeichen");
    if (says("expected end of input"))
        return translate("Orbilux", "nach dem Ende folgt noch etwas");
    return translate("Orbilux", "ein Wert oder Zeichen an falscher Stelle");
}

// nlohmann's SAX interface, building the value. Written out here rather than taken from
// nlohmann's DOM builder so that a fault is kept as data instead of thrown (the browser
// edition is built without exceptions) and a repeated key plainly replaces its value.
class ValueBuilder {
public:
    explicit ValueBuilder(std::string_view bytes) : bytes_(bytes) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(json::number_integer_t value) { return add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return add(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return add(value); }
    bool string(json::string_t& value) { return add(std::move(value)); }
    bool binary(json::binary_t& value) { return add(std::move(value)); }
    bool start_object(std::size_t) { return open(json::object()); }
    bool key(json::string_t& name) {
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t position, const std::string&, const json::exception& error) {
        const std::string_view message = error.what();
        // The lexer counts the end of the input as one more byte read.
        if (position > bytes_.size() || message.find("unexpected end of input") != message.npos)
            fault_ = brokenOff();
        else
            fault_ =
                fillIn(translate("Orbilux", "sie ist kein gültiges JSON (Fehler bei Byte %1: %2)"),
                       {std::to_string(position), reason(message)});
        return false;
    }

    JsonParse result() && { return {std::move(root_), std::move(fault_)}; }

private:
    bool add(json value) {
        place(std::move(value));
        return true;
    }
    // The value put where the parser is: the root, the end of an array or the last key.
    json& place(json value) {
        if (open_.empty()) return root_ = std::move(value);
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        return parent[key_] = std::move(value);
    }
    bool open(json container) {
        open_.push_back(&place(std::move(container)));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::string_view bytes_;
    json root_;
    std::vector<json*> open_;  // the arrays and objects not yet closed, innermost last
    std::string key_;
    std::string fault_;
};

}  // namespace

JsonParse parseJson(std::string_view bytes) {
    if (nestedTooDeep(bytes))
        return {json(), translate("Orbilux", "sie ist zu tief verschachtelt")};
    ValueBuilder builder(bytes);
    json::sax_parse(bytes.begin(), bytes.end(), &builder);
    return std::move(builder).result();
}
