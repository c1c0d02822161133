/*
 * Turns amounts and durations into display text. GetInMoneyFormat and GetInShortMoneyFormat take a
 * power of 1000 from MoneyKey and its letters from MoneySuffix, then pass through
 * GetInAmericanNumberFormat, because the number text may carry the culture's decimal comma.
 * GetInMoneyFormatOLD works on the digit string instead and has its own table, moneyFormats. The
 * text overload of GetInMoneyFormat parses its input and hands the number to the numeric one.
 */
#include "core/StringFormater.h"

#include <charconv>
#include <cmath>

#include "core/TextLib.h"
#include "core/TextUtility.h"
#include "platform/engine/Log.h"

namespace {

// The power of 1000 below the value; checked against the powers themselves so that a value
// just under a power never lands on the bigger suffix.
int MoneyKey(double value) {
    // The negated comparison also catches NaN, which compares false with everything, and gives it
    // key 0 like any value below 1000.
    if (!(value >= 1000) || !std::isfinite(value)) return 0;
    int key = static_cast<int>(std::log(value) / std::log(1000.0));
    while (key > 0 && std::pow(1000.0, key) > value) --key;
    while (std::pow(1000.0, key + 1) <= value) ++key;
    return key;
}

std::string MoneySuffix(int key) {
    const auto& units = StringFormater::units();
    // The keys of units() run from 0 to 4 without a gap, so its size serves as the bound for at().
    if (key < static_cast<int>(units.size())) return units.at(key);
    // Letter pairs begin at key 5: 10^15 gives "aa", key 30 gives "az" and key 31 gives "ba".
    return std::string{static_cast<char>(StringFormater::charA + (key - 5) / 26), static_cast<char>(StringFormater::charA + (key - 5) % 26)};
}

// The sign is split off before the digits are counted, so -5 gives "-05".
std::string Pad2(int v) {
    std::string out = v < 0 ? "-" : "";
    const std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) out.push_back('0');
    out.append(digits);
    return out;
}

}  // namespace

const std::map<int, std::string>& StringFormater::units() {
    static const std::map<int, std::string> table = {{0, ""}, {1, "k"}, {2, "m"}, {3, "b"}, {4, "t"}};
    return table;
}

const std::array<StringFormater::MoneyFormat, 13>& StringFormater::moneyFormats() {
    static const std::array<MoneyFormat, 13> table = {{{0, ""},
                                                       {3, "k"},
                                                       {6, "M"},
                                                       {9, "B"},
                                                       {12, "T"},
                                                       {15, "aa"},
                                                       {18, "bb"},
                                                       {21, "cc"},
                                                       {24, "e24"},
                                                       {27, "e27"},
                                                       {30, "e30"},
                                                       {33, "e33"},
                                                       {36, "e36"}}};
    return table;
}

std::string StringFormater::GetInMoneyFormat(double value) {
    if (!(value >= 1) || !std::isfinite(value)) return "0";
    const int key = MoneyKey(value);
    const double step = std::pow(1000.0, key);
    double n = value / step;
    std::string text;
    if (value < 1000) {
        // In the default rounding mode halves go to the even neighbour: 2.5 gives "2" and 3.5
        // gives "4".
        text = NumberCulture::General(std::nearbyint(n));
    } else {
        // Cut, not rounded; the nudge keeps 1.001 from becoming 1.000 through binary error.
        n = std::floor(n * 1000.0 * (1.0 + 1e-12)) / 1000.0;
        text = NumberCulture::Fixed(n, 3);
    }
    text.append(MoneySuffix(key));
    return GetInAmericanNumberFormat(text);
}

std::string StringFormater::GetInMoneyFormat(std::string_view moneyS) {
    if (moneyS.empty()) return std::string(moneyS);
    std::string clean;
    for (char c : moneyS)
        if (c != ',' && c != ' ' && c != '\t') clean.push_back(c);
    // from_chars does not accept a leading plus, so it is stepped over: "+1,234" is read as 1234
    // and gives "1.234k".
    const char* first = clean.data() + (!clean.empty() && clean[0] == '+' ? 1 : 0);
    const char* last = clean.data() + clean.size();
    double value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole text must be consumed, so "12abc" is refused instead of being read as 12; a lone
    // "+" is refused too.
    if (first == last || ec != std::errc() || ptr != last) {
        engine::Debug::LogError(TextUtility::Concat({"StringFormater >>> not a number: \"", moneyS, "\""}));
        return std::string(moneyS);
    }
    return GetInMoneyFormat(value);
}

std::string StringFormater::GetInShortMoneyFormat(double value) {
    if (!std::isfinite(value)) return "0";
    const int key = MoneyKey(value);
    // The key is fixed before rounding, so 999600 keeps key 1 and gives "1000k".
    const double n = std::nearbyint(value / std::pow(1000.0, key));
    std::string text = NumberCulture::General(n);
    text.append(MoneySuffix(key));
    return GetInAmericanNumberFormat(text);
}

std::string StringFormater::GetInAmericanNumberFormat(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == ',') c = '.';
    return out;
}

std::string StringFormater::GetInMoneyFormatOLD(double money) {
    if (!std::isfinite(money)) return "0";
    const double rounded = std::nearbyint(money);
    // All the digits, also past 10^15 where the general format would switch to an exponent.
    std::string digits = fmt::format("{:.0f}", std::fabs(rounded));
    // The sign comes from the rounded value, so -0.3 gives "0" without a minus.
    const std::string sign = rounded < 0 ? "-" : "";
    const auto& formats = moneyFormats();
    const MoneyFormat* entry = &formats[0];
    // The last entry whose power is below the digit count wins, so the table must stay in
    // ascending order. Seven digits pick the entry with power 6, "M".
    for (const auto& f : formats)
        if (f.pow < static_cast<int>(digits.size())) entry = &f;
    // Keeps the whole part and, above three digits, three decimals: 1234567 keeps 7 - 6 + 3 = 4
    // digits, "1234", which is then split into "1.234M".
    std::size_t keep = digits.size() - static_cast<std::size_t>(entry->pow) + (digits.size() > 3 ? 3 : 0);
    const std::string_view kept = std::string_view(digits).substr(0, keep);
    if (kept.size() <= 3) return TextUtility::Concat({sign, kept, entry->extraS});
    return TextUtility::Concat({sign, kept.substr(0, kept.size() - 3), ".", kept.substr(kept.size() - 3), entry->extraS});
}

std::string StringFormater::GetInTimeFormat(float t, bool isNeedMilli) {
    TimeParts p = TimeParts::FromSeconds(t);
    if (p.hours == 0) {
        // Milliseconds are cut to hundredths: 65.25 s has 250 ms left over and gives "01:05:25".
        if (isNeedMilli) return TextUtility::Concat({Pad2(p.minutes), ":", Pad2(p.seconds), ":", Pad2(p.milliseconds / 10)});
        return TextUtility::Concat({Pad2(p.minutes), ":", Pad2(p.seconds)});
    }
    return TextUtility::Concat({Pad2(p.hours), ":", Pad2(p.minutes), ":", Pad2(p.seconds)});
}

std::string StringFormater::GetInSmallTimeFormat(float t, bool isNeedMilli) { return TextLib::ToShortTime(t, isNeedMilli); }

std::string StringFormater::GetInMessageWithImportantWordsFormat(std::string_view s) {
    // Opening and closing tags are replaced independently, with no check that they pair up.
    std::string out = TextUtility::Replace(s, importantWordKeyStart, importantWordKeyValueStart);
    return TextUtility::Replace(out, importantWordKeyEnd, importantWordKeyValueEnd);
}
