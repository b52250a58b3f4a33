#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "fktint/operators.h"
#include "formula_cases.h"

namespace {

TEST(Operators, ValuesAndStatusesAtTheEdgesOfEachOperator) {
    const FormulaCase cases[] = {
        {"3&5", 0, 4, 0},
        {"4#9", 0, 6, 0},
        {"-4#-9", 0, 6, 0},
        {"(-4)#9", 0, 0, 2},
        {"3<5", 0, 3, 0},
        {"3>5", 0, 5, 0},
        {"1+2<3", 0, 3, 0},
        {"7%3", 0, 1, 0},
        {"-7%3", 0, -1, 0},
        {"(-7)%3", 0, -1, 0},
        {"7%-3", 0, 1, 0},
        {"7.6%3", 0, 2, 0},
        {"2.5%3", 0, 2, 0},
        {"7%0.4", 0, 1e10, 2},
        {"5~2", 0, 10, 0},
        {"5~0", 0, 1e10, 2},
        {"4~-2", 0, -2, 0},
        {"0.5~2", 0, -0.125, 0},
        {"2^10", 0, 1024, 0},
        {"2^0.5", 0, 1.4142135623730951, 0, 2.3e-16},
        {"(-2)^3", 0, -8, 0},
        {"(-2)^-3", 0, -0.125, 0},
        {"(-8)^(1/3)", 0, 0, 2},
        {"0^0", 0, 1, 0},
        {"0^-1", 0, 0, 0},
        {"10^11", 0, 1e10, 4},
        {"10^7.5", 0, 0, 2},
        {"10^-7.5", 0, 0, 2},
        {"2^23.5", 0, 0, 2},
        {"8\\3", 0, 2, 0},
        {"[8\\3]", 0, 2, 0},
        {"X\\0.5", 3, 9, 0},
        {"(-8)\\3", 0, 0, 2},
        {"2\\0", 0, 0, 2},
        {"LN(0)^2", 0, 0, 2},
        {"INT(2.5)^2", 0, 0, 2},
        {"1/0", 0, 1e10, 2},
        {"0/0", 0, 1e10, 2},
        {"100000*100000", 0, 1e10, 0},
        {"10000000000*1", 0, 1e10, 2},
    };
    expectFormulaCases(cases);
}

// Non-whole operands (rounded or run as loops), an earlier status that ends a loop, and
// the overflow guards just inside and outside their limits.
TEST(Operators, NonWholeOperandsAndOverflowGuards) {
    const FormulaCase cases[] = {
        {"7%0.5", 0, 1e10, 2},  // the divisor rounds with ties to even, to 0
        {"7%1.5", 0, 1, 0},     // 1.5 rounds to 2
        {"-6%3", 0, 0, 0},
        {"1~0.5", 0, 2, 0},             // a non-whole R runs while R - i stays above 0
        {"SQRT(0-1)+5~2", 0, 1e10, 2},  // an earlier status ends the loop after one pass
        {"(0-100000)*100000", 0, -1e10, 0},
        {"(-100000)~3", 0, -166671666700000.0, 0, 0.1},  // the overflow test is one-sided
        {"2^5", 0, 32, 0},
        {"2^33", 0, 8589934592, 0},
        {"2^34", 0, 1e10, 4},
        {"(-2)^33", 0, -8589934592, 0},  // its largest positive partial product is 2^32
        {"(-2)^35", 0, 1e10, 4},         // 2^34 passes the limit on the way
        {"SQRT(0-1)^2", 0, 0, 2},
        {"SQRT(0-1)\\2", 0, 0, 2},
        {"X\\2", 16, 4, 0},
        {"(-8)\\(1/3)", 0, -512, 0},
        {"(-2)^1.5", 0, 0, 2},
        {"(-1)^2147483648", 0, 0, 2},  // a whole exponent from 2^31 has no parity test
        {"2^16", 0, 65536, 0},
    };
    expectFormulaCases(cases);
}

// Whole exponents up to 2^31 and a binomial R of any size must not loop for long;
// the results are those of the literal loops within rounding.
TEST(Operators, UserSizedLoopsAreBounded) {
    const FormulaCase cases[] = {
        {"1^2000000000", 0, 1, 0},
        {"1.0000001^2000000000", 0, 1e10, 4},
        {"0.9999999^2000000000", 0, std::pow(0.9999999, 2e9), 0, 1e-96},
        {"(-1)^2000000001", 0, -1, 0},
        {"(-1.0000001)^2000000001", 0, 1e10, 4},
        {"(-1)^2147483646", 0, 1, 0},
        {"0.5^100", 0, 0x1p-100, 0},
        {"(-0.5)^101", 0, -0x1p-101, 0},
        {"1.1^64", 0, std::pow(1.1, 64), 0, 1e-11},
        {"1.1^65", 0, std::pow(1.1, 65), 0, 1e-11},
        {"1.1^300", 0, 1e10, 4},
        {"4~2", 0, 6, 0},
        {"99999999~99999999", 0, 1, 0},
        {"99999999~99999998", 0, 99999999, 0},
        {"100000~99998", 0, 4999950000, 0},
        {"100001~99998", 0, 1e10, 2},
        {"3~1000000000", 0, 0, 0},
        {"1000000000000000000000000~1000000000000000000000000", 0, 1, 0},
        {"0.5~1000000000000000000000000", 0, 0, 0},  // the product underflows to 0 and stays
        {"0.5~20000", 0, 0, 0},
        {"0.5~12000", 0, 1e10, 2},  // neither ends before the bound
        {"20000.5~20000", 0, 1e10, 2},
        {"100000000000000000000.5~100000000000000000000", 0, 1, 0},
    };
    expectFormulaCases(cases);
}

// "%" works on the rounded values also beyond the 64-bit range.
TEST(Operators, RemainderBeyondSixtyFourBits) {
    const FormulaCase cases[] = {
        {"100000000000000000000%7", 0, 2, 0},
        {"7%100000000000000000000", 0, 7, 0},
        {"(0-100000000000000000000)%7", 0, -2, 0},
        {"100000000000000000000%0.4", 0, 1e10, 2},
        {"1000000000000000000000000000000%1000000000000000000000000000000", 0, 0, 0},
    };
    expectFormulaCases(cases);
}

TEST(Operators, RaisePowerLimitDecidesTheRefusal) {
    struct Case {
        double base, exponent;
        int limit;
        double value;
        int status;
    };
    // e^15.5 lies between the two limits.
    const Case cases[] = {
        {std::exp(1.0), 15.5, 16,
         static_cast<double>(std::exp(15.5L * std::log(static_cast<long double>(std::exp(1.0))))),
         0},
        {std::exp(1.0), 15.5, 15, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        resetInterpreterState();
        EXPECT_EQ(raisePower(c.base, c.exponent, c.limit), c.value);
        EXPECT_EQ(EvalStatus, c.status);
    }
}

}  // namespace

// +, -, * and / answer in double arithmetic where that is provably the long double
// result rounded; this holds them to the long double operation on random operands of
// every size, among them the one in a few thousand where plain double arithmetic differs.
TEST(Operators, ArithmeticEqualsTheLongDoubleOperationRounded) {
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> scale(-1000, 1000);
    const auto operand = [&] {
        switch (random() % 4) {
            case 0: return unit(random) * 10;
            case 1: return std::ldexp(unit(random), scale(random));
            case 2: return static_cast<double>(static_cast<int>(random() % 2001) - 1000);
            default: return std::bit_cast<double>(random());
        }
    };
    struct Operation {
        char op;
        long double (*reference)(long double, long double);
    };
    const Operation operations[] = {
        {'+', [](long double l, long double r) { return l + r; }},
        {'-', [](long double l, long double r) { return l - r; }},
        {'*', [](long double l, long double r) { return l * r; }},
        {'/', [](long double l, long double r) { return l / r; }},
    };
    int doubleDiffers = 0;
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.op);
        for (int i = 0; i < 300000; ++i) {
            const double left = operand();
            const double right = operand();
            EvalStatus = 0;
            const double value = applyOperator(operation.op, left, right);
            if (EvalStatus != 0) {
                continue;  // a guard's substitute (product beyond ValueLimit, division by zero)
            }
            const auto expected = static_cast<double>(operation.reference(left, right));
            if (std::isnan(expected)) {
                ASSERT_TRUE(std::isnan(value)) << left << ' ' << right;
                continue;
            }
            ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
                << std::hexfloat << left << ' ' << operation.op << ' ' << right;
            const double plain = operation.op == '+'   ? left + right
                                 : operation.op == '-' ? left - right
                                 : operation.op == '*' ? left * right
                                                       : left / right;
            doubleDiffers += plain != expected;
        }
    }
    // Squares, cubes and fourth powers multiply in long double too.
    for (int i = 0; i < 300000; ++i) {
        const double base =
            i % 3 == 0 ? static_cast<double>(static_cast<int>(random() % 4001) - 2000) : operand();
        const long double l = base;
        const double expected[] = {static_cast<double>(l * l), static_cast<double>((l * l) * l),
                                   static_cast<double>((l * l) * (l * l))};
        for (int exponent = 2; exponent <= 4; ++exponent) {
            const double value = raisePower(base, exponent, 16);
            const double want = expected[exponent - 2];
            ASSERT_TRUE(std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(want) ||
                        (std::isnan(value) && std::isnan(want)))
                << std::hexfloat << base << " ^ " << exponent;
            doubleDiffers += exponent == 2 && base * base != want;
        }
    }
    // The sample reaches the cases the fast path must hand to long double.
    EXPECT_GT(doubleDiffers, 20);
}
