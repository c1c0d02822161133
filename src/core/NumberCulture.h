#pragma once
// How numbers are written for the player: the device culture's decimal separator, and the
// general and fixed-point forms that text formats use.
#include <string>

class NumberCulture {
public:
    // '.' until the platform reports the device's culture.
    static char DecimalSeparator() { return m_DecimalSeparator; }
    static void SetDecimalSeparator(char separator) { m_DecimalSeparator = separator; }

    // The shortest text that reads back as the same number: 0.123, 1000, 1.5E+20, 1E-05.
    static std::string General(double value);
    static std::string General(float value);
    // Exactly `decimals` digits after the separator: 1.50, 0.000.
    static std::string Fixed(double value, int decimals);

private:
    static inline char m_DecimalSeparator = '.';
};
