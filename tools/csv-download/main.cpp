// csv-download: downloads the configured config tables into the assets folder.
//   csv-download --settings tables.json [--only KEY]...
//   csv-download --item KEY URL STORAGE_PATH [--item ...]
// Storage paths are relative to the assets folder (--assets, else the source tree's assets/).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CSVConfig.h"
#include "CsvDownloadProcess.h"
#include "WebGetRequest.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "СsvAssetWriter.h"

using namespace Common::MdCsvConfig;

// Gathers the tables from the settings file and --item, narrows them with --only, starts the
// downloads together and steps frames until they have reported back. Once the options are parsed,
// 2 means an unusable configuration, 1 that some table was not stored and 0 that each one was.
int main(int argc, char** argv) {
    std::string settingsPath, assets;
    std::vector<std::string> rawItems, only;
    bool verbose = false;
    CLI::App app{"Downloads config tables into the assets folder"};
    app.add_option("--settings", settingsPath, "JSON file with the tables: {\"items\": [{\"key\", \"download_url\", \"storage_path\"}]}")
        ->check(CLI::ExistingFile);
    app.add_option("--item", rawItems, "One table: KEY URL STORAGE_PATH (repeatable)")->type_size(3)->allow_extra_args(false);
    app.add_option("--only", only, "Download only the tables with these keys");
    app.add_option("--assets", assets, "The assets folder")->check(CLI::ExistingDirectory);
    app.add_flag("--verbose", verbose, "Log every download");
    CLI11_PARSE(app, argc, argv);

    engine::Debug::SetConsole(true, verbose);
    CSVConfig config;
    if (!settingsPath.empty()) {
        auto loaded = CSVConfig::LoadFile(settingsPath);
        if (!loaded) return 2;
        config = std::move(*loaded);
    }
    // The values arrive as one flat list of triples: two --item options give six strings, read at
    // i = 0 and i = 3, and are added after the tables from the settings file.
    for (std::size_t i = 0; i + 2 < rawItems.size(); i += 3) config.Items().emplace_back(rawItems[i], rawItems[i + 1], rawItems[i + 2]);
    if (!only.empty()) {
        std::vector<CSVDownloadInfo> chosen;
        for (const auto& key : only) {
            const CSVDownloadInfo* item = config.GetItem(key);
            if (!item) {
                std::fprintf(stderr, "csv-download: no table with key '%s'\n", key.c_str());
                return 2;
            }
            // Copied, because the list the pointer came from is replaced below. The tables take
            // the order of the --only options, and a key given twice is downloaded twice.
            chosen.push_back(*item);
        }
        config = CSVConfig(std::move(chosen));
    }
    if (config.Items().empty()) {
        std::fprintf(stderr, "csv-download: no tables configured (use --settings or --item)\n");
        return 2;
    }

    // Set before the downloads start, since SaveInStorage in their callbacks resolves paths
    // against this root.
    СsvAssetWriter::SetStorageRoot(assets.empty() ? engine::Resources::Root() : std::filesystem::path(assets));
    engine::Engine::Get().Reset(std::make_shared<engine::RealClock>());

    int started = 0, finished = 0, stored = 0;
    for (const auto& info : config.Items()) {
        auto process = std::make_shared<CsvDownloadProcess>(info);
        // A skipped entry is not counted as started, so the loop below does not wait for it, but
        // it still makes the exit code 1.
        if (!process->CheckSource()) continue;
        ++started;
        // The callback captures the counters by reference, which holds because main does not leave
        // the frame loop until the started downloads have finished.
        process->SetLogs(verbose).Download([&](const CSVDownloadResult& result) {
            ++finished;
            if (result.DownloadError) {
                std::fprintf(stderr, "csv-download: %s: %s\n", result.Info.Key().c_str(), result.Text.c_str());
            } else if (СsvAssetWriter::SaveInStorage(result.Info, result.Text)) {
                ++stored;
                std::printf("%s/%s\n", result.Info.StoragePath().c_str(), result.Info.Key().c_str());
            }
        });
    }
    while (finished < started) {
        engine::Engine::Get().RunFrame();
        // Sleeps up to 20 ms or until a socket has activity; skipped after the last download so
        // that the tool exits at once.
        if (finished < started) WebGetRequest::WaitForActivity(20);
    }
    return stored == static_cast<int>(config.Items().size()) ? 0 : 1;
}
