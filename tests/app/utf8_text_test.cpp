// The text rules of the files: which bytes are UTF-8, how long a text is for a field, and
// which characters a field or a curve name cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "app/utf8_text.h"

namespace {

// The accepted cases include a byte order mark and the noncharacters U+FFFE and U+FFFF, so isUtf8
// checks only the encoding form. It rejects cut-off sequences, overlong forms, surrogates, code
// points past U+10FFFF and five-byte forms.
TEST(Utf8Text, Utf8IsCheckedAsQtsDecoderChecksIt) {
    const struct {
        const char* what;
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"ASCII", "{\"a\": 1}", true},
        {"umlaut, euro sign, emoji", "\xc3\x84\xe2\x82\xac\xf0\x9f\x98\x80", true},
        {"byte order mark", "\xef\xbb\xbf{}", true},
        {"noncharacter U+FFFE", "\xef\xbf\xbe", true},
        {"noncharacter U+FFFF", "\xef\xbf\xbf", true},
        {"last code point U+10FFFF", "\xf4\x8f\xbf\xbf", true},
        {"Latin-1 umlaut", "orbilux-szene\xe4", false},
        {"lone continuation byte", "\x80", false},
        {"lead byte at the end", "a\xc2", false},
        {"three-byte form cut off", "\xe2\x82", false},
        {"overlong NUL", "\xc0\x80", false},
        {"overlong slash", "\xc1\xbf", false},
        {"overlong three bytes", "\xe0\x80\x80", false},
        {"overlong four bytes", "\xf0\x80\x80\x80", false},
        {"surrogate U+D800", "\xed\xa0\x80", false},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", false},
        {"five-byte form", "\xf8\x88\x80\x80\x80", false},
        {"continuation replaced by ASCII", "\xe2\x82x", false},
    };
    // The trace names a failing case by its label, since the byte strings themselves print
    // unreadably.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isUtf8(c.bytes), c.utf8);
    }
}

// Each byte that starts no character becomes its own U+FFFD: the lone surrogate gives three
// replacements and the overlong pair gives two. An ASCII character that follows a cut-off sequence
// is kept, as the last case shows.
TEST(Utf8Text, BytesThatStartNoCharacterBecomeTheReplacementCharacter) {
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"SIN(K)", "SIN(K)"},
        {"\u00c4\u2032\U0001F600", "\u00c4\u2032\U0001F600"},  // kept as they are
        {"K\xff", "K\uFFFD"},
        {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},  // a lone surrogate, as a browser may hand it over
        {"\xc3", "\uFFFD"},                      // cut off
        {"\xc0\xaf", "\uFFFD\uFFFD"},              // overlong
        {"\xe2\x80K", "\uFFFD\uFFFDK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string text = wellFormedUtf8(c.bytes);
        EXPECT_EQ(text, c.text);
        // The repaired text must itself pass isUtf8, so wellFormedUtf8 and isUtf8 have to agree on
        // what counts as well formed.
        EXPECT_TRUE(isUtf8(text));
    }
}

// Characters beyond the basic plane count twice because UTF-16 stores them as a surrogate pair, so
// the emoji plus K gives 3 units, not 2.
TEST(Utf8Text, LengthIsCountedInUtf16CodeUnits) {
    EXPECT_EQ(utf16Length(""), 0u);
    EXPECT_EQ(utf16Length("SIN(K)"), 6u);
    EXPECT_EQ(utf16Length("\xc3\x84\xe2\x82\xac"), 2u) << "Ä and € are one unit each";
    EXPECT_EQ(utf16Length("\xf0\x9f\x98\x80K"), 3u) << "an emoji is a surrogate pair";
}

// Control covers C0, DEL, the C1 block U+0080 to U+009F and the line and paragraph separators, but
// not U+00A0. Blank means empty after trimming, which treats the no-break space and the
// ideographic space as space but not the zero width space.
TEST(Utf8Text, ControlCharactersAndBlankTexts) {
    const struct {
        const char* what;
        std::string text;
        bool control;
        bool blank;
    } cases[] = {
        {"empty", "", false, true},
        {"formula", "2*COS(K)", false, false},
        {"blanks", " \t ", true, true},
        {"line feed", "K\nK", true, false},
        {"NUL", std::string("K\0K", 3), true, false},
        {"DEL", "K\x7f", true, false},
        {"U+0085 next line", "\xc2\x85", true, true},
        {"U+009F", "K\xc2\x9f", true, false},
        {"U+00A0 no-break space", "\xc2\xa0", false, true},
        {"U+00A1 after the C1 block", "\xc2\xa1", false, false},
        {"U+2028 line separator", "a\xe2\x80\xa8", true, false},
        {"U+2029 paragraph separator", "\xe2\x80\xa9", true, true},
        {"U+3000 ideographic space", "\xe3\x80\x80", false, true},
        {"U+200B zero width space is no space", "\xe2\x80\x8b", false, false},
        {"name with a space inside", "Herz \xe2\x99\xa5", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both predicates run on every case, which is why " \t " counts as control as well as
        // blank: its tab is a control character.
        EXPECT_EQ(hasLineBreakOrControl(c.text), c.control);
        EXPECT_EQ(trimmed(c.text).empty(), c.blank);
    }
}

}  // namespace
