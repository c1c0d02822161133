// mine: starts the "Start" scene and runs the frame loop, in a window or headless on the
// manual clock.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "HeadlessCollectMoneyWindow.h"
#include "Scenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/services/LanguageInfo.h"
#include "production/Locations.h"
#include "production/ProductionMaster.h"
#include "production/Registered.h"
#include "ui/Hud/GUIController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"
#ifdef GAME_HAS_FRONTEND
#include "platform/render/FrontEnd.h"
#endif

namespace {

struct Options {
    bool headless = false;
    double seconds = 10;
    double speed = 0;
    double clockOffset = 0;
    std::string dataDir;
    std::string assets;
    bool verbose = false;
    bool hasWindow = false;
    std::string screenshot;
    std::string language;
};

const char* OutcomeName(LocationsController::OfflineIncome::Outcome outcome) {
    using Outcome = LocationsController::OfflineIncome::Outcome;
    switch (outcome) {
        case Outcome::Credited: return "credited";
        case Outcome::Offered: return "offered";
        case Outcome::Owed: return "owed";
        case Outcome::WaitsForMap: return "waits";
        case Outcome::Collected: return "collected";
        case Outcome::None: break;
    }
    return "none";
}

// "t=12 scene=Game location=Island1 - Location1 soft=10 income=0 offline=collected:1200:3541s"
std::string StatusLine(double t) {
    std::string line =
        fmt::format("t={} scene={}", static_cast<long long>(std::llround(t)), engine::SceneManager::GetActiveScene().GetName());
    // Once the game scene runs a location: where, the island's soft balance, the income per
    // second and what the last return paid for the time away.
    if (auto* locations = LocationsController::Instance()) {
        const SoftCurrencyController* soft = SoftCurrencyController::Instance();
        Utility::Datas::BigIntegerWrapper income;
        if (ProductionMaster* master = ProductionMaster::Instance())
            income = master->GetLocationBaseProductivity() * master->CurrentLocationActiveBonus();
        line += fmt::format(" location={} soft={} income={}", locations->CurrentKey().ToString(),
                            soft ? soft->GetCurrencyValue()->ToShortValue() : std::string("-"), income.ToShortValue());
        const auto& offline = locations->LastOfflineIncome();
        line += fmt::format(" offline={}:{}:{}s", OutcomeName(offline.outcome), offline.amount.ToString(),
                            static_cast<long long>(std::llround(offline.seconds)));
    }
    return line;
}

int RunHeadless(const Options& options) {
    // The wall clock starts at the real time once (moved by --clock-offset, as if the device
    // clock had been set); from then on only simulated time passes.
    const auto offset = std::chrono::duration_cast<engine::WallTime::duration>(std::chrono::duration<double>(options.clockOffset));
    auto clock = std::make_shared<engine::ManualClock>(engine::RealClock().Now() + offset);
    engine::Engine::Get().Reset(clock);
    game::HeadlessCollectMoneyWindow collectWindow;
    Registered<ICollectMoneyWindow>::Set(&collectWindow);
    game::RegisterScenes();
    engine::SceneManager::LoadScene(game::kStartScene);

    constexpr int kFps = 60;
    const double dt = 1.0 / kFps;
    const long long frames = std::llround(options.seconds * kFps);
    auto realStart = std::chrono::steady_clock::now();
    for (long long frame = 1; frame <= frames && !engine::Application::IsQuitRequested(); ++frame) {
        clock->Advance(dt);
        engine::Engine::Get().RunFrame();
        if (frame % kFps == 0) {
            std::printf("%s\n", StatusLine(static_cast<double>(frame) / kFps).c_str());
            std::fflush(stdout);
        }
        if (options.speed > 0) {
            auto due = realStart + std::chrono::duration<double>(static_cast<double>(frame) * dt / options.speed);
            std::this_thread::sleep_until(due);
        }
    }
    engine::Application::Quit();
    engine::PlayerPrefs::Save();
    Registered<ICollectMoneyWindow>::Set(nullptr);
    return 0;
}

#ifdef GAME_HAS_FRONTEND
// What the HUD's soft and hard counters read, when they are on the screen (empty otherwise).
std::string ShownCounter(IndicatorType type) {
    GUIController* gui = GUIController::Instance();
    CurrencyIndicators* row = gui && gui->GetGameUI() ? gui->GetGameUI()->Indicators() : nullptr;
    CurrencyIndicator* indicator = row ? row->GetIndicator(type) : nullptr;
    return indicator && indicator->GetGameObject()->ActiveInHierarchy() ? indicator->AmountText() : std::string();
}

// The real clock drives the game; the loop paces itself to the target frame rate.
int RunWindow(const Options& options, render::FrontEnd& frontEnd) {
    engine::Time::SetMaximumDeltaTime(1.0 / 3.0);
    engine::Engine::Get().Reset(std::make_shared<engine::RealClock>());
    game::RegisterScenes();
    engine::SceneManager::LoadScene(game::kStartScene);
    auto focus = frontEnd.OnFocusChanged.Subscribe([](bool hasFocus) { engine::Application::SetFocus(hasFocus); });
    const auto start = std::chrono::steady_clock::now();
    auto next = start;
    while (!frontEnd.PumpEvents() && !engine::Application::IsQuitRequested()) {
        engine::Engine::Get().RunFrame();
        frontEnd.Draw();
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!options.screenshot.empty() && elapsed >= options.seconds) {
            if (!frontEnd.SaveScreenshot(options.screenshot)) {
                std::fprintf(stderr, "mine: could not write the screenshot %s\n", options.screenshot.c_str());
                return 1;
            }
            std::printf("screenshot %s soft=\"%s\" hard=\"%s\"\n", options.screenshot.c_str(), ShownCounter(IndicatorType::Soft).c_str(),
                        ShownCounter(IndicatorType::Hard).c_str());
            break;
        }
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / std::max(1, engine::Application::TargetFrameRate())));
        std::this_thread::sleep_until(next);
    }
    engine::Application::Quit();
    engine::PlayerPrefs::Save();
    return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Idle Mine"};
    app.add_flag("--headless", options.headless, "Run without a window on the manual clock");
    app.add_option("--seconds", options.seconds, "Simulated seconds to run headless")->check(CLI::PositiveNumber);
    app.add_option("--speed", options.speed, "Simulated seconds per real second (headless)")->check(CLI::PositiveNumber);
    app.add_option("--clock-offset", options.clockOffset, "Headless: start the clock this many seconds from now (negative: back)")
        ->check(CLI::Range(-3.15e9, 3.15e9));
    app.add_option("--data-dir", options.dataDir, "Folder for saves, preferences and logs");
    app.add_option("--assets", options.assets, "Folder of the built-in resources")->check(CLI::ExistingDirectory);
    app.add_flag("--verbose", options.verbose, "Echo the engine log to standard error");
    app.add_flag("--has-window", options.hasWindow, "Exit 0 when this build can open a window");
    app.add_option("--screenshot", options.screenshot, "In a window: save a PNG after --seconds and exit");
    app.add_option("--language", options.language, "Preferred language (en, de, pt_BR...); else the locale's")
        ->check([](const std::string& code) { return services::LanguageInfo::Normalize(code).empty() ? "not a language code: " + code : ""; });
    CLI11_PARSE(app, argc, argv);

#ifdef GAME_HAS_FRONTEND
    if (options.hasWindow) return render::FrontEnd::CanOpenWindow() ? 0 : 1;
#else
    if (options.hasWindow) return 1;
#endif

    try {
        if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
        if (!options.assets.empty()) engine::Resources::SetRoot(options.assets);
        services::LanguageInfo::SetOverride(options.language);
        std::error_code ec;
        std::filesystem::create_directories(engine::Application::PersistentDataPath(), ec);
        if (ec) {
            std::fprintf(stderr, "mine: cannot create the data folder %s: %s\n", engine::Application::PersistentDataPath().c_str(),
                         ec.message().c_str());
            return 2;
        }
        engine::Debug::SetConsole(true, options.verbose);
        std::ofstream logFile(engine::Application::PersistentDataPath() / "mine.log", std::ios::trunc);
        auto logSink = engine::Debug::AddSink([&logFile](engine::LogLevel level, const std::string& line) {
            logFile << '[' << engine::ToString(level) << "] " << line << '\n';
        });
        engine::Application::SetTargetFrameRate(60);

        if (!options.headless) {
#ifdef GAME_HAS_FRONTEND
            render::FrontEnd frontEnd;
            if (frontEnd.Open(540, 960)) return RunWindow(options, frontEnd);
            std::fprintf(stderr, "mine: no window can be opened here; running headless\n");
#else
            std::fprintf(stderr, "mine: this build has no window; running headless\n");
#endif
            if (!options.screenshot.empty()) {
                std::fprintf(stderr, "mine: --screenshot needs a window\n");
                return 1;
            }
        }
        return RunHeadless(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mine: %s\n", e.what());
        return 1;
    }
}
