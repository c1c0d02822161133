// backend: the game's servers on this machine, for local play and tests.
//   backend --port 0 --country RU --fault geoip=delay:3000 --fault probe=500
#include <CLI/CLI.hpp>

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "Backend.h"

// Reads the options, sets up the faults, starts the server and then sleeps until SIGINT or SIGTERM
// arrives. The faults are set before the server starts, so they hold from the first request on.
// The exit code is 2 for a bad fault, 1 when the server cannot listen and 0 after a requested
// stop.
int main(int argc, char** argv) {
    backend::Backend::Options options;
    std::vector<std::string> faults;
    CLI::App app{"Local backend of the game"};
    app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "Port to listen on; 0 takes a free one and prints it")->check(CLI::Range(0, 65535))->capture_default_str();
    app.add_option("--country", options.country, "Country code the geo-IP endpoints answer")->capture_default_str();
    app.add_option("--assets", options.assets, "Folder of the game's assets (replies come from its Backend folder)")->check(CLI::ExistingDirectory);
    app.add_option("--bundles", options.bundles, "Folder of the packed bundles with manifest.json and settings.json")->check(CLI::ExistingDirectory)->capture_default_str();
    app.add_option("--values", options.values, "JSON file of the live-ops, balance and event-date values")->check(CLI::ExistingFile)->capture_default_str();
    app.add_option("--letters", options.letters, "JSON file of the letters each player's mailbox starts with (a list of letter objects)")->check(CLI::ExistingFile);
    app.add_option("--fault", faults, "ENDPOINT=FAULT (endpoints: geoip, geoip_regional, probe, liveops, balance_version, balance, event_dates, manifest, settings, bundle, identity, mail, mail_seen; or all; faults: none, delay:MS, drop, 500, truncated, malformed, huge, wrong_hash, bad_entry, hang, endless, quotes:COUNT, random:SEED; mail also: unseen, no_letters)");
    app.add_flag("--log", options.logRequests, "Print one line per request");
    CLI11_PARSE(app, argc, argv);

    backend::Backend server(options);
    for (const std::string& entry : faults) {
        // Splits at the first '=', so "geoip=delay:3000" gives the endpoint "geoip" and the fault
        // text "delay:3000". An entry without '=' becomes an empty fault and is refused below,
        // before anything is asked of the server.
        const auto eq = entry.find('=');
        auto fault = eq == std::string::npos ? std::nullopt : backend::Fault::Parse(entry.substr(eq + 1));
        if (!fault || !server.SetFault(entry.substr(0, eq), *fault)) {
            std::fprintf(stderr, "backend: bad --fault %s\n", entry.c_str());
            return 2;
        }
    }
    // The server's threads inherit the blocked signals, so only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // sigwait needs its signals blocked beforehand. One that arrives while the server is still
    // starting stays pending and ends the wait below at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    if (!server.Start()) {
        std::fprintf(stderr, "backend: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }
    std::printf("port=%d\nlistening on %s\n", server.Port(), server.Url().c_str());
    // Output to a pipe is buffered in full, so without the flush a program that started this one
    // to learn the port would wait for it in vain.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
    return 0;
}
