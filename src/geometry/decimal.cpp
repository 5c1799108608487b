/*
 * Converts between text and double through std::from_chars and std::to_chars, which know only the
 * full stop, so the comma is swapped on the way in and out. ParseDecimal first collects the
 * accepted characters and counts them; FormatFixed prints, then corrects separator and sign.
 */
#include "geometry/decimal.h"

#include <charconv>
#include <cmath>
#include <cstring>

void ReplaceChar(char* text, char from, char to) {
    if (!text) return;
    for (char* p = text; *p; ++p)
        if (*p == from) *p = to;
}

int ParseDecimal(const char* text, int maxLength, double& value) {
    // Set before any test, so a caller that ignores the returned length reads 0 from text such as
    // "E".
    value = 0;
    if (!text || maxLength <= 0) return 0;
    // The number is copied into a plain "digits.digits" form that std::from_chars reads the
    // same under every locale.
    std::string plain;
    int i = 0, digits = 0;
    auto more = [&] { return i < maxLength && text[i] != 0; };
    if (more() && text[i] == '-') {
        plain += '-';
        ++i;
    }
    for (; more() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
        plain += text[i];
    if (more() && (text[i] == '.' || text[i] == ',')) {
        // j looks ahead while i stays on the separator, so a refused one is not counted: "12,5x"
        // returns 4, "-," returns 0.
        int j = i + 1;
        std::string fraction;
        for (; j < maxLength && text[j] >= '0' && text[j] <= '9'; ++j)
            fraction += text[j];
        // A separator belongs to the number only next to a digit: "12," is 12, "," is nothing.
        if (digits > 0 || !fraction.empty()) {
            plain += '.';
            plain += fraction;
            digits += int(fraction.size());
            i = j;
        }
    }
    if (digits == 0) return 0;
    if (plain[0] == '-' && plain.size() > 1 && plain[1] == '.') plain.insert(1, "0");
    if (plain[0] == '.') plain.insert(0, "0");
    double v = 0;
    const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    if (res.ec == std::errc::result_out_of_range)
        v = plain[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    else if (res.ec != std::errc())
        return 0;
    value = v;
    return i;
}

std::string FormatFixed(double v, int decimals) {
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(v)) return std::isnan(v) ? "0" : (v < 0 ? "-inf" : "inf");
    // The largest double has 309 digits before the separator, which with a sign leaves room for 89
    // decimals; text that does not fit comes back empty.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string out(buf, res.ec == std::errc() ? res.ptr : buf);
    for (char& c : out)
        if (c == '.') c = ',';
    // "-0,00" is zero: a child never sees a negative zero.
    if (!out.empty() && out[0] == '-' && out.find_first_not_of("-0,") == std::string::npos)
        out.erase(0, 1);
    return out;
}
