#pragma once
// The checks every file of the program in JSON goes through when it is read: the bytes must be
// UTF-8 JSON holding an object with our format name and a version this program knows. Faults
// come back as German text (in the run's language) that says what is wrong, for a message that
// also names the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

struct JsonRead {
    nlohmann::json object;  // a JSON object when usable
    std::string error;      // empty when the object is usable
};

// Larger files are no curve collection of ours; refused before parsing.
inline constexpr std::size_t MaxJsonFileBytes = 8 * 1024 * 1024;

// A field of the window holds at most this many UTF-16 code units (the edit field's own limit).
inline constexpr std::size_t MaxFieldText = 32767;

// Why a file of that many bytes is refused before it is read ("" when it is not): it is larger
// than maxBytes. A front end that can ask a file's size first spares reading it.
std::string fileSizeProblem(std::uintmax_t bytes, std::size_t maxBytes);

// The top-level object once format and version are checked. Versions above maxVersion are
// refused with a message that says so; unknown keys stay for the caller to ignore. Files of
// more than maxBytes are refused before parsing.
JsonRead parseVersionedJson(std::string_view bytes, std::string_view formatName, int maxVersion,
                            std::size_t maxBytes = MaxJsonFileBytes);

// "Die Datei „NAME“ kann nicht gelesen werden: fault." for a message box; fileName is the
// file's name without its folder.
std::string fileFault(std::string_view fileName, std::string_view fault);

// Reads typed values out of JSON objects; the first missing or wrong-typed value is kept as
// the fault, naming the key with its path ("fields.p"), and later reads give defaults. A
// parent that is no object (after an earlier fault) has no keys.
class JsonFields {
public:
    // The object, or an empty one.
    const nlohmann::json& object(const nlohmann::json& parent, std::string_view key,
                                 std::string_view where = {});
    // A text a field can hold: a string of at most MaxFieldText UTF-16 code units without line
    // breaks or other control characters.
    std::string fieldText(const nlohmann::json& parent, std::string_view key,
                          std::string_view where = {});
    bool boolean(const nlohmann::json& parent, std::string_view key, std::string_view where = {});
    // Any JSON number, integer or not, from low to high; low when it is not.
    double number(const nlohmann::json& parent, std::string_view key, double low, double high,
                  std::string_view where = {});
    // One of the given words; its index, 0 when it is none.
    int choice(const nlohmann::json& parent, std::string_view key,
               const std::vector<std::string>& words, std::string_view where = {});
    // The bytes a Base64 text (app/base64.h) holds, at most maxBytes of them; empty when it
    // holds none or is refused.
    std::string base64Bytes(const nlohmann::json& parent, std::string_view key,
                            std::size_t maxBytes, std::string_view where = {});
    // The array, or an empty one.
    const nlohmann::json& array(const nlohmann::json& parent, std::string_view key,
                                std::string_view where = {});
    // The entry of an array that must be an object, named by its path ("curves[2]"); the
    // entry, or an empty object.
    const nlohmann::json& objectEntry(const nlohmann::json& entry, std::string_view path);

    void fail(std::string fault);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    // The value, or nullptr after noting that it is missing.
    const nlohmann::json* value(const nlohmann::json& parent, std::string_view key,
                                std::string_view where);

    std::string error_;
};
