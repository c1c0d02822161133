/*
 * Parsing runs in two passes. CLI11 first fills the flags and strings of Options directly and runs
 * their checks, while each numeric option is held back as raw text. A second loop then converts
 * the numbers that were given, tests them against a shared table of limits and stores them through
 * member pointers. Options that were not given keep the values the caller passed in; after a
 * refusal some fields may already have been overwritten.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <vector>

#include "content/settings/ServerSettings.h"
#include "platform/services/Desktop/SandboxStore.h"
#include "platform/services/LanguageInfo.h"

namespace game {

namespace {

// Help returns 0, so a caller has to test whether the optional holds a value, not whether the code
// is nonzero.
constexpr int kBadOption = 2;

// A number an option takes, with the range that makes sense for it. Numbers are read here
// rather than by the option parser, so that "nan", "inf" and out-of-range values are refused
// with a message that says what the option accepts.
struct NumericOption {
    const char* name;
    const char* help;
    double Options::*target;
    double least;
    double most;
    // False shuts out the lower limit itself: --speed 0 is refused, although 0 is the field's
    // default and leaves a headless run unpaced. The upper limit is always allowed.
    bool leastIncluded;
    // Completes the refusal message and is not derived from the limits, so change it together with
    // them.
    const char* accepts;
};

const std::vector<NumericOption>& NumericOptions() {
    static const std::vector<NumericOption> table{
        {"--seconds", "Simulated seconds to run headless, 0: up to the first frame of the game (in a window: before the screenshot)",
         &Options::seconds, 0, 1e7, true, "a number of seconds from 0 to 10000000"},
        {"--speed", "Simulated seconds per real second (headless)", &Options::speed, 0, 1e6, false,
         "a number above 0, at most 1000000"},
        {"--step", "Headless: simulated seconds per frame (default 1/60)", &Options::step, 0, 3600, false,
         "a number of seconds above 0, at most 3600"},
        {"--clock-offset", "Start the clock this many seconds from now (negative: back)", &Options::clockOffset, -3.15e9, 3.15e9,
         true, "a number of seconds from -3150000000 to 3150000000"},
    };
    return table;
}

std::optional<double> ReadNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, result] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "1e3" gives 1000, but "12s" stops at the "s" and is
    // refused, as is empty text. from_chars accepts "nan" and "inf", hence the finite test.
    if (result != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options, std::ostream& out, std::ostream& err) {
    CLI::App app{"Idle Mine"};
    app.add_flag("--headless", options.headless, "Run without a window on the manual clock");
    // Sized up front because the parser keeps references to the elements; growing the vector later
    // would leave them dangling. Element i belongs to table row i.
    std::vector<std::string> numbers(NumericOptions().size());
    for (std::size_t i = 0; i < NumericOptions().size(); ++i) {
        const NumericOption& rule = NumericOptions()[i];
        app.add_option(rule.name, numbers[i], rule.help)->type_name("NUMBER");
    }
    app.add_option("--data-dir", options.dataDir, "Folder for saves, preferences and logs");
    app.add_option("--assets", options.assets, "Folder of the built-in resources")->check(CLI::ExistingDirectory);
    app.add_flag("--verbose", options.verbose, "Echo the engine log to standard error");
    app.add_flag("--has-window", options.hasWindow, "Exit 0 when this build can open a window");
    app.add_option("--screenshot", options.screenshot, "In a window: save a PNG after --seconds, once the game has started, and exit");
    // A check returns an empty string to accept the value, otherwise the error text.
    app.add_option("--language", options.language, "Preferred language (en, de, pt_BR...); else the locale's")
        ->check([](const std::string& code) { return services::LanguageInfo::Normalize(code).empty() ? "not a language code: " + code : ""; });
    app.add_option("--server", options.server, "Backend for every server (geo-IP, bundles, live-ops, game); else servers.json or offline")
        ->check([](const std::string& url) { return Content::Settings::ServerSettings::IsAddress(url) ? "" : "not an http or https address: " + url; });
    app.add_option("--store", options.store, "How the sandbox store answers purchases: grant, fail or cancel (default: headless grants, a window asks)")
        ->check([](const std::string& answer) {
            return services::SandboxStore::ParseAnswer(answer) ? "" : "--store accepts grant, fail or cancel, not '" + answer + "'";
        });
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // The help exception derives from ParseError, so its handler must come first.
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "mine: " << e.what() << '\n';
        return kBadOption;
    }
    for (std::size_t i = 0; i < NumericOptions().size(); ++i) {
        const NumericOption& rule = NumericOptions()[i];
        // The text of an option not given is empty and would be refused as a number.
        if (app.count(rule.name) == 0) continue;
        const std::optional<double> value = ReadNumber(numbers[i]);
        // For --step 0 the test is 0 > 0, so it fails; for --seconds 0 it is 0 >= 0 and passes.
        const bool inRange = value && *value <= rule.most && (rule.leastIncluded ? *value >= rule.least : *value > rule.least);
        if (!inRange) {
            err << fmt::format("mine: {} accepts {}, not '{}'\n", rule.name, rule.accepts, numbers[i]);
            return kBadOption;
        }
        options.*rule.target = *value;
    }
    return std::nullopt;
}

}  // namespace game
