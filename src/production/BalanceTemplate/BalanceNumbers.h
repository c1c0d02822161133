#pragma once
// Numbers of the balance rule cells, read the culture-neutral way: blanks around, a leading
// sign, a decimal point, an exponent; a decimal comma is accepted for reals. An empty or
// unreadable text gives the default.
#include <string_view>

namespace CoreGameplay::BalanceTemplate {

class BalanceNumbers {
public:
    // Whole numbers only ("4.0" and "1e3" are whole; "4.5" is not).
    static int Int(std::string_view text, int defaultValue);
    static double Double(std::string_view text, double defaultValue);
};

}  // namespace CoreGameplay::BalanceTemplate
