/*
 * Decides whether a JSON value kept as it was sent names exactly one whole number, and prints such
 * values for logs. Int builds on WholeNumber and parses its decimal text again, so a wrong kind
 * and a wrong size are refused in separate steps, each with its own reason. The reason is written
 * only on failure.
 */
#include "services/Server/WireJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Server::Wire {

std::optional<std::string> Raw::WholeNumber(std::string& why) const {
    switch (value.type()) {
        case nlohmann::json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
        case nlohmann::json::value_t::number_float: {
            const double number = value.get<double>();
            // Past 2^53 a float stands for many whole numbers at once; which one was meant is unknown.
            constexpr double exact = 9007199254740992.0;
            // The cast at the end is reached only by a finite whole number of at most 2^53 either
            // way, which a 64-bit integer holds: 1e3 gives "1000", 2.5 is refused.
            if (!std::isfinite(number)) why = "is not a finite number";
            else if (number != std::trunc(number)) why = "is not a whole number";
            else if (std::fabs(number) > exact) why = "is too large to be read exactly";
            else return std::to_string(static_cast<std::int64_t>(number));
            return std::nullopt;
        }
        case nlohmann::json::value_t::string: why = "is text, not a number"; break;
        case nlohmann::json::value_t::boolean: why = "is true or false, not a number"; break;
        case nlohmann::json::value_t::null: why = "is missing"; break;
        case nlohmann::json::value_t::array: why = "is a list, not a number"; break;
        default: why = "is not a number"; break;
    }
    return std::nullopt;
}

std::optional<int> Raw::Int(std::string& why) const {
    auto text = WholeNumber(why);
    if (!text) return std::nullopt;
    int number = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    // 3000000000 passes WholeNumber but is out of range for from_chars, so it is refused here and
    // not wrapped.
    if (error != std::errc() || end != text->data() + text->size()) {
        why = "does not fit in 32 bits";
        return std::nullopt;
    }
    return number;
}

std::string Raw::Shown() const {
    constexpr std::size_t longest = 48;
    // The replace handler substitutes invalid UTF-8, where the default one would throw while a log
    // line is being made.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > longest) text = text.substr(0, longest) + "...";
    return text;
}

}  // namespace Server::Wire
