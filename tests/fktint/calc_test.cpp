/*
 * Tests the command-line calculator by running runCalculator on in-memory streams. It covers how a
 * result prints as value, tab and status, how UTF-8 becomes CP1252 while each character's start is
 * kept, evaluation of formulas given as arguments with -x, -p and -q, and batch lines read from
 * input. runWith resets the interpreter before every run, so no run sees state left by another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "fktint/interpreter_state.h"
#include "tools/calculator.h"
#include "fktint/cp1252.h"

namespace {

struct CalcRun {
    int exitCode;
    std::string out, err;
};

CalcRun runWith(std::vector<std::string_view> arguments, const std::string& input = "") {
    resetInterpreterState();
    std::istringstream in(input);
    std::ostringstream out, err;
    // The exit code is returned beside both stream texts so each test can check all three.
    const int code = runCalculator(arguments, in, out, err);
    return {code, out.str(), err.str()};
}

TEST(Calculator, FormatsValueTabStatus) {
    struct Case {
        double value;
        unsigned status;
        const char* text;
    };
    // Values print with up to 17 significant digits so they read back as the same double, e.g. 0.1
    // becomes 0.10000000000000001. NaN prints as nan whatever its sign, and the infinities print
    // as inf and -inf.
    const Case cases[] = {
        {73, 0, "73\t0"},
        {0.1, 0, "0.10000000000000001\t0"},
        {-0.125, 2, "-0.125\t2"},
        {1e10, 4, "10000000000\t4"},
        {std::numeric_limits<double>::quiet_NaN(), 0, "nan\t0"},
        {-std::numeric_limits<double>::quiet_NaN(), 0, "nan\t0"},
        {std::numeric_limits<double>::infinity(), 4, "inf\t4"},
        {-std::numeric_limits<double>::infinity(), 0, "-inf\t0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatResult(c.value, c.status), c.text);
    }
}

// Each case also gives where each converted byte's character starts in the UTF-8 text, which
// is how a place the interpreter names leads back to what was typed.
TEST(Calculator, ConvertsUtf8ToCp1252) {
    struct Case {
        std::string utf8, cp1252;
        std::vector<std::size_t> starts;
    };
    // Each start is a byte offset into the UTF-8 text, one for each output byte plus one for the
    // end: 2·3 gives 0, 1, 3, 4 because the dot takes two bytes. A character CP1252 lacks becomes
    // one ?, while each byte of an ill-formed sequence becomes its own ?.
    const Case cases[] = {
        {"SIN(X)", "SIN(X)", {0, 1, 2, 3, 4, 5, 6}},
        {"", "", {0}},
        {"\xC3\x89", "\xC9", {0, 2}},  // É, Euler's number
        {"2\xC2\xB7"
         "3",
         "2\xB7"
         "3",
         {0, 1, 3, 4}},  // the multiplication dot
        {"1\xC3\xA9"
         "5",
         "1\xE9"
         "5",
         {0, 1, 3, 4}},                     // é
        {"\xE2\x82\xAC", "\x80", {0, 3}},   // the euro sign lives in 0x80-0x9F
        {"\xE2\x80\x94", "\x97", {0, 3}},   // em dash
        {"\xCE\xB1", "?", {0, 2}},          // Greek alpha: not in CP1252
        {"\xF0\x9F\x98\x80", "?", {0, 4}},  // outside the basic plane
        {"\xC2\x81", "?", {0, 2}},          // a C1 control CP1252 leaves undefined
        {"\xFF"
         "A",
         "?A",
         {0, 1, 2}},                            // not UTF-8
        {"\xC3", "?", {0, 1}},                  // cut short
        {"\xC0\xAF", "??", {0, 1, 2}},          // overlong
        {"\xED\xA0\x80", "???", {0, 1, 2, 3}},  // a surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(cp1252FromUtf8(c.utf8), c.cp1252);
        EXPECT_EQ(utf8CharacterStarts(c.utf8), c.starts);
    }
}

TEST(Calculator, EvaluatesArgumentsWithOptions) {
    // Every argument after the options is a formula, evaluated with X = 3, P = 2 and Q = 0.5,
    // giving one output line each in order. -X^2 gives -9, so the minus applies after the power.
    const CalcRun run =
        runWith({"-x", "3", "-p", "2", "-q", "0.5", "X*P", "Q", "-X^2", "\xC3\x89", "EXPP(3)"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "6\t0\n0.5\t0\n-9\t0\n2.7182818284590451\t0\n8\t0\n");
}

TEST(Calculator, DoubleDashEndsTheOptions) {
    // After --, "-x" is read as a formula, which fails with value 0 and status 1, while X keeps
    // the 2 set before.
    const CalcRun run = runWith({"-x", "2", "--", "-x", "X"});
    EXPECT_EQ(run.out, "0\t1\n2\t0\n");
}

TEST(Calculator, ReadsBatchFromInput) {
    // Each batch line holds X, P, Q and a formula separated by tabs, and a trailing \r is
    // accepted. A line with an extra field and one with an empty formula both give 0 with status
    // 1, and an X of 1e300 comes back as 10000000000 with status 4.
    const CalcRun run = runWith(
        {}, "3\t0\t0\t-X^2\n1\t2\t0\tLOG(8)\r\n0\t0\t0\tSIN(X)\tX\n0\t0\t0\t\n1e300\t0\t0\tX\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "-9\t0\n3\t0\n0\t1\n0\t1\n10000000000\t4\n");
}

TEST(Calculator, BadCasesKeepTheLinesAligned) {
    // A line with too few fields, or with a number that does not parse, still prints nan with
    // status 1, so output line n answers input line n. The error stream names each bad line, later
    // lines are still evaluated, and the exit code becomes 2.
    const CalcRun run = runWith({}, "1\t0\tX\n1,5\t0\t0\tX\n2\t0\t0\tX\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "nan\t1\nnan\t1\n2\t0\n");
    EXPECT_NE(run.err.find("line 1"), std::string::npos);
    EXPECT_NE(run.err.find("line 2"), std::string::npos);
}

TEST(Calculator, RejectsAnOptionWithoutNumber) {
    // An option missing its number and one whose number does not parse both stop before any
    // formula runs, leaving the output empty and a usage text on the error stream.
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"-x"}, std::vector<std::string_view>{"-p", "zwei", "X"}}) {
        const CalcRun run = runWith(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage"), std::string::npos);
    }
}

TEST(Calculator, PrintsHelp) {
    // The help goes to standard output with exit code 0 and describes the layout of a batch line.
    const CalcRun run = runWith({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("X<TAB>P<TAB>Q<TAB>FORMULA"), std::string::npos);
}

}  // namespace
