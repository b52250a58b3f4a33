// The portable number text against <charconv>: the same bytes for every conversion the
// program makes, on edge values and many random ones, also under a German locale.

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fktint/decimal_text.h"

#if defined(__cpp_lib_to_chars)

namespace {

std::vector<double> sampleValues() {
    std::vector<double> values = {0.0,
                                  1.0,
                                  0.1,
                                  0.5,
                                  1e10,
                                  1e15,
                                  1e16,
                                  1e22,
                                  1e23,
                                  5e-324,
                                  DBL_MIN,
                                  DBL_MAX,
                                  0.0005,
                                  0.0015,
                                  2.5,
                                  0.125,
                                  1e-7,
                                  123456.789,
                                  9.5,
                                  0x1p52,
                                  0x1p53,
                                  0x1p-1022 * 3,
                                  9007199254740993.0,
                                  0x1p1023,
                                  0x1p-1074 * 7,
                                  HUGE_VAL,
                                  NAN};
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) {
        values.push_back(-values[i]);
    }
    std::mt19937_64 random(31);
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t bits = random();
        if (i % 2 == 0) {
            // moderate magnitudes, where the texts are short and fixed notation is used
            bits = (bits & 0x800FFFFFFFFFFFFF) |
                   (static_cast<std::uint64_t>(1023 - 40 + random() % 80) << 52);
        }
        if (i % 5 == 0) {
            bits = (static_cast<std::uint64_t>(random() % 2046 + 1) << 52);  // powers of two
        }
        double d = 0;
        std::memcpy(&d, &bits, 8);
        values.push_back(d);
    }
    return values;
}

std::string text(char* first, std::to_chars_result result) {
    return result.ec == std::errc{} ? std::string(first, result.ptr) : std::string("<error>");
}

TEST(PortableText, WritesTheBytesOfToChars) {
    struct Kind {
        const char* name;
        std::to_chars_result (*portable)(char*, char*, double);
        std::to_chars_result (*standard)(char*, char*, double);
    };
    const Kind kinds[] = {
        {"shortest", portable_text::writeShortestScientific,
         [](char* f, char* l, double v) {
             return std::to_chars(f, l, v, std::chars_format::scientific);
         }},
        {"fixed 3",
         [](char* f, char* l, double v) { return portable_text::writeFixed(f, l, v, 3); },
         [](char* f, char* l, double v) {
             return std::to_chars(f, l, v, std::chars_format::fixed, 3);
         }},
        {"fixed 0",
         [](char* f, char* l, double v) { return portable_text::writeFixed(f, l, v, 0); },
         [](char* f, char* l, double v) {
             return std::to_chars(f, l, v, std::chars_format::fixed, 0);
         }},
        {"scientific 800",
         [](char* f, char* l, double v) { return portable_text::writeScientific(f, l, v, 800); },
         [](char* f, char* l, double v) {
             return std::to_chars(f, l, v, std::chars_format::scientific, 800);
         }},
        {"scientific 14",
         [](char* f, char* l, double v) { return portable_text::writeScientific(f, l, v, 14); },
         [](char* f, char* l, double v) {
             return std::to_chars(f, l, v, std::chars_format::scientific, 14);
         }},
    };
    // The desktop runs in the user's locale, whose decimal point may be a comma (where that
    // locale is installed; otherwise the "C" one stays).
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const std::vector<double> values = sampleValues();
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        int failures = 0;
        for (std::size_t i = 0; i < values.size(); i += (kind.name[1] == 'c' ? 7 : 1)) {
            static char a[1200];
            static char b[1200];
            const std::string got = text(a, kind.portable(a, a + sizeof a, values[i]));
            const std::string want = text(b, kind.standard(b, b + sizeof b, values[i]));
            if (got != want && ++failures <= 5) {
                ADD_FAILURE() << std::hexfloat << values[i] << ": " << got << " instead of "
                              << want;
            }
        }
        EXPECT_EQ(failures, 0);
    }
    // Too little room is reported alike.
    char small[4];
    EXPECT_EQ(portable_text::writeFixed(small, small + 4, 12345.0, 0).ec,
              std::errc::value_too_large);
    EXPECT_EQ(portable_text::writeShortestScientific(small, small + 4, 0.123).ec,
              std::errc::value_too_large);
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(PortableText, ReadsLikeFromChars) {
    std::vector<std::string> texts = {"0",
                                      "1",
                                      "0.1",
                                      "1.5e10",
                                      "1e400",
                                      "1e-400",
                                      "0.000",
                                      "0e999999",
                                      "2.4703282292062327e-324",
                                      "2.4703282292062328e-324",
                                      "1.7976931348623158e308",
                                      "1.7976931348623159e308",
                                      "5e-324",
                                      "4.9e-324",
                                      "12.",
                                      ".5",
                                      "1e",
                                      "1e+",
                                      "1.5e-3x",
                                      "-2.5",
                                      std::string(400, '9'),
                                      "0." + std::string(330, '0') + "1",
                                      "1." + std::string(30, '0') + "1e-5",
                                      "",
                                      ".",
                                      "-",
                                      "x"};
    std::mt19937_64 random(32);
    for (int i = 0; i < 50000; ++i) {
        std::string t = std::to_string(random() % 100000);
        if (random() % 2) {
            t += "." + std::to_string(random());
        }
        if (random() % 2) {
            t += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
        }
        texts.push_back(t);
    }
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    int failures = 0;
    for (const std::string& t : texts) {
        double got = -1;
        double want = -1;
        const auto a = portable_text::readDouble(t.data(), t.data() + t.size(), got);
        const auto b = std::from_chars(t.data(), t.data() + t.size(), want);
        const bool same = a.ec == b.ec && a.ptr == b.ptr &&
                          (b.ec != std::errc{} || std::memcmp(&got, &want, sizeof got) == 0);
        if (!same && ++failures <= 5) {
            ADD_FAILURE() << "\"" << t << "\": " << got << " ending at " << (a.ptr - t.data())
                          << " instead of " << want << " ending at " << (b.ptr - t.data());
        }
    }
    EXPECT_EQ(failures, 0);
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace

#endif
