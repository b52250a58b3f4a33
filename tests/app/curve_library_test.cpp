// The curve library: the text compiled into the program, its loader, the German order
// of the list, and a curve looked up by its name.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/curve_library.h"
#include "tests/app/library_names.h"
#include "fktint/cp1252.h"
#include "resources/program_resources.h"

namespace {


std::string sourceText() {
    std::ifstream in(ORBILUX_SOURCE_DIR "/resources/curve_library.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> shippedLines() {
    std::vector<std::string> lines;
    EXPECT_TRUE(loadCurveLibrary(lines, "mkurv"));
    return lines;
}

TEST(CurveLibraryResource, IsOneBestCompressedZlibStreamOfTheSourceText) {
    const std::span<const unsigned char> stream = findProgramResource("mkurv");
    ASSERT_GE(stream.size(), 2u);
    EXPECT_EQ(stream[0], 0x78);
    EXPECT_EQ(stream[1], 0xDA);
    EXPECT_EQ(findProgramResource("MKURV").data(), stream.data());
    EXPECT_EQ(findProgramResource("MKURVE").size(), 0u);

    const std::string text = sourceText();
    std::vector<std::string> lines;
    ASSERT_TRUE(inflateLibrary(stream, lines));
    std::string joined;
    for (const std::string& line : lines) joined += line + "\r\n";
    EXPECT_EQ(joined, text);
}

TEST(CurveLibraryText, HoldsTheNamesInLibraryOrder) {
    const std::vector<std::string> lines = shippedLines();
    ASSERT_EQ(lines.size(), 609u);
    std::set<std::string> unique;
    for (std::size_t entry = 0; entry < 203; ++entry) {
        SCOPED_TRACE(LibraryNames[entry]);
        EXPECT_EQ(utf8FromCp1252(lines[3 * entry]), LibraryNames[entry]);
        unique.insert(lines[3 * entry]);
    }
    EXPECT_EQ(unique.size(), 203u);
}

TEST(CurveLibraryText, PolarEntriesStandAtTheirPositions) {
    const std::set<int> polar = [] {
        std::set<int> positions;
        const std::pair<int, int> runs[] = {
            {23, 40},   {45, 46},   {51, 52},   {55, 55},   {57, 57},   {62, 62},   {66, 68},
            {70, 70},   {74, 74},   {81, 81},   {83, 83},   {85, 85},   {87, 87},   {92, 92},
            {94, 94},   {102, 107}, {114, 114}, {117, 117}, {119, 121}, {123, 123}, {127, 128},
            {138, 139}, {141, 141}, {144, 144}, {148, 148}, {150, 150}, {153, 156}, {160, 162},
            {164, 164}, {166, 166}, {169, 171}, {173, 173}, {178, 186}, {189, 189}, {191, 191},
            {194, 194}, {203, 203}};
        for (const auto& [from, to] : runs)
            for (int p = from; p <= to; ++p) positions.insert(p);
        return positions;
    }();
    ASSERT_EQ(polar.size(), 82u);
    const std::vector<std::string> lines = shippedLines();
    ASSERT_EQ(lines.size(), 609u);
    for (int position = 1; position <= 203; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(lines[3 * position - 2] == "Polar", polar.contains(position));
    }
}

TEST(CurveLibraryText, FixedEntriesAreStoredExactly) {
    struct Entry {
        const char* name;
        const char* line2;
        const char* line3;
    };
    const Entry fixed[] = {
        {"Lissajousche Kurve", "SIN(K)", "COS(2*K)"},
        {"Kreis", "SIN(K)", "COS(K)"},
        {"Kardioide", "2*COS(K)-COS(2*K)", "2*SIN(K)-SIN(2*K)"},
        {"Archimedische Spirale", "Polar", "W"},
        {"Cassini-Kurve 1", "Polar", "SQRT(COS(2*W)+SQRT(COS(2*W)^2+15))"},
        {"Kreis (parameterh.)", "SIN(K+P)", "COS(K)"},
        {"Versiera der Agnesi", "K", "P^3/(K^2+P^2)"},
        {"Kartesisches Blatt (-5*PI<=K<=5*PI)", "3*K/(1+K^3)", "3*K^2/(1+K^3)"},
        {"Lissajousche Kurve 3", "SIN(2*K+PI/2)", "COS(3*K)"},
        {"Logarithmische Spirale", "Polar", "EXP(W/4)"},
        {"Kurve 1", "K", "W3(4*K^2-K)"},
        {"SiCi-Spirale (0 < K) ", "-P*CI(K)", "P*(PI/2-SI(K))"},
        {"Kurve von Samothrace", "Polar", "TAN(W)/(1+2*COS(2*W)"},
        {"Bl\xFCte 3", "Polar", "4*SIN(10*W+P)"},
        {"Vierblattkurve", "Polar", "P*(|SIN(2*W)|+1/4*SIN(4*W)^2)"},
        {"Quadratrix", "Polar", "2*P*W/(P*SIN(W)) "},
    };
    const std::vector<std::string> lines = shippedLines();
    ASSERT_EQ(lines.size(), 609u);
    for (const Entry& entry : fixed) {
        SCOPED_TRACE(entry.name);
        std::size_t at = 0;
        while (at < lines.size() && lines[at] != entry.name) at += 3;
        ASSERT_LT(at, lines.size());
        EXPECT_EQ(lines[at + 1], entry.line2);
        EXPECT_EQ(lines[at + 2], entry.line3);
    }
    EXPECT_EQ(lines[0], "Lissajousche Kurve");
    EXPECT_EQ(lines[606], "Bl\xFCte 3");
}

TEST(CurveLibraryText, CountsOfPBarsOpenBracketsAndTrailingBlanks) {
    const std::vector<std::string> lines = shippedLines();
    ASSERT_EQ(lines.size(), 609u);
    int withP = 0, withBars = 0, openAtEnd = 0, endingInBlank = 0;
    for (std::size_t i = 0; i < lines.size(); i += 3) {
        const std::string formulas = lines[i + 1] + lines[i + 2];
        // Lines 2 and 3 searched as stored, so the P of "Polar" counts.
        withP += formulas.find('P') != std::string::npos;
        withBars += formulas.find('|') != std::string::npos;
        const auto opened = std::count(formulas.begin(), formulas.end(), '(');
        const auto closed = std::count(formulas.begin(), formulas.end(), ')');
        openAtEnd += opened == closed + 1;
        EXPECT_EQ(opened - closed, opened == closed + 1 ? 1 : 0) << lines[i];
        for (std::size_t k = i; k < i + 3; ++k)
            endingInBlank += !lines[k].empty() && lines[k].back() == ' ';
    }
    EXPECT_EQ(withP, 117);
    EXPECT_EQ(withBars, 2);
    EXPECT_EQ(openAtEnd, 3);
    EXPECT_EQ(endingInBlank, 2);
}

TEST(CurveLibraryLoader, SplitsLinesAtEveryKindOfLineEnd) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"x \r\n", {"x "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(splitLines(c.text), c.lines);
    }
}

std::vector<unsigned char> compressed(const std::string& text) {
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<unsigned char> stream(size);
    compress2(stream.data(), &size, reinterpret_cast<const Bytef*>(text.data()),
              static_cast<uLong>(text.size()), Z_BEST_COMPRESSION);
    stream.resize(size);
    return stream;
}

TEST(CurveLibraryLoader, RefusesDamagedStreamsWithoutLines) {
    const std::vector<unsigned char> good = compressed("Kreis\r\nSIN(K)\r\nCOS(K)\r\n");
    std::vector<unsigned char> flipped = good;
    flipped[flipped.size() / 2] ^= 0xFF;
    std::vector<unsigned char> badChecksum = good;
    badChecksum.back() ^= 0x01;
    const std::vector<unsigned char> truncated(good.begin(), good.end() - 5);
    const std::vector<unsigned char> noHeader(good.begin() + 2, good.end());
    const std::vector<unsigned char> garbage(200, 0xAB);

    std::vector<std::string> lines{"left over"};
    ASSERT_TRUE(inflateLibrary(good, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"Kreis", "SIN(K)", "COS(K)"}));
    const std::vector<unsigned char>* damagedStreams[] = {&flipped, &badChecksum, &truncated,
                                                          &noHeader, &garbage};
    for (const std::vector<unsigned char>* damaged : damagedStreams) {
        lines = {"left over"};
        EXPECT_FALSE(inflateLibrary(*damaged, lines));
        EXPECT_TRUE(lines.empty());
    }
    lines = {"left over"};
    EXPECT_TRUE(inflateLibrary({}, lines));
    EXPECT_TRUE(lines.empty());
    lines = {"left over"};
    EXPECT_FALSE(loadCurveLibrary(lines, "keine"));
    EXPECT_TRUE(lines.empty());
}

TEST(CurveLibraryOrder, FollowsTheGermanReading) {
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"Abdank-Abakanowicz-Quadratrix", "Achsenparalleles kartesisches Blatt"},
        {"Achsenparalleles kartesisches Blatt", "\xC4hrenkurve"},
        {"\xC4hrenkurve", "Archimedische Spirale"},
        {"Dreibl\xE4ttriges Kleeblatt mit Parameter", "D\xFCrer-Folium"},
        {"D\xFCrer-Folium", "D\xFCrers Muschelkurve Ast 1"},
        {"D\xFCrers Muschelkurve Ast 2", "Elektromotor-Kurve"},
        {"kreis", "Kreis 2"},
        {"Kreis", "Kreis (parameterh.)"},
        {"Kreis (parameterh.)", "Kreis 2"},
        {"Kreis 4", "Kreis in Polarkoordinaten"},
        {"Kreis in Polarkoordinaten", "Kreis-Catacaustic"},
        {"Kreis-Catacaustic", "Kreisevolvente"},
        {"K\xFClpsche Quartik", "Kurve 1"},
        {"Kurve 6", "Kurve von Samothrace"},
        {"Lam\xE9sche Kubik", "Lemniskate"},
        {"Stra\xDF"
         "e",
         "Strasse 2"},
        {"Kreis", "kreis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " < " + c.after);
        EXPECT_TRUE(germanLess(c.before, c.after));
        EXPECT_FALSE(germanLess(c.after, c.before));
    }
    EXPECT_FALSE(germanLess("Kreis", "Kreis"));
}

TEST(CurveLibraryNames, AreTheLibrarysNamesInGermanOrderAsUtf8) {
    const std::vector<std::string> names = libraryCurveNames();
    ASSERT_EQ(names.size(), 203u);
    EXPECT_EQ(names.front(), "Abdank-Abakanowicz-Quadratrix");
    for (std::size_t i = 1; i < names.size(); ++i)
        EXPECT_FALSE(germanLess(cp1252FromUtf8(names[i]), cp1252FromUtf8(names[i - 1]))) << i;
    std::vector<std::string> expected(std::begin(LibraryNames), std::end(LibraryNames));
    std::vector<std::string> listed = names;
    std::sort(expected.begin(), expected.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);
    const auto at = [&names](const char* name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_EQ(at("Ährenkurve"), at("Achsenparalleles kartesisches Blatt") + 1);
    EXPECT_EQ(at("Archimedische Spirale"), at("Ährenkurve") + 1);
    EXPECT_EQ(at("Dürer-Folium"), at("Dreiblättriges Kleeblatt mit Parameter") + 1);
}

TEST(CurveLibraryNames, LookUpTheFormulasOfExactlyThatName) {
    struct Case {
        const char* name;
        std::optional<CurveFormulas> curve;
    };
    const Case cases[] = {
        {"Archimedische Spirale", CurveFormulas{true, "W", ""}},
        {"Kreis (parameterh.)", CurveFormulas{false, "SIN(K+P)", "COS(K)"}},
        {"SiCi-Spirale (0 < K) ", CurveFormulas{false, "-P*CI(K)", "P*(PI/2-SI(K))"}},
        {"Blüte 3", CurveFormulas{true, "4*SIN(10*W+P)", ""}},
        {"Vierblattkurve", CurveFormulas{true, "P*(|SIN(2*W)|+1/4*SIN(4*W)^2)", ""}},
        {"Kreis", CurveFormulas{false, "SIN(K)", "COS(K)"}},
        // The name as the list spells it, nothing forgiving: that is the name search's.
        {"vierblattkurve", std::nullopt},
        {"SiCi-Spirale (0 < K)", std::nullopt},
        {"Bl\xFCte 3", std::nullopt},  // code page bytes are no UTF-8
        {"Polar", std::nullopt},
        {"SIN(K)", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(libraryCurve(c.name), c.curve);
    }
}

}  // namespace
