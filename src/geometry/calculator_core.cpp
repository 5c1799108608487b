/*
 * Turns key commands into edits of the shown text, which also serves as the current operand.
 * Command refuses foreign commands and every key but "C" while "E" shows, then passes digits and
 * the comma to the entry editing and signs to Operate. An operator stores the shown number in
 * accumulator and sets freshEntry; the next digit or comma starts the second number, and a further
 * sign or "=" computes.
 */
#include "geometry/calculator_core.h"

#include <cstring>
#include <string>

#include "core/commands.h"
#include "geometry/decimal.h"

// The commands run along the key grid from 7, 8, 9 downwards, hence a table instead of a
// subtraction.
int CalculatorDigit(int command) {
    switch (command) {
    case 3101:
        return 7;
    case 3102:
        return 8;
    case 3103:
        return 9;
    case 3105:
        return 4;
    case 3106:
        return 5;
    case 3107:
        return 6;
    case 3109:
        return 1;
    case 3110:
        return 2;
    case 3111:
        return 3;
    case 3114:
        return 0;
    default:
        return -1;
    }
}

void TCalculatorCore::Clear() {
    std::strcpy(entry, "0");
    accumulator = 0;
    pendingOp = kCalcNone;
    operandCount = 0;
    freshEntry = true;
}

void TCalculatorCore::StartNumber() {
    if (!freshEntry) return;
    std::strcpy(entry, "0");
    if (operandCount < 2) ++operandCount;
    freshEntry = false;
}

double TCalculatorCore::Value() const {
    double v = 0;
    ParseDecimal(entry, kCalcDisplayChars, v);
    return v;
}

void TCalculatorCore::Digit(int d) {
    // Comes before the length test, so a result filling all eight places does not block the next
    // number.
    StartNumber();
    const size_t len = std::strlen(entry);
    if (len >= kCalcDisplayChars) return;
    if (std::strcmp(entry, "0") == 0) {
        entry[0] = char('0' + d);
        return;
    }
    entry[len] = char('0' + d);
    entry[len + 1] = 0;
}

void TCalculatorCore::Comma() {
    StartNumber();
    const size_t len = std::strlen(entry);
    if (len >= kCalcDisplayChars || std::strchr(entry, ',')) return;
    entry[len] = ',';
    entry[len + 1] = 0;
}

namespace {

// The result as the display shows it: seven decimals, then cut from the right until it fits
// eight characters, stopping after a removed comma; trailing zeros and a bare comma go when
// the cut ended inside the decimals. Longer than eight characters afterwards: "E".
std::string DisplayText(double r) {
    std::string t = FormatFixed(r, 7);
    bool cutComma = false;
    // 2 : 3 gives "0,6666667", cut to "0,666666"; 8 : 2 gives "4,0000000", stripped to "4".
    // 100000000 stops at its comma with nine digits and becomes "E"; cutting further would show a
    // tenth of it.
    while (t.size() >= 9) {
        const char removed = t.back();
        t.pop_back();
        if (removed == ',') {
            cutComma = true;
            break;
        }
    }
    if (!cutComma) {
        while (!t.empty() && t.back() == '0' && t.find(',') != std::string::npos)
            t.pop_back();
        if (!t.empty() && t.back() == ',') t.pop_back();
    }
    // A result cut down to nothing but zeros is zero, without a minus sign.
    if (t == "-0") t = "0";
    if (t.size() > kCalcDisplayChars) return "E";
    return t;
}

} // namespace

void TCalculatorCore::Operate(int o, bool equals) {
    // An operator computes only after a second number was typed, so 5 + x just changes the sign;
    // "=" also takes the shown number twice: 5 + = is 10.
    const bool complete =
        pendingOp != kCalcNone && (operandCount == 2 || (equals && operandCount != 0));
    if (complete) {
        const double v = Value();
        double r = 0;
        bool failed = false;
        switch (pendingOp) {
        case kCalcAdd:
            r = accumulator + v;
            break;
        case kCalcSubtract:
            r = accumulator - v;
            break;
        case kCalcMultiply:
            r = accumulator * v;
            break;
        default:
            if (v == 0)
                failed = true;
            else
                r = accumulator / v;
            break;
        }
        if (failed) {
            std::strcpy(entry, "E");
        } else {
            const std::string t = DisplayText(r);
            std::strcpy(entry, t.c_str());
            // With nothing pending, a second "=" changes nothing; the result stands as first
            // operand.
            pendingOp = kCalcNone;
            operandCount = 1;
            freshEntry = true;
        }
    }
    if (o != kCalcNone) {
        pendingOp = o;
        // Reads the cut text, not r: 1 : 3 x 3 = gives 0,999999.
        accumulator = Error() ? 0 : Value();
        // After 2 + 3 =, typing 7 raises the count to 2; left there, pressing + twice would add 7
        // to itself.
        if (operandCount == 2) operandCount = 1;
        freshEntry = true;
    }
}

bool TCalculatorCore::Command(int command) {
    if (command < cmCalcFirst || command > cmCalcLast) return false;
    // Must precede Digit: after 5 : 0 = freshEntry is false, and a digit would be appended to the
    // "E".
    if (Error() && command != cmCalcClear) return false;
    const int d = CalculatorDigit(command);
    if (d >= 0) {
        Digit(d);
        return true;
    }
    switch (command) {
    case cmCalcClear:
        Clear();
        Operate(kCalcNone, false);
        return true;
    case cmCalcComma:
        Comma();
        return true;
    case cmCalcAdd:
        Operate(kCalcAdd, false);
        return true;
    case cmCalcSubtract:
        Operate(kCalcSubtract, false);
        return true;
    case cmCalcMultiply:
        Operate(kCalcMultiply, false);
        return true;
    case cmCalcDivide:
        Operate(kCalcDivide, false);
        return true;
    case cmCalcEquals:
        Operate(kCalcNone, true);
        return true;
    default:
        return false;
    }
}
