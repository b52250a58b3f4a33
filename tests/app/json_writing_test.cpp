// JSON written as Qt's QJsonDocument::toJson(Indented) writes it. The expected texts are what
// Qt 6.4 wrote for the same values.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/json_writing.h"

namespace {

using nlohmann::json;

// Checks a writer that reproduces Qt's indented JSON text exactly, comparing it against fixed
// expected strings. qtJsonNumber is run over a table of doubles spanning integers, the 2^53
// boundary, the switch to exponent form and the smallest subnormal. qtJsonText is run on strings
// holding every control character, on multi-byte text and on nested containers. Together the
// expected texts pin down the escapes, four spaces per level, keys ordered with "B" before "a"
// before "b", empty containers written open and closed on two lines, and a closing newline. No
// state carries from one call to the next.
TEST(JsonWriting, NumbersAsQtWritesThem) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1, "1"},
        {-0.0, "0"},
        {0.01, "0.01"},
        {0.3, "0.3"},
        {1.0 / 3, "0.3333333333333333"},
        {12345678.9, "12345678.9"},
        {1e15, "1000000000000000"},
        {9007199254740992, "9007199254740992"},  // 2^53: still an integer
        {9007199254740994, "9007199254740994"},  // beyond: the shortest digits
        {-9007199254740994, "-9007199254740994"},
        {1e16, "1e+16"},
        {1.5e16, "1.5e+16"},
        {1234567890123e5, "123456789012300000"},  // as long as "1.234567890123e+17": decimal
        {1234567890123e6, "1.234567890123e+18"},
        {1e21, "1e+21"},
        {1e300, "1e+300"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {0.001, "0.001"},  // as long as "1e-03": decimal
        {0.0001, "1e-04"},
        {0.00012, "0.00012"},  // as long as "1.2e-04": decimal
        {1234e-8, "1.234e-05"},
        {-2.5e-7, "-2.5e-07"},
        {123456789e-20, "1.23456789e-12"},
        {-1e-300, "-1e-300"},
        {5e-324, "5e-324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(qtJsonNumber(c.value), c.text);
    }
}

TEST(JsonWriting, StringsEscapeOnlyWhatJsonNeeds) {
    std::string controls;
    // Builds the control characters 1 through 31; NUL is tried apart at the end through
    // std::string(1, '\0'), which keeps it where a C string would end.
    for (char c = 1; c < 0x20; ++c) controls += c;
    EXPECT_EQ(qtJsonText({{"s", controls}}),
              "{\n    \"s\": \"\\u0001\\u0002\\u0003\\u0004\\u0005\\u0006\\u0007\\b\\t\\n\\u000b"
              "\\f\\r\\u000e\\u000f\\u0010\\u0011\\u0012\\u0013\\u0014\\u0015\\u0016\\u0017"
              "\\u0018\\u0019\\u001a\\u001b\\u001c\\u001d\\u001e\\u001f\"\n}\n");
    // Quote and backslash are escaped, while slash, DEL and the multi-byte sequences must pass
    // through byte for byte.
    EXPECT_EQ(
        qtJsonText({{"s", "\"\\/\x7f \xc2\x85\xe2\x80\xa8\xe2\x82\xac\xf0\x9f\x98\x80"}}),
        "{\n    \"s\": \"\\\"\\\\/\x7f \xc2\x85\xe2\x80\xa8\xe2\x82\xac\xf0\x9f\x98\x80\"\n}\n");
    EXPECT_EQ(qtJsonText({{"z", std::string(1, '\0')}}), "{\n    \"z\": \"\\u0000\"\n}\n");
}

TEST(JsonWriting, ShapesAsQtWritesThem) {
    const json value{{"b", json::object()},
                     {"a", json::array()},
                     {"B", true},
                     {"c", {json{{"y", 1}, {"x", false}}, json::object(), 2}},
                     {"d", nullptr}};
    EXPECT_EQ(qtJsonText(value),
              "{\n"
              "    \"B\": true,\n"
              "    \"a\": [\n"
              "    ],\n"
              "    \"b\": {\n"
              "    },\n"
              "    \"c\": [\n"
              "        {\n"
              "            \"x\": false,\n"
              "            \"y\": 1\n"
              "        },\n"
              "        {\n"
              "        },\n"
              "        2\n"
              "    ],\n"
              "    \"d\": null\n"
              "}\n");
    // An empty object at the top level still takes two lines and a closing newline.
    EXPECT_EQ(qtJsonText(json::object()), "{\n}\n");
}

}  // namespace
