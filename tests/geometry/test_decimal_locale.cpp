// Numbers read and written the same under any locale of the machine: the answer parser, the
// fixed-point formatter, the measures, the formula lines and the calculator, run under an
// Italian locale (decimal comma) and an English one (decimal point).
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "core/commands.h"
#include "formula_figures.h"
#include "geometry/calculator_core.h"
#include "geometry/decimal.h"
#include "geometry/formula.h"
#include "geometry/measure_text.h"

namespace {

struct Locale {
    const char* name;
    const char* source;
    char point;
};
const Locale kLocales[] = {{"it_IT.UTF-8", "it_IT", ','}, {"en_US.UTF-8", "en_US", '.'}};

// Makes the locales available. Those the machine lacks are compiled into the build tree first,
// all of them before any is tried there: glibc remembers a locale it did not find in a folder.
void PrepareLocales() {
    const std::string dir = std::string(MERO_BINARY_DIR) + "/test-locales";
    bool missing = false;
    for (const Locale& l : kLocales)
        missing |= std::setlocale(LC_ALL, l.name) == nullptr;
    if (!missing) return;
    for (const Locale& l : kLocales) {
        const std::string cmd = "mkdir -p '" + dir + "' && localedef -i " + l.source +
                                " -f UTF-8 '" + dir + "/" + l.name + "' >/dev/null 2>&1";
        (void)std::system(cmd.c_str());
    }
    setenv("LOCPATH", dir.c_str(), 1);
}

struct ParseCase {
    const char* text;
    int maxLength;
    double value;
    int used;
};

const ParseCase kParses[] = {
    {"12,5", 9, 12.5, 4},
    {"12.5", 9, 12.5, 4},
    {"12", 9, 12, 2},
    {"12,", 9, 12, 3}, // a trailing comma belongs to the number
    {",5", 9, 0.5, 2},
    {"-3,25", 9, -3.25, 5}, // the calculator's results may be negative
    {"1,2,3", 9, 1.2, 3},   // stops at the second comma: the text is no number
    {"12a", 9, 12, 2},
    {",", 9, 0, 0},
    {"-", 9, 0, 0},
    {"", 9, 0, 0},
    {"abc", 9, 0, 0},
    {"E", 8, 0, 0}, // the calculator's error reads as 0
    {"1234567890123456789012345678901234567890", 9, 123456789, 9}, // only the field's length
    {"12,5", 3, 12, 3},
    {"12,5", 0, 0, 0},
};

void CheckNumbersReadAndWriteAlike() {
    for (const ParseCase& c : kParses) {
        double v = -1;
        EXPECT_EQ(ParseDecimal(c.text, c.maxLength, v), c.used) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
    // A field without its terminating zero is read only up to its length.
    const char field[4] = {'1', '2', ',', '5'};
    double v = 0;
    EXPECT_EQ(ParseDecimal(field, 4, v), 4);
    EXPECT_DOUBLE_EQ(v, 12.5);

    EXPECT_EQ(FormatFixed(12.5, 2), "12,50");
    EXPECT_EQ(FormatFixed(2.0 / 3.0, 7), "0,6666667");
    EXPECT_EQ(FormatFixed(-5, 7), "-5,0000000");
    EXPECT_EQ(FormatFixed(-0.0001, 2), "0,00");
    EXPECT_EQ(FormatFixed(1234567.0, 0), "1234567");
    EXPECT_STREQ(FormatTenths(35), "3,5");
    EXPECT_STREQ(FormatHundredths(1963), "19,63");

    FormulaSheet sheet(Circle(G(5, 5), Tenths(75, 50)));
    sheet.MeasureAll(true);
    EXPECT_EQ(
        FormulaLines(sheet.Figure(kFigCircle, false, true)),
        (std::vector<std::string>{"A = 2,5 x 2,5 x 3,14", "A = 6,25 x 3,14", "A = 19,63 cm@"}));

    TCalculatorCore calc;
    for (int cmd : std::initializer_list<int>{3109, 3113, 3106, cmCalcAdd, 3113, 3106,
                                              cmCalcEquals}) // 1,5 + ,5 =
        calc.Command(cmd);
    EXPECT_STREQ(calc.entry, "2");
    for (int cmd :
         std::initializer_list<int>{3109, int(cmCalcDivide), 3111, cmCalcEquals}) // 1 : 3 =
        calc.Command(cmd);
    EXPECT_STREQ(calc.entry, "0,333333");
}

TEST(DecimalNumbers, ReadAndWrittenAlikeUnderItalianAndEnglishLocales) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    {
        SCOPED_TRACE("C locale");
        CheckNumbersReadAndWriteAlike();
    }
    PrepareLocales();
    for (const Locale& l : kLocales) {
        SCOPED_TRACE(l.name);
        ASSERT_TRUE(std::setlocale(LC_ALL, l.name))
            << "locale " << l.name << " not available and localedef could not make it";
        ASSERT_EQ(std::localeconv()->decimal_point[0], l.point);
        CheckNumbersReadAndWriteAlike();
    }
    std::setlocale(LC_ALL, before.c_str());
}

} // namespace
