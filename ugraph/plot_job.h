#pragma once
// The plot job: the one list of text items that carries a drawing from the window to the
// engine. Command words, formulas and numbers all travel as text, read back strictly in order
// through one cursor. Reals travel in a fixed 23-character scientific form.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PlotJobList {
public:
    bool atEnd() const;
    // Past the end the readers return 0.0, 0 or "" and leave the cursor where it is.
    double readReal();
    std::int32_t readInt();
    std::string readText();

    void addReal(double value);
    void addInt(std::int32_t value);
    void addText(std::string_view text);

    void clear();
    void rewind();

    const std::vector<std::string>& items() const { return items_; }
    std::int32_t cursor() const { return cursor_; }

private:
    std::vector<std::string> items_;
    std::int32_t cursor_ = 0;
};

extern PlotJobList PlotJob;

// Back to the start-up job: no items, cursor 0.
void resetPlotJob();

// What follows the command word of a curve command ("#i" or "#p"; "#I" and "#P" with the image
// sampled finely): the parameter range and its step, the range of the inverted curve, and the
// circle of inversion.
struct CurveCommandItems {
    double start, end, step;
    double inverseStart, inverseEnd;
    double centreX, centreY, radius;
};

// Appends one curve command to PlotJob in the order the renderers read it: the word, the blank
// formula item, start, end, step, the two reserved integers 0 and 1, the inverted range and
// the circle.
void addCurveCommand(std::string_view command, const CurveCommandItems& items);

// Sign position, 15 significant digits as d.dddddddddddddd (halves away from zero),
// "E", exponent sign and four exponent digits: always 23 characters.
std::string formatJobReal(double value);
// Leading blanks, optional sign, digits, optional "." and digits, optional exponent; nothing
// else. Never consults the locale. Text that is not such a number reads as 0.
double parseJobReal(std::string_view text);
// Leading blanks, optional sign, digits; anything else, or a value beyond 32 bits, reads as 0.
std::int32_t parseJobInt(std::string_view text);
