#pragma once
// Typed reads of cell texts. Whatever cannot be read gives the caller's default, without a
// log: configs are read cell by cell and one bad cell must not stop a table.
#include <gmpxx.h>

#include <chrono>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "data/Cell.h"
#include "data/SupportedTypes.h"

namespace CSVParser {

class ScriptedCell;

template <typename T>
using WeightList = std::vector<std::pair<T, float>>;

// Enumerations are read by member name (exact, case-sensitive). An enumeration that tables
// name registers its members by specialising this with a `static constexpr` array `items`
// of {name, value} pairs.
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::items; };

class ParseValue {
public:
    // Integers in the full number style: blanks, a sign before or after, parentheses, group
    // separators, an exponent, a decimal point followed only by zeros ("1e3", "(5)", "4.0").
    // (Int and Double hand the text on in registers: a cell passed out of line goes through
    // memory, and reading it back costs the hot number columns of the tables dearly.)
    static int Int(Cell str, int defaultValue) {
        if (!str) return defaultValue;
        if (const int digit = LoneDigit(*str); digit >= 0) return digit;
        return IntText(*str, defaultValue);
    }
    // The floating-point style first, then the full style with "," read as the decimal point
    // ("0,5" is 0.5); a text with both a group separator and a decimal point is unreadable.
    static float Float(Cell str, float defaultValue);
    static double Double(Cell str, double defaultValue) {
        if (!str) return defaultValue;
        if (const int digit = LoneDigit(*str); digit >= 0) return digit;
        return DoubleText(*str, defaultValue);
    }
    // The value of a text of one digit ("1", "2" fill whole columns of the tables, and are
    // read where they are asked for), or -1.
    static int LoneDigit(std::string_view str) {
        if (str.size() != 1) return -1;
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(str[0])) - unsigned{'0'};
        return digit < 10 ? static_cast<int>(digit) : -1;
    }
    // "TRUE" in any letter case or "1" is true; every other non-empty text is false.
    static bool Bool(Cell str, bool defaultValue);
    // The text itself; an absent cell gives the empty text.
    static std::string String(Cell str) { return str ? std::string(*str) : std::string(); }
    // Digits followed by d, h, m or s, summed: "1d12h", "90m". Digits after the last unit are
    // ignored; any other character, a unit without digits or a number past the 32-bit range
    // gives the default.
    static Duration Time(Cell str, Duration defaultValue = Duration::zero());
    static mpz_class BigInt(Cell str) { return Utility::Datas::BigIntegerWrapper::Parse(str.value_or("")).Value(); }
    // Throws CSVException for a malformed cell.
    static CSVParser::ScriptedCell ScriptedCell(Cell str);

    // "[a,b,c]": brackets at both ends removed, split at every ",", empty pieces kept. An
    // empty text gives an empty list, "[]" one element.
    template <typename T, typename Item>
    static std::vector<T> GenericList(Cell str, Item&& item) {
        std::vector<T> out;
        ForEachPiece(str, [&](std::string_view piece) { out.push_back(item(piece)); });
        return out;
    }
    // "[a:0.5,b:2,c]": each piece's value before its first ":", the weight after it (0 when
    // missing or unreadable). A ":" inside braces belongs to a scripted cell, not a weight.
    template <typename T, typename Item>
    static WeightList<T> GenericWeightList(Cell str, Item&& item) {
        WeightList<T> out;
        ForEachPiece(str, [&](std::string_view piece) {
            auto [value, weight] = SplitWeight(piece);
            out.emplace_back(item(value), weight);
        });
        return out;
    }

    static std::vector<int> IntList(Cell str, int defaultValue = 0);
    static std::vector<float> FloatList(Cell str, float defaultValue = 0);
    static std::vector<double> DoubleList(Cell str, double defaultValue = 0);
    static std::vector<bool> BoolList(Cell str, bool defaultValue = false);
    static std::vector<std::string> StringList(Cell str);
    static std::vector<Duration> TimeList(Cell str);
    static std::vector<CSVParser::ScriptedCell> ScriptedCellList(Cell str);
    static WeightList<int> IntWeightList(Cell str, int defaultValue = 0);
    static WeightList<float> FloatWeightList(Cell str, float defaultValue = 0);
    static WeightList<double> DoubleWeightList(Cell str, double defaultValue = 0);
    static WeightList<bool> BoolWeightList(Cell str, bool defaultValue = false);
    static WeightList<std::string> StringWeightList(Cell str);
    static WeightList<Duration> TimeWeightList(Cell str, Duration defaultValue = Duration::zero());
    static WeightList<CSVParser::ScriptedCell> ScriptedCellWeightList(Cell str);

    // The member of that name, or the default (also for an absent cell).
    template <NamedEnum E>
    static E Enum(Cell str, E defaultValue) {
        if (!str) return defaultValue;
        for (const auto& [name, value] : EnumNames<E>::items)
            if (name == *str) return value;
        return defaultValue;
    }

    // The reader for T: the value types of SupportedTypes and named enumerations. List types
    // use the element type's zero as element default.
    template <typename T>
    static T Auto(Cell str, const T& defaultValue = T{}) {
        if constexpr (NamedEnum<T>) return Enum(str, defaultValue);
        else {
            static_assert(SupportedTypes::IsTypeSupported<T>(), "not a type the table reader knows");
            constexpr CSVType type = SupportedTypes::GetCSVType<T>();
            if constexpr (type == CSVType::Int) return Int(str, defaultValue);
            else if constexpr (type == CSVType::Float) return Float(str, defaultValue);
            else if constexpr (type == CSVType::Double) return Double(str, defaultValue);
            else if constexpr (type == CSVType::Bool) return Bool(str, defaultValue);
            else if constexpr (type == CSVType::String) return String(str);
            else if constexpr (type == CSVType::Time) return Time(str, defaultValue);
            else if constexpr (type == CSVType::ScriptedCell) return ScriptedCell(str);
            else if constexpr (type == CSVType::IntList) return IntList(str);
            else if constexpr (type == CSVType::FloatList) return FloatList(str);
            else if constexpr (type == CSVType::DoubleList) return DoubleList(str);
            else if constexpr (type == CSVType::BoolList) return BoolList(str);
            else if constexpr (type == CSVType::StringList) return StringList(str);
            else if constexpr (type == CSVType::TimeList) return TimeList(str);
            else if constexpr (type == CSVType::ScriptedCellList) return ScriptedCellList(str);
            else if constexpr (type == CSVType::IntWeightList) return IntWeightList(str);
            else if constexpr (type == CSVType::FloatWeightList) return FloatWeightList(str);
            else if constexpr (type == CSVType::DoubleWeightList) return DoubleWeightList(str);
            else if constexpr (type == CSVType::BoolWeightList) return BoolWeightList(str);
            else if constexpr (type == CSVType::StringWeightList) return StringWeightList(str);
            else if constexpr (type == CSVType::TimeWeightList) return TimeWeightList(str);
            else if constexpr (type == CSVType::ScriptedCellWeightList) return ScriptedCellWeightList(str);
            else if constexpr (type == CSVType::BigInteger) {
                if constexpr (std::same_as<T, mpz_class>) return BigInt(str);
                else return T(BigInt(str));
            }
        }
    }

private:
    static int IntText(std::string_view str, int defaultValue);
    static double DoubleText(std::string_view str, double defaultValue);
    static void ForEachPiece(Cell str, const std::function<void(std::string_view)>& piece);
    static std::pair<std::string_view, float> SplitWeight(std::string_view piece);
};

}  // namespace CSVParser
