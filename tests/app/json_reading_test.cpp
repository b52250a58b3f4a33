// The checks every JSON file goes through before a scene or curve is read from it, the typed
// reads with their German faults, and the messages in English.
#include <gtest/gtest.h>

#include <string>

#include "app/json_reading.h"
#include "app/json_syntax.h"
#include "app/texts.h"

namespace {

using nlohmann::json;

// Concatenates the given number of copies; zero times gives an empty string.
std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Wraps the rest in an object of format "test" at version 1; a rest that adds keys must begin with
// a comma, and versioned("") gives {"format": "test", "version": 1}.
std::string versioned(const std::string& rest) {
    return "{\"format\": \"test\", \"version\": 1" + rest + "}";
}

// The message shows which check refuses the file: emptiness and size first, then UTF-8, then the
// syntax, then the nesting, whether the top is an object, the format and the version. Nesting is
// reported before a cut-off end, as 5000 unclosed brackets show. Byte numbers count from 1: the
// object built by versioned is 54 bytes long, so after it and the newline the second "{" is byte
// 56. The size case has the limit's count of blanks plus two braces, so 8 MiB (8388608 bytes)
// gives 8388610.
TEST(JsonReading, BytesThatAreNoFileOfOursSayWhy) {
    const std::string good = versioned(", \"a\": [1, {\"b\": \"c\"}]");
    // The version is compared as a number: 2.0 reads as 2, while 1.5 and 0 are refused as not a
    // whole number from 1 up. 1e30 is printed with every digit of the double nearest to it,
    // 1000000000000000019884624838656. A number beyond a double, like -1e400, is a syntax fault at
    // its last digit, byte 36.
    const struct {
        const char* what;
        std::string bytes;
        const char* fault;  // the whole message
    } cases[] = {
        {"empty", "", "sie ist leer"},
        {"blanks only", " \n\t\v\f\r ", "sie ist leer"},
        {"larger than 8 MiB", "{" + std::string(MaxJsonFileBytes, ' ') + "}",
         "sie ist mit 8388610 Bytes zu groß"},
        {"Latin-1", "{\"format\": \"t\xe4st\"}", "sie ist kein UTF-8-Text"},
        {"cut off in an object", good.substr(0, 20),
         "sie bricht mitten im Inhalt ab (unvollständig gespeichert?)"},
        {"cut off in a string", good.substr(0, 5),
         "sie bricht mitten im Inhalt ab (unvollständig gespeichert?)"},
        {"cut off in a number", "{\"a\": -",
         "sie bricht mitten im Inhalt ab (unvollständig gespeichert?)"},
        {"cut off before the last brace, blanks after", good.substr(0, good.size() - 1) + "\n\n",
         "sie bricht mitten im Inhalt ab (unvollständig gespeichert?)"},
        {"prose", "Kreis: SIN(K)",
         "sie ist kein gültiges JSON (Fehler bei Byte 1: ein unbekanntes Wort oder Zeichen)"},
        {"a misspelt word", "{\"a\": tru}",
         "sie ist kein gültiges JSON (Fehler bei Byte 10: ein unbekanntes Wort oder Zeichen)"},
        {"a number with a trailing point", "{\"a\": 1.}",
         "sie ist kein gültiges JSON (Fehler bei Byte 9: eine Zahl ist fehlerhaft)"},
        {"a leading zero", "{\"a\": 01}",
         "sie ist kein gültiges JSON (Fehler bei Byte 8: ein Wert oder Zeichen an falscher "
         "Stelle)"},
        {"an unknown escape", "{\"a\": \"\\x\"}",
         "sie ist kein gültiges JSON (Fehler bei Byte 9: ein Text in Anführungszeichen ist "
         "fehlerhaft)"},
        {"a raw tab in a string", "{\"a\": \"K\tK\"}",
         "sie ist kein gültiges JSON (Fehler bei Byte 9: ein Text in Anführungszeichen ist "
         "fehlerhaft)"},
        {"a lone surrogate", "{\"a\": \"\\ud800\"}",
         "sie ist kein gültiges JSON (Fehler bei Byte 14: ein Text in Anführungszeichen ist "
         "fehlerhaft)"},
        {"a comma missing", "{\"a\": 1 \"b\": 2}",
         "sie ist kein gültiges JSON (Fehler bei Byte 11: ein Wert oder Zeichen an falscher "
         "Stelle)"},
        {"a comma too many", "{\"a\": 1,}",
         "sie ist kein gültiges JSON (Fehler bei Byte 9: ein Wert oder Zeichen an falscher "
         "Stelle)"},
        {"a second object after the end", good + "\n{}",
         "sie ist kein gültiges JSON (Fehler bei Byte 56: nach dem Ende folgt noch etwas)"},
        {"nested 1025 deep", std::string(1025, '[') + std::string(1025, ']'),
         "sie ist zu tief verschachtelt"},
        {"nested too deep and cut off", std::string(5000, '['), "sie ist zu tief verschachtelt"},
        {"a list", "[1, 2]", "sie enthält kein JSON-Objekt"},
        {"a number", "1", "sie enthält kein JSON-Objekt"},
        {"no format", "{\"version\": 1}", "sie hat nicht das Format „test“"},
        {"another format", "{\"format\": \"orbilux-szene\", \"version\": 1}",
         "sie hat nicht das Format „test“"},
        {"format as a number", "{\"format\": 1, \"version\": 1}",
         "sie hat nicht das Format „test“"},
        {"no version", "{\"format\": \"test\"}",
         "ihre Versionsnummer fehlt oder ist keine ganze Zahl ab 1"},
        {"version as text", "{\"format\": \"test\", \"version\": \"1\"}",
         "ihre Versionsnummer fehlt oder ist keine ganze Zahl ab 1"},
        {"version 0", "{\"format\": \"test\", \"version\": 0}",
         "ihre Versionsnummer fehlt oder ist keine ganze Zahl ab 1"},
        {"version 1.5", "{\"format\": \"test\", \"version\": 1.5}",
         "ihre Versionsnummer fehlt oder ist keine ganze Zahl ab 1"},
        {"a number beyond a double", "{\"format\": \"test\", \"version\": -1e400}",
         "sie ist kein gültiges JSON (Fehler bei Byte 36: eine Zahl ist zu groß)"},
        {"version 2", "{\"format\": \"test\", \"version\": 2}",
         "sie stammt aus einer neueren Version von Orbilux (Format-Version 2; dieses Programm "
         "kennt bis Version 1)"},
        {"version 2.0", "{\"format\": \"test\", \"version\": 2.0}",
         "sie stammt aus einer neueren Version von Orbilux (Format-Version 2; dieses Programm "
         "kennt bis Version 1)"},
        {"version 1e30", "{\"format\": \"test\", \"version\": 1e30}",
         "sie stammt aus einer neueren Version von Orbilux (Format-Version "
         "1000000000000000019884624838656; dieses Programm kennt bis Version 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case expects format "test" and knows versions up to 1.
        const JsonRead read = parseVersionedJson(c.bytes, "test", 1);
        EXPECT_EQ(read.error, c.fault);
        // A refused file returns a null object alongside its message, never a partly read one.
        EXPECT_TRUE(read.object.is_null()) << "nothing of a refused file is kept";
    }
}

// A leading byte order mark is skipped, a key given twice keeps its last value, and unknown keys
// of any type stay in the object as they were read.
TEST(JsonReading, WhatQtsReaderAcceptedIsAccepted) {
    const struct {
        const char* what;
        std::string bytes;
        json object;
    } cases[] = {
        {"byte order mark", "\xef\xbb\xbf" + versioned(""), {{"format", "test"}, {"version", 1}}},
        {"version 1.0",
         "{\"format\": \"test\", \"version\": 1.0}",
         {{"format", "test"}, {"version", 1.0}}},
        {"a key twice: the last one counts",
         versioned(", \"a\": 1, \"a\": {\"b\": 2}"),
         {{"format", "test"}, {"version", 1}, {"a", {{"b", 2}}}}},
        {"CR LF and tabs between the tokens",
         "{\r\n\t\"format\":\t\"test\",\r\n\"version\":1}",
         {{"format", "test"}, {"version", 1}}},
        {"unknown keys of any type",
         versioned(", \"later\": [null, true, -0.5e-3, \"\\u00e4/\"]"),
         {{"format", "test"}, {"version", 1}, {"later", {nullptr, true, -0.5e-3, "ä/"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const JsonRead read = parseVersionedJson(c.bytes, "test", 1);
        // An empty error means the file was taken and the whole object comes back, without the
        // byte order mark.
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.object, c.object);
    }
}

// 1024 levels of nesting are accepted and the 1025th is refused, as the cases above show. Only
// brackets and braces outside strings count: the string of 1024 objects reaches exactly 1024
// levels, and wrapping it in one more list refuses it.
TEST(JsonReading, NestingIsLimitedWhereQtLimitsIt) {
    const std::string deepest = std::string(1024, '[') + std::string(1024, ']');
    EXPECT_EQ(parseJson(deepest).fault, "");
    std::string objects;
    for (int i = 0; i < 1024; ++i) objects += "{\"a\":";
    objects += "\"[[{{\"" + std::string(1024, '}');
    EXPECT_EQ(parseJson(objects).fault, "") << "brackets inside strings do not count";
    EXPECT_EQ(parseJson("[" + objects + "]").fault, "sie ist zu tief verschachtelt");
}

// The last argument of each read is the path of the enclosing object; the message puts it in front
// of the key, as in „fields.n“. A reader collects faults instead of stopping, and ok() stays true
// as long as none has been met.
TEST(JsonReading, TypedValuesNameTheKeyAndKeepTheFirstFault) {
    const json top = json::parse(R"json({
        "fields": {"x": "SIN(K)", "n": 7, "half": 0.5, "big": 1e300, "yes": true,
                   "word": "polar", "list": [1], "tab": "K\tK"},
        "text": "Kreis"
    })json");
    const std::vector<std::string> forms{"parametric", "polar"};
    JsonFields in;
    const json& fields = in.object(top, "fields");
    EXPECT_EQ(in.fieldText(fields, "x", "fields"), "SIN(K)");
    // An integer in the file is read as a number, and both limits are inclusive: 0.5 passes the
    // range from 0.5 to 0.5.
    EXPECT_EQ(in.number(fields, "n", 0, 10, "fields"), 7) << "an integer is a number";
    EXPECT_EQ(in.number(fields, "half", 0.5, 0.5, "fields"), 0.5) << "the limits belong to it";
    EXPECT_EQ(in.number(fields, "big", -1e300, 1e300, "fields"), 1e300);
    EXPECT_TRUE(in.boolean(fields, "yes", "fields"));
    // choice returns the index of the word in the list, so "polar" gives 1.
    EXPECT_EQ(in.choice(fields, "word", forms, "fields"), 1);
    EXPECT_EQ(in.array(fields, "list", "fields"), json::array({1}));
    EXPECT_TRUE(in.ok());

    // Each fault is provoked by a lambda that returns its value as a string only so that all of
    // them share one signature; the value itself is not checked.
    const struct {
        const char* what;
        std::string (*read)(JsonFields&, const json&);
        const char* fault;
    } faults[] = {
        {"missing", [](JsonFields& f, const json& t) { return f.fieldText(t, "y"); },
         "der Eintrag „y“ fehlt"},
        {"no object", [](JsonFields& f, const json& t) { return f.object(t, "text").dump(); },
         "der Eintrag „text“ ist kein Objekt"},
        {"no text",
         [](JsonFields& f, const json& t) { return f.fieldText(t["fields"], "n", "fields"); },
         "der Eintrag „fields.n“ ist kein Text"},
        {"a tab in a field",
         [](JsonFields& f, const json& t) { return f.fieldText(t["fields"], "tab", "fields"); },
         "der Eintrag „fields.tab“ enthält einen Zeilenumbruch oder ein Steuerzeichen"},
        {"no truth value",
         [](JsonFields& f, const json& t) {
             return std::to_string(f.boolean(t["fields"], "n", "fields"));
         },
         "der Eintrag „fields.n“ ist nicht true oder false"},
        {"out of range",
         [](JsonFields& f, const json& t) {
             return std::to_string(f.number(t["fields"], "n", -1, 1, "fields"));
         },
         "der Eintrag „fields.n“ ist keine Zahl von -1 bis 1"},
        {"out of a wide range",
         [](JsonFields& f, const json& t) {
             // The limits appear in the message in short exponent form, here 1e-300 and 1e+299.
             return std::to_string(f.number(t["fields"], "big", 1e-300, 1e299, "fields"));
         },
         "der Eintrag „fields.big“ ist keine Zahl von 1e-300 bis 1e+299"},
        {"a text for a number",
         [](JsonFields& f, const json& t) { return std::to_string(f.number(t, "text", 0, 1)); },
         "der Eintrag „text“ ist keine Zahl von 0 bis 1"},
        {"no word of the list",
         [](JsonFields& f, const json& t) {
             return std::to_string(f.choice(t, "text", {"parametric", "polar"}));
         },
         "der Eintrag „text“ ist keines von „parametric“, „polar“"},
        {"no list", [](JsonFields& f, const json& t) { return f.array(t, "text").dump(); },
         "der Eintrag „text“ ist keine Liste"},
        {"an entry that is no object",
         [](JsonFields& f, const json& t) {
             return f.objectEntry(t["fields"]["list"][0], "fields.list[0]").dump();
         },
         "der Eintrag „fields.list[0]“ ist kein Objekt"},
    };
    for (const auto& c : faults) {
        SCOPED_TRACE(c.what);
        // Every case gets a fresh reader, so each message comes from its own first fault alone.
        JsonFields reader;
        c.read(reader, top);
        EXPECT_EQ(reader.error(), c.fault);
        // A second fault, a key missing from the top object, must not replace the first message.
        reader.fieldText(top, "missing too");
        EXPECT_EQ(reader.error(), c.fault) << "the first fault is kept";
    }
}

// A field holds at most 32767 characters. An umlaut counts once although it takes two bytes, and
// an emoji counts twice, so 16384 emoji make 32768 and are refused. The line separator U+2028 is
// refused like any line break; a no-break space is kept.
TEST(JsonReading, FieldTextsHoldWhatAFieldHolds) {
    const struct {
        const char* what;
        std::string text;
        const char* fault;
    } cases[] = {
        {"32767 characters", std::string(32767, 'K'), ""},
        {"32768 characters", std::string(32768, 'K'),
         "der Eintrag „x“ ist mit 32768 Zeichen länger, als ein Feld fassen kann (32767)"},
        {"umlauts count once", repeat("\xc3\x84", 32767), ""},
        {"emoji count twice", repeat("\xf0\x9f\x98\x80", 16384),
         "der Eintrag „x“ ist mit 32768 Zeichen länger, als ein Feld fassen kann (32767)"},
        {"U+2028", "K\xe2\x80\xa8K",
         "der Eintrag „x“ enthält einen Zeilenumbruch oder ein Steuerzeichen"},
        {"no-break space is fine", "K\xc2\xa0K", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JsonFields in;
        const std::string text = in.fieldText(json{{"x", c.text}}, "x");
        EXPECT_EQ(in.error(), c.fault);
        // A text is returned only when the read succeeded; after a fault the result is empty.
        EXPECT_EQ(text, in.ok() ? c.text : "");
    }
}

// The reason is put after the quoted file name and closed with a full stop.
TEST(JsonReading, FileFaultNamesTheFile) {
    EXPECT_EQ(fileFault("Unterricht 3.orbilux", "sie ist leer"),
              "Die Datei „Unterricht 3.orbilux“ kann nicht gelesen werden: sie ist leer.");
}

// The texts are produced in English and German is restored before any assertion, so a failure
// cannot leave later tests in English; a list instead of an object gives the "no JSON object"
// message.
TEST(JsonReading, FaultsReadInEnglishInAnEnglishRun) {
    useTextLanguage(Language::English);
    const std::string syntax = parseVersionedJson("{\"a\": tru}", "test", 1).error;
    const std::string file = fileFault("a.orbilux", parseVersionedJson("[]", "test", 1).error);
    useTextLanguage(Language::German);
    EXPECT_EQ(syntax, "it is not valid JSON (error at byte 10: an unknown word or character)");
    EXPECT_EQ(file, "The file “a.orbilux” cannot be read: it holds no JSON object.");
}

}  // namespace
