#pragma once
// The options of `mine` and their checks.
#include <optional>
#include <ostream>
#include <string>

namespace game {

struct Options {
    bool headless = false;
    double seconds = 10;
    double speed = 0;
    // Simulated seconds per headless frame.
    double step = 1.0 / 60.0;
    double clockOffset = 0;
    std::string dataDir;
    std::string assets;
    bool verbose = false;
    bool hasWindow = false;
    std::string screenshot;
    std::string language;
    std::string server;
    // How the sandbox store answers purchases: "grant", "fail" or "cancel"; empty: headless
    // grants, a window asks the player.
    std::string store;
};

// Fills `options` from the command line. Nothing when the game is to run; otherwise the exit
// code, after the help was written to `out` or one line saying what is wrong to `err`.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, Options& options, std::ostream& out, std::ostream& err);

}  // namespace game
