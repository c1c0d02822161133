#pragma once
// Reads numbers written the culture-neutral way ("." decimal point, "," group separator) in
// the number styles that tables, saves and server replies use, without going through a locale.
#include <string>
#include <string_view>

// digits * 10^exponent; the digits carry no leading or trailing zeros (none at all for 0).
struct NumberText {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

class NumberParser {
public:
    enum Style : unsigned {
        LeadingWhite = 1,
        TrailingWhite = 2,
        LeadingSign = 4,
        TrailingSign = 8,
        Parentheses = 16,
        DecimalPoint = 32,
        Thousands = 64,
        Exponent = 128,
        Currency = 256,
    };
    // Blanks, a sign before or after, parentheses, group separators, a decimal point, an
    // exponent and the neutral currency sign.
    static constexpr unsigned Any = 511;
    // Blanks, a leading sign, a decimal point and an exponent.
    static constexpr unsigned Float = LeadingWhite | TrailingWhite | LeadingSign | DecimalPoint | Exponent;
    static constexpr unsigned FloatWithThousands = Float | Thousands;
    // Blanks and a leading sign.
    static constexpr unsigned Integer = LeadingWhite | TrailingWhite | LeadingSign;
    // Longer digit strings are refused: no sound amount or setting has that many.
    static constexpr std::size_t m_MaxDigits = 20000;

    static bool Read(std::string_view text, unsigned style, NumberText& out);
    // No fraction left once the exponent is applied.
    static bool IsIntegral(const NumberText& number) { return number.digits.empty() || number.exponent >= 0; }
    // Out of range gives an infinity, as the standard readers do.
    static bool ToDouble(const NumberText& number, double& out);
    static bool ToFloat(const NumberText& number, float& out);
    // Only integral numbers within the range of int.
    static bool ToInt32(const NumberText& number, int& out);
};
