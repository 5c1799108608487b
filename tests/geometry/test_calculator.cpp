// The calculator's arithmetic: key sequences as a child types them and what the display shows.
#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"
#include "geometry/calculator_core.h"

namespace {

// The command of a key as written in the sequences: digits, ',' '+' '-' 'x' ':' '=' and 'C'.
int KeyCommand(char k) {
    static const char grid[] = "789:456x123-,0=+"; // rows 1 to 4 of the key grid
    if (k == 'C') return cmCalcClear;
    for (int i = 0; grid[i]; ++i)
        if (grid[i] == k) return 3101 + i;
    return 0;
}

std::string Type(TCalculatorCore& c, const std::string& keys) {
    for (char k : keys)
        if (k != ' ') c.Command(KeyCommand(k));
    return c.entry;
}

TEST(Calculator, SequencesShowWhatAPocketCalculatorShows) {
    struct Case {
        const char* keys;
        const char* shown;
    } const cases[] = {
        {"", "0"},
        {"12 + 3 =", "15"},
        {"12 + 3 = x 2 =", "30"},
        {"5 + 3 +", "8"},
        {"5 + 3 + 2 =", "10"},
        {"5 + =", "10"}, // the shown number serves as the second operand
        {"3 - 8 =", "-5"},
        {"1 : 3 =", "0,333333"},
        {"2 : 3 =", "0,666666"}, // cut, not rounded
        {"0,1 + 0,2 =", "0,3"},
        {"2 + 3 = 4 + 5 + 6 =", "15"}, // a new chain from a new number after a result
        {"5 + ,5 + 2 =", "7,5"},       // a number begun with the comma is an operand
        {"0 7", "7"},
        {",", "0,"},
        {"1,2,3", "1,23"},                // the second comma is ignored
        {"123456789", "12345678"},        // the ninth digit is ignored
        {"1234567,8", "1234567,"},        // the eighth character is the last one
        {"12345678 + 0,5 =", "12345678"}, // decimals beyond the display are cut
        {"99999999 x 10 =", "E"},         // nine digits do not fit
        {"99999999 x 99999999 =", "E"},
        {"7 : 0 =", "E"},
        {"7 : 0 = 5 + 1 =", "E"}, // only "C" leaves the error
        {"7 : 0 = C", "0"},
        {"7 : 0 = C 2 + 2 =", "4"},
        {"=", "0"}, // equals without an operation changes nothing
        {"4 =", "4"},
        {"9 x", "9"},
        {"12 C", "0"},
        {"0 - 5 x 0 =", "0"},    // no negative zero
        {"0 - 0,000001 =", "0"}, // −0,000001 cut to the display is zero
        {"1 - 0,000001 =", "0,999999"},
        {"0,0000001", "0,000000"}, // the eighth character is the last one
        {"25 x 25 x 3,14 =", "1962,5"},
        {"50 : 4 =", "12,5"},
        {"1 : 8 =", "0,125"},
    };
    for (const Case& c : cases) {
        TCalculatorCore calc;
        EXPECT_EQ(Type(calc, c.keys), c.shown) << c.keys;
    }
}

TEST(Calculator, StatesFollowTheOperands) {
    TCalculatorCore c;
    EXPECT_EQ(c.operandCount, 0);
    EXPECT_TRUE(c.freshEntry);
    Type(c, "12");
    EXPECT_EQ(c.operandCount, 1);
    EXPECT_FALSE(c.freshEntry);
    Type(c, "+");
    EXPECT_EQ(c.pendingOp, kCalcAdd);
    EXPECT_DOUBLE_EQ(c.accumulator, 12);
    EXPECT_TRUE(c.freshEntry);
    Type(c, "3");
    EXPECT_EQ(c.operandCount, 2);
    Type(c, "=");
    EXPECT_EQ(c.operandCount, 1);
    EXPECT_EQ(c.pendingOp, kCalcNone);
    EXPECT_TRUE(c.freshEntry);
}

TEST(Calculator, InErrorEveryKeyButClearIsRefused) {
    TCalculatorCore c;
    Type(c, "7:0=");
    ASSERT_TRUE(c.Error());
    for (int cmd = cmCalcFirst + 1; cmd <= cmCalcLast; ++cmd)
        EXPECT_FALSE(c.Command(cmd)) << cmd;
    EXPECT_STREQ(c.entry, "E");
    EXPECT_TRUE(c.Command(cmCalcClear));
    EXPECT_STREQ(c.entry, "0");
    EXPECT_FALSE(c.Command(4000)); // not a calculator key
    EXPECT_FALSE(c.Command(0));
}

} // namespace
