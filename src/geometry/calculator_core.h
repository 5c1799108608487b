// The arithmetic of the pocket calculator: an eight-character display, one pending operation,
// results cut (not rounded) to the display, "E" for a division by zero or a result too long.
#pragma once

enum { kCalcNone = 0, kCalcAdd = 1, kCalcSubtract = 2, kCalcMultiply = 3, kCalcDivide = 4 };
enum { kCalcDisplayChars = 8 };

class TCalculatorCore {
  public:
    TCalculatorCore() { Clear(); }

    // Works one calculator command (3100 to 3116). Returns false for any other command and,
    // while "E" is shown, for every key but "C": those change nothing.
    bool Command(int command);

    void Clear();
    void Digit(int d);
    void Comma();
    // The operator step: o is the new operation (kCalcNone for clear and equals).
    void Operate(int o, bool equals);

    bool Error() const { return entry[0] == 'E'; }

    // The shown text, at most 8 characters; "E" is the error.
    char entry[kCalcDisplayChars + 1];
    double accumulator;
    int pendingOp;
    int operandCount; // numbers started since the last clear or result: 0, 1 or 2
    bool freshEntry;  // the next digit or comma starts a new number

  private:
    void StartNumber();
    double Value() const; // entry as a number; "E" is 0
};

// The digit of a calculator command, or −1 when it is no digit key.
int CalculatorDigit(int command);
