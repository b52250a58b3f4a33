/*
 * Implements the plot job's item list and the text forms its numbers travel in. Items are appended
 * with the cursor moving along, then read back through the same cursor after a rewind. Reals are
 * written by rounding an exact decimal expansion to 15 digits. They are read back under a strict
 * grammar, where out-of-range text becomes infinity or zero.
 */
#include "ugraph/plot_job.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

#include "fktint/decimal_text.h"

PlotJobList PlotJob;

void resetPlotJob() { PlotJob.clear(); }

bool PlotJobList::atEnd() const { return static_cast<std::size_t>(cursor_) >= items_.size(); }

double PlotJobList::readReal() {
    if (atEnd()) return 0.0;
    return parseJobReal(items_[static_cast<std::size_t>(cursor_++)]);
}

std::int32_t PlotJobList::readInt() {
    if (atEnd()) return 0;
    return parseJobInt(items_[static_cast<std::size_t>(cursor_++)]);
}

std::string PlotJobList::readText() {
    if (atEnd()) return {};
    return items_[static_cast<std::size_t>(cursor_++)];
}

// Adding moves the cursor as well. After clear() and n adds the cursor stands at n and atEnd()
// holds, so rewind() must come before the job is read.
void PlotJobList::addText(std::string_view text) {
    items_.emplace_back(text);
    ++cursor_;
}

void PlotJobList::addReal(double value) { addText(formatJobReal(value)); }

void PlotJobList::addInt(std::int32_t value) { addText(std::to_string(value)); }

void PlotJobList::clear() {
    items_.clear();
    cursor_ = 0;
}

void PlotJobList::rewind() { cursor_ = 0; }

namespace {

// RealWidth is the sign, the fifteen digits with their point and the six characters of "E+dddd": 1
// + 16 + 6 = 23. Non-finite values are padded to it.
constexpr int SignificantDigits = 15;
constexpr std::size_t RealWidth = 23;

// Rounds the magnitude's exact decimal expansion to 15 digits, halves away from zero.
// The expansion is written with enough digits to be exact (a double has at most 767
// significant digits), so the 16th digit alone decides the rounding.
void roundedDigits(double magnitude, char (&digits)[SignificantDigits], int& exponent) {
    char exact[1100];
    const auto result =
        decimal_text::writeScientific(exact, exact + sizeof exact, magnitude, 800);
    // exact: "d.ddd...e+XX"
    char* e = std::find(exact, result.ptr, 'e');
    // from_chars takes no leading '+', so it is stepped over; a '-' stays for it to read.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), result.ptr, exponent);
    digits[0] = exact[0];
    // The point sits at index 1, so digit i (counted from 0) lies at index i + 1, and the
    // sixteenth, which decides the rounding, lies at index 16.
    for (int i = 1; i < SignificantDigits; ++i) digits[i] = exact[i + 1];
    if (exact[SignificantDigits + 1] >= '5') {
        // Example: 0.9999999999999999 expands to fifteen nines followed by an 8. Every nine
        // carries to 0, the first digit becomes 1 and the exponent −1 becomes 0, giving
        // 1.00000000000000E+0000.
        int i = SignificantDigits - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
}

}  // namespace

std::string formatJobReal(double value) {
    // signbit gives '-' for −0.0 too, which writes as "-0.00000000000000E+0000" and reads back as
    // −0.0.
    std::string text(1, std::signbit(value) ? '-' : ' ');
    if (!std::isfinite(value)) {
        // Not a number of the job's grammar: written so that it reads back as 0.
        text += std::isnan(value) ? "NAN" : "INF";
        text.resize(RealWidth, ' ');
        return text;
    }
    char digits[SignificantDigits];
    int exponent = 0;
    if (value == 0.0) {
        std::fill(std::begin(digits), std::end(digits), '0');
    } else {
        roundedDigits(std::fabs(value), digits, exponent);
    }
    // Example: 1234.5 has digits 123450000000000 and exponent 3 and is written "
    // 1.23450000000000E+0003".
    text += digits[0];
    text += '.';
    text.append(digits + 1, digits + SignificantDigits);
    // A double's decimal exponent has at most three digits.
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
    text += tail;
    return text;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

std::size_t skipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

// Whether a number that from_chars found out of range overflowed (rather than underflowed):
// the decimal exponent of its first non-zero digit is then positive.
bool overflows(std::string_view number) {
    // The exponent counts from the mantissa's point: "12.5" gives 1 and "0.005" gives −3. A
    // written exponent is then added, so "0.005e400" gives 397 and overflows.
    const std::size_t expAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, expAt);
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return false;
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    long long exponent = first < point ? static_cast<long long>(point - first - 1)
                                       : -static_cast<long long>(first - point);
    if (expAt != std::string_view::npos) {
        std::string_view digits = number.substr(expAt + 1);
        const bool negative = digits[0] == '-';
        if (digits[0] == '-' || digits[0] == '+') digits.remove_prefix(1);
        long long value = 0;
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // An exponent too long for long long, or beyond a billion, decides by its sign alone. The
        // cap also keeps the sum below from overflowing.
        if (r.ec != std::errc() || value > 1'000'000'000) return !negative;
        exponent += negative ? -value : value;
    }
    return exponent > 0;
}

}  // namespace

double parseJobReal(std::string_view text) {
    std::size_t i = skipBlanks(text);
    bool negative = false;
    // The sign is applied only at the end, so the text handed on is unsigned and "-1e-400" reads
    // as −0.0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t numberStart = i;
    std::size_t j = skipDigits(text, i);
    // A number must begin with a digit: ".5" reads as 0, while "1." is accepted, the digits after
    // the point being optional.
    if (j == i) return 0.0;
    if (j < text.size() && text[j] == '.') j = skipDigits(text, j + 1);
    if (j < text.size() && (text[j] == 'E' || text[j] == 'e')) {
        std::size_t k = j + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        const std::size_t expEnd = skipDigits(text, k);
        if (expEnd == k) return 0.0;
        j = expEnd;
    }
    // Any character left over, a trailing blank or a decimal comma included, makes the whole text
    // read as 0.
    if (j != text.size()) return 0.0;
    const std::string_view number = text.substr(numberStart);
    double value = 0.0;
    const auto r = decimal_text::readDouble(number.data(), number.data() + number.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // An out-of-range result is replaced: infinity where the exponent of the first non-zero
        // digit is positive ("1e400"), otherwise zero ("1e-400"), with the sign applied
        // afterwards.
        value = overflows(number) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::int32_t parseJobInt(std::string_view text) {
    std::size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t end = skipDigits(text, i);
    if (end == i || end != text.size()) return 0;
    long long value = 0;
    // Too many digits for long long fail here and read as 0. The 32-bit check then takes the rest,
    // so "2147483648" reads as 0 while "-2147483648" is kept.
    const auto r = std::from_chars(text.data() + i, text.data() + end, value);
    if (r.ec != std::errc()) return 0;
    value = negative ? -value : value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

void addCurveCommand(std::string_view command, const CurveCommandItems& items) {
    PlotJob.addText(command);
    PlotJob.addText(" ");
    PlotJob.addReal(items.start);
    PlotJob.addReal(items.end);
    PlotJob.addReal(items.step);
    PlotJob.addInt(0);
    PlotJob.addInt(1);
    PlotJob.addReal(items.inverseStart);
    PlotJob.addReal(items.inverseEnd);
    PlotJob.addReal(items.centreX);
    PlotJob.addReal(items.centreY);
    PlotJob.addReal(items.radius);
}
