#pragma once
// Money, level, time and markup formats. Money texts always use "." as the separator.
#include <array>
#include <concepts>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/NumberCulture.h"
#include "core/TextUtility.h"

class StringFormater {
public:
    struct MoneyFormat {
        int pow = 0;
        std::string extraS;
    };

    static constexpr int charA = 97;
    static constexpr std::string_view importantWordKeyStart = "<f1>";
    static constexpr std::string_view importantWordKeyValueStart = "<size=16><color=#F8273B>";
    static constexpr std::string_view importantWordKeyEnd = "</f1>";
    static constexpr std::string_view importantWordKeyValueEnd = "</color></size>";
    // 0 -> "", 1 -> "k", 2 -> "m", 3 -> "b", 4 -> "t".
    static const std::map<int, std::string>& units();
    static const std::array<MoneyFormat, 13>& moneyFormats();

    // Three decimals, cut not rounded: 1234.5678 gives "1.234k", 5000000 gives "5.000m",
    // below 1 gives "0", below 1000 a whole number ("1000" for 999.5).
    static std::string GetInMoneyFormat(double value);
    // Empty text is given back; unreadable text is logged and given back.
    static std::string GetInMoneyFormat(std::string_view moneyS);
    // No decimals: 1234.5678 gives "1k", 2600000 gives "3m".
    static std::string GetInShortMoneyFormat(double value);
    static std::string GetInAmericanNumberFormat(std::string_view s);
    // The older notation: 999, "1.000k", "1.234M".
    static std::string GetInMoneyFormatOLD(double money);
    static std::string GetInLevelFormat(int level) { return TextUtility::Concat({"Level ", std::to_string(level)}); }
    static std::string GetInStationNumberFormat(int id) { return TextUtility::Concat({"Zone ", std::to_string(id)}); }
    static std::string GetInSimplePlusFormat(int value) { return TextUtility::Concat({"+", std::to_string(value)}); }
    template <typename T>
    static std::string GetInSimpleFormat(const T& value) { return Text(value); }
    // "mm:ss", "mm:ss:hh" with hundredths, or "hh:mm:ss" once there are hours (days not shown).
    static std::string GetInTimeFormat(float t, bool isNeedMilli = false);
    static std::string GetInSmallTimeFormat(float t, bool isNeedMilli = false);
    // Two decimals with the culture's separator.
    static std::string GetInRoundFormat(double value) { return NumberCulture::Fixed(value, 2); }
    template <typename A, typename B>
    static std::string GetInConsumFormat(const A& cost, const B& amount) { return TextUtility::Concat({Text(cost), "/", Text(amount)}); }
    // "<f1>" and "</f1>" become the highlight markup.
    static std::string GetInMessageWithImportantWordsFormat(std::string_view s);

private:
    template <typename T>
    static std::string Text(const T& value) {
        if constexpr (std::floating_point<T>) return NumberCulture::General(value);
        else if constexpr (std::convertible_to<const T&, std::string_view>) return std::string(std::string_view(value));
        else return fmt::format("{}", value);
    }
};
