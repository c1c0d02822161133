/*
 * Parses the texts of one description into counts, reals, amounts, islands and names, and logs an
 * error for a text that does not fit. Most reads then return nothing, which tells the configurator
 * to stop building; CountOr returns its fallback instead. The reader holds only a reference to the
 * description, which must outlive it.
 */
#include "world/Rewards/RewardConfigReader.h"

#include <cmath>

#include "core/NumberParser.h"
#include "platform/engine/Log.h"

using Utility::Datas::BigIntegerWrapper;

namespace {
// The quotes keep an empty text or stray spaces visible in the log.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

void RewardConfigReader::Refuse(std::string_view why) const {
    engine::Debug::LogError("Rewards >> " + m_Config.Describe() + ": " + std::string(why) + ", nothing is granted");
}

namespace {
// Why `text` is no count from 0 to the int range; nothing when it is one (then in `value`).
std::optional<std::string> CountProblem(const std::string& text, int& value) {
    NumberText number;
    // The Float style lets fractions through Read, so IsIntegral has to turn away a text such as
    // 2.5.
    if (text.empty() || !NumberParser::Read(text, NumberParser::Float, number) || !NumberParser::IsIntegral(number))
        return Quoted(text) + " is not a whole number";
    // A minus sign alone does not refuse: a number with no digits kept goes on to the range check.
    if (number.negative && !number.digits.empty()) return Quoted(text) + " is negative";
    // Sign and fraction are ruled out by now, so a failed conversion means a value above
    // 2147483647, such as 3000000000.
    if (!NumberParser::ToInt32(number, value)) return Quoted(text) + " is too large";
    return std::nullopt;
}
}  // namespace

std::optional<int> RewardConfigReader::Count(std::string_view what, const std::string& text) const {
    int value = 0;
    if (auto problem = CountProblem(text, value)) {
        Refuse(std::string(what) + " " + *problem);
        return std::nullopt;
    }
    return value;
}

int RewardConfigReader::CountOr(std::string_view what, const std::string& text, int fallback) const {
    int value = 0;
    if (auto problem = CountProblem(text, value)) {
        // Refuse is not used here because its text says nothing is granted, while this reward goes
        // on with the fallback.
        engine::Debug::LogError("Rewards >> " + m_Config.Describe() + ": " + std::string(what) + " " + *problem + ", read as " + std::to_string(fallback));
        return fallback;
    }
    return value;
}

std::optional<double> RewardConfigReader::Real(std::string_view what, const std::string& text) const {
    NumberText number;
    double value = 0;
    // The isfinite test stops an infinite value, which the sign test below would let through.
    if (text.empty() || !NumberParser::Read(text, NumberParser::Float, number) || !NumberParser::ToDouble(number, value) ||
        !std::isfinite(value)) {
        Refuse(std::string(what) + " " + Quoted(text) + " is not a number");
        return std::nullopt;
    }
    // Negative zero is not below zero, so it passes.
    if (value < 0) {
        Refuse(std::string(what) + " " + Quoted(text) + " is negative");
        return std::nullopt;
    }
    return value;
}

std::optional<BigIntegerWrapper> RewardConfigReader::Amount(std::string_view what, const std::string& text) const {
    NumberText number;
    if (text.empty() || !NumberParser::Read(text, NumberParser::Float, number)) {
        Refuse(std::string(what) + " " + Quoted(text) + " is not a number");
        return std::nullopt;
    }
    if (number.negative && !number.digits.empty()) {
        Refuse(std::string(what) + " " + Quoted(text) + " is negative");
        return std::nullopt;
    }
    // Parses the original text again; the number read above served only for the checks, so neither
    // the int range nor a double's precision limits the amount here.
    return BigIntegerWrapper::Parse(text);
}

std::optional<Island> RewardConfigReader::IslandName(std::string_view what, const std::string& text, Island emptyIsland) const {
    // Empty is a valid answer here, unlike in Name; only a non-empty text that names no island is
    // refused.
    if (text.empty()) return emptyIsland;
    if (auto island = ParseIsland(text)) return island;
    Refuse(std::string(what) + " " + Quoted(text) + " is not an island");
    return std::nullopt;
}

std::optional<std::string> RewardConfigReader::Name(std::string_view what, const std::string& text) const {
    if (!text.empty()) return text;
    Refuse(std::string(what) + " is empty");
    return std::nullopt;
}
