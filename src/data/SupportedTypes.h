/*
 * Maps C++ types to the codes of the table reader, entirely at compile time. TryGetCSVType does
 * the mapping, GetCSVType turns a missing code into a compile error, and IsTypeSupported also
 * admits enumerations, which have no code. Templates such as TableRow::GetValue use that last test
 * as their constraint.
 */
#pragma once
// The value types the table reader knows, and their codes.
#include <gmpxx.h>

#include <chrono>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/BigIntegerWrapper.h"

namespace CSVParser {

// A declaration is enough here, since the type is only named in comparisons and never created or
// measured.
class ScriptedCell;
// Durations of the tables are whole seconds ("1d12h", "90m").
using Duration = std::chrono::seconds;

namespace Internal {
// Codes 0 to 20 form three runs of seven in the same order: single values, lists, weight lists. A
// list is its single type plus 7 and a weight list plus 14, so Time 5 gives TimeList 12 and
// TimeWeightList 19. BigInteger stands outside this pattern and has no list forms. Keep the order
// when adding codes.
enum class CSVType {
    Int = 0,
    Float = 1,
    Double = 2,
    Bool = 3,
    String = 4,
    Time = 5,
    ScriptedCell = 6,
    IntList = 7,
    FloatList = 8,
    DoubleList = 9,
    BoolList = 10,
    StringList = 11,
    TimeList = 12,
    ScriptedCellList = 13,
    IntWeightList = 14,
    FloatWeightList = 15,
    DoubleWeightList = 16,
    BoolWeightList = 17,
    StringWeightList = 18,
    TimeWeightList = 19,
    ScriptedCellWeightList = 20,
    BigInteger = 21,
};
}  // namespace Internal
using Internal::CSVType;

class SupportedTypes {
    // A weight list is a vector of values, each paired with its float weight.
    template <typename T>
    using W = std::vector<std::pair<T, float>>;

public:
    // Types must match exactly, with no conversions: long, unsigned or const int give nullopt
    // although int has a code. Both big integer types share one code, so the code alone does not
    // tell which of them was asked for.
    template <typename T>
    static constexpr std::optional<CSVType> TryGetCSVType() {
        using std::is_same_v;
        if constexpr (is_same_v<T, int>) return CSVType::Int;
        else if constexpr (is_same_v<T, float>) return CSVType::Float;
        else if constexpr (is_same_v<T, double>) return CSVType::Double;
        else if constexpr (is_same_v<T, bool>) return CSVType::Bool;
        else if constexpr (is_same_v<T, std::string>) return CSVType::String;
        else if constexpr (is_same_v<T, Duration>) return CSVType::Time;
        else if constexpr (is_same_v<T, ScriptedCell>) return CSVType::ScriptedCell;
        else if constexpr (is_same_v<T, std::vector<int>>) return CSVType::IntList;
        else if constexpr (is_same_v<T, std::vector<float>>) return CSVType::FloatList;
        else if constexpr (is_same_v<T, std::vector<double>>) return CSVType::DoubleList;
        else if constexpr (is_same_v<T, std::vector<bool>>) return CSVType::BoolList;
        else if constexpr (is_same_v<T, std::vector<std::string>>) return CSVType::StringList;
        else if constexpr (is_same_v<T, std::vector<Duration>>) return CSVType::TimeList;
        else if constexpr (is_same_v<T, std::vector<ScriptedCell>>) return CSVType::ScriptedCellList;
        else if constexpr (is_same_v<T, W<int>>) return CSVType::IntWeightList;
        else if constexpr (is_same_v<T, W<float>>) return CSVType::FloatWeightList;
        else if constexpr (is_same_v<T, W<double>>) return CSVType::DoubleWeightList;
        else if constexpr (is_same_v<T, W<bool>>) return CSVType::BoolWeightList;
        else if constexpr (is_same_v<T, W<std::string>>) return CSVType::StringWeightList;
        else if constexpr (is_same_v<T, W<Duration>>) return CSVType::TimeWeightList;
        else if constexpr (is_same_v<T, W<ScriptedCell>>) return CSVType::ScriptedCellWeightList;
        else if constexpr (is_same_v<T, mpz_class> || is_same_v<T, Utility::Datas::BigIntegerWrapper>) return CSVType::BigInteger;
        else return std::nullopt;
    }
    // An enumeration passes IsTypeSupported but fails to compile here, so generic code has to
    // branch off enumerations before asking for a code.
    template <typename T>
    static constexpr CSVType GetCSVType() {
        static_assert(TryGetCSVType<T>().has_value(), "not a type the table reader knows");
        return *TryGetCSVType<T>();
    }
    // Every mapped type and every enumeration (read by member name).
    template <typename T>
    static constexpr bool IsTypeSupported() {
        return std::is_enum_v<T> || TryGetCSVType<T>().has_value();
    }
};

}  // namespace CSVParser
