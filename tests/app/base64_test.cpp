// Base64 as scene files carry picture bytes: the RFC's own examples, every byte value, and
// texts that are no Base64 refused rather than read as some other bytes.
#include <gtest/gtest.h>

#include <string>

#include "app/base64.h"

namespace {

TEST(Base64, EncodesTheStandardsExamplesAndReadsThemBack) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                 {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\xfe", 3), "AP/+"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(base64Encode(c.bytes), c.text);
        EXPECT_EQ(base64Decode(c.text), c.bytes);
    }
}

TEST(Base64, EveryByteValueComesBackAtEveryLength) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    for (std::size_t length = 250; length <= 256; ++length) {
        const std::string bytes = all.substr(0, length);
        EXPECT_EQ(base64Decode(base64Encode(bytes)), bytes) << length;
    }
}

TEST(Base64, TextsThatAreNoBase64AreRefused) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"length not a multiple of four", "Zg="},
        {"padding inside", "Zg==Zm8="},
        {"padding in the middle of a group", "Zm=v"},
        {"three padding characters", "Z==="},
        {"only padding", "===="},
        {"a character outside the alphabet", "Zm9-"},
        {"a line break", "Zm9v\nYmFy"},
        {"bits left after the last byte", "Zh=="},
        {"bits left after two bytes", "Zm9="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(base64Decode(c.text), std::nullopt);
    }
}

}  // namespace
