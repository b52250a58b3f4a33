/*
 * Checks the conversion between code page 1252 bytes and QString in both directions. Each listed
 * pair must convert both ways, every byte from 1 to 255 must come back unchanged after a trip
 * through text, and any character the page lacks becomes a single question mark.
 */
#include "desktop/canvas/cp1252.h"

#include <gtest/gtest.h>

namespace {

struct Cp1252Case {
    const char* bytes;
    const char16_t* text;
};

TEST(Cp1252, BytesToText) {
    const Cp1252Case cases[] = {
        {"SIN(K+P)", u"SIN(K+P)"},
        {"\x80", u"\u20AC"},
        {"\x84\x93\x94", u"\u201E\u201C\u201D"},
        {"\x96\x97", u"\u2013\u2014"},
        {"\x9F\x8A\x8C", u"\u0178\u0160\u0152"},
        {"\xC4\xD6\xDC\xDF\xE4", u"\u00C4\u00D6\u00DC\u00DF\u00E4"},
        {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
        {"\xB2\xB3\xB0", u"\u00B2\u00B3\u00B0"},
    };
    // Each pair is checked both ways, so a mapping that works in only one direction fails here.
    for (const Cp1252Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(fromCp1252(c.bytes), text);
        EXPECT_EQ(toCp1252(text), c.bytes);
    }
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    // Starts at 1, so the string holds every byte value except 0, each once in ascending order.
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

TEST(Cp1252, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(toCp1252(QString::fromUtf16(u"\u03B1+\u4E2D")), "?+?");
    // The emoji is a surrogate pair in UTF-16, two code units, yet must give only one mark.
    EXPECT_EQ(toCp1252(QString::fromUtf16(u"\U0001F600")), "?");  // one code point, one mark
    EXPECT_EQ(toCp1252(QString()), "");
}

}  // namespace
