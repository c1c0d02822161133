/*
 * Converts faults to and from the text that names them, and turns random numbers into faults.
 * Parse and ToString mirror each other, so a fault kind with a text form needs a branch in both
 * with the same spelling. Pick works apart from the text: it maps two numbers from the caller to a
 * fault and keeps no state, so equal draws give equal faults.
 */
#include "Fault.h"

#include <charconv>

namespace backend {

// Plain names must match whole and in lower case; prefixed forms carry a decimal number. A prefix
// with a bad number matches no later branch and ends as nullopt, as unknown text does.
std::optional<Fault> Fault::Parse(std::string_view text) {
    if (text == "none") return Fault{FaultMode::None, 0};
    if (text == "drop") return Fault{FaultMode::Drop, 0};
    if (text == "500") return Fault{FaultMode::ServerError, 0};
    if (text == "truncated") return Fault{FaultMode::Truncated, 0};
    if (text == "malformed") return Fault{FaultMode::Malformed, 0};
    if (text == "huge") return Fault{FaultMode::Huge, 0};
    if (text == "wrong_hash") return Fault{FaultMode::WrongHash, 0};
    if (text == "bad_entry") return Fault{FaultMode::BadEntry, 0};
    if (text == "hang") return Fault{FaultMode::Hang, 0};
    if (text == "unseen") return Fault{FaultMode::Unseen, 0};
    if (text == "no_letters") return Fault{FaultMode::NoLetters, 0};
    if (text == "endless") return Fault{FaultMode::Endless, 0};
    constexpr std::string_view quotes = "quotes:";
    if (text.substr(0, quotes.size()) == quotes) {
        std::string_view number = text.substr(quotes.size());
        std::size_t count = 0;
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), count);
        // The end check refuses trailing characters, so "quotes:12x" fails although 12 was read; a
        // number too large for the type fails through ec.
        if (ec == std::errc() && end == number.data() + number.size() && !number.empty() && count <= MaxQuotes) {
            Fault fault{FaultMode::Quotes, 0};
            fault.quotes = count;
            return fault;
        }
    }
    constexpr std::string_view delay = "delay:";
    if (text.substr(0, delay.size()) == delay) {
        std::string_view number = text.substr(delay.size());
        int ms = -1;
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), ms);
        // The number is signed, so "delay:-5" does parse and is refused by the range check. The
        // upper limit of 600000 ms is ten minutes.
        if (ec == std::errc() && end == number.data() + number.size() && ms >= 0 && ms <= 600000) return Fault{FaultMode::Delay, ms};
    }
    constexpr std::string_view random = "random:";
    if (text.substr(0, random.size()) == random) {
        std::string_view number = text.substr(random.size());
        unsigned seed = 0;
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), seed);
        if (ec == std::errc() && end == number.data() + number.size() && !number.empty()) return Fault{FaultMode::Random, 0, seed};
    }
    return std::nullopt;
}

std::string Fault::ToString() const {
    switch (mode) {
        case FaultMode::None: return "none";
        case FaultMode::Delay: return "delay:" + std::to_string(delayMs);
        case FaultMode::Drop: return "drop";
        case FaultMode::ServerError: return "500";
        case FaultMode::Truncated: return "truncated";
        case FaultMode::Malformed: return "malformed";
        case FaultMode::Huge: return "huge";
        case FaultMode::WrongHash: return "wrong_hash";
        case FaultMode::BadEntry: return "bad_entry";
        case FaultMode::Hang: return "hang";
        case FaultMode::Random: return "random:" + std::to_string(seed);
        case FaultMode::Unseen: return "unseen";
        case FaultMode::NoLetters: return "no_letters";
        case FaultMode::Endless: return "endless";
        case FaultMode::Quotes: return "quotes:" + std::to_string(quotes);
    }
    // Reached only if mode holds a value outside the cases above.
    return "none";
}

// The thresholds are cumulative percentages: 50 in 100 draws give no fault, the next 8 a drop, and
// so on. A draw of 291 becomes 91 and gives BadEntry.
Fault Fault::Pick(unsigned draw, unsigned delayDraw) {
    draw %= 100;
    if (draw < 50) return {};
    if (draw < 58) return {FaultMode::Drop, 0};
    if (draw < 66) return {FaultMode::ServerError, 0};
    if (draw < 73) return {FaultMode::Truncated, 0};
    if (draw < 80) return {FaultMode::Malformed, 0};
    if (draw < 87) return {FaultMode::WrongHash, 0};
    if (draw < 92) return {FaultMode::BadEntry, 0};
    // The last 8 in 100 give a delay of 20 to 199 ms; a delayDraw of 500 gives 20 + 140 = 160.
    return {FaultMode::Delay, static_cast<int>(20 + delayDraw % 180)};
}

}  // namespace backend
