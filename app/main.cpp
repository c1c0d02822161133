// mine: starts the "Start" scene and runs the frame loop, in a window or headless on the
// manual clock.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "CommandLine.h"
#include "content/bundles/BundlesDataLoadRequester.h"
#include "content/bundles/NoInternetPopup.h"
#include "platform/net/Http.h"
#include "platform/ui/Button.h"
#include "HeadlessCollectMoneyWindow.h"
#include "content/settings/ServerSettings.h"
#include "Scenes.h"
#include "scenes/Tutorial.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/services/Desktop/SandboxAdNetwork.h"
#include "platform/services/Desktop/SandboxStore.h"
#include "platform/services/LanguageInfo.h"
#include "core/SceneStart/GameSceneStartManager.h"
#include "core/SceneStart/StartSceneStartManager.h"
#include "production/Locations.h"
#include "production/ProductionMaster.h"
#include "core/Hollin/Beans.h"
#include "ui/Hud/GUIController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"
#include "world/Locations/StartSceneRestart.h"
#ifdef GAME_HAS_FRONTEND
#include "FrontEndLoader.h"
#endif

namespace {

using game::Options;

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

bool GameStarted();

// "t=12 scene=Game location=Island1 - Location1 soft=10 income=0 offline=collected:1200:3541s"
// Put together by appending: a line is made every simulated second, and a general formatter
// costs more than the numbers in it.
std::string StatusLine(double t) {
    const std::string& scene = engine::SceneManager::GetActiveScene().GetName();
    std::string line = "t=" + std::to_string(static_cast<long long>(std::llround(t)));
    // The game scene counts as the game once its start is done: before, the save is not in and
    // its numbers are not the player's.
    if (scene == game::kGameScene && !GameStarted()) return line.append(" scene=Loading");
    line.append(" scene=").append(scene);
    // Once the game scene runs a location: where, the island's soft balance (in full, so that
    // runs can be compared), the income per second and what the last return paid for the
    // time away.
    if (auto* locations = LocationsController::Instance()) {
        const SoftCurrencyController* soft = SoftCurrencyController::Instance();
        ProductionMaster* master = ProductionMaster::Instance();
        const std::string income = master ? master->IncomePerSecondText() : std::string("0");
        line.append(" location=").append(locations->CurrentKey().ToString());
        line.append(" soft=").append(soft ? soft->GetCurrencyValue()->ToString() : std::string("-"));
        line.append(" income=").append(income);
        const auto& offline = locations->LastOfflineIncome();
        line.append(" offline=").append(OutcomeName(offline.outcome)).append(":").append(offline.amount.ToString());
        line.append(":").append(std::to_string(static_cast<long long>(std::llround(offline.seconds)))).append("s");
    }
    return line;
}

// The moment the program was started, for the time to the first game frame.
const auto kLaunch = std::chrono::steady_clock::now();

Common::BundlesManagement::NoInternetPopup* ShownNoInternetPopup() {
    auto* popup = engine::Engine::Get().FindObjectOfType<Common::BundlesManagement::NoInternetPopup>(true);
    return popup && popup->IsShown() ? popup : nullptr;
}

// A start that keeps stepping back for the same missing content would never finish, and so
// would one that waits for the connection with no server to connect to: say what is missing
// and end instead.
bool StartCannotFinish() {
    constexpr int kMostStartRestarts = 10;
    if (engine::SceneManager::GetActiveScene().GetName() != game::kStartScene) return false;
    std::string cause;
    if (ShownNoInternetPopup() && Content::Settings::ServerSettings::Current().bundles.empty()) {
        auto* requester = Hollin::Beans::Find<Common::AssetBundles::BundlesDataLoadRequester>();
        cause = requester && !requester->LastFailedBundle().empty() ? "the bundle " + requester->LastFailedBundle() : "";
    } else if (StartSceneRestart::Restarts() >= kMostStartRestarts) {
        cause = StartSceneRestart::LastCause();
    } else {
        return false;
    }
    std::fprintf(stderr, "mine: the start cannot finish without %s (assets: %s)\n", cause.empty() ? "its content" : cause.c_str(),
                 engine::Resources::Root().c_str());
    return true;
}

constexpr int kStartFailed = 3;

// Start-up that has not reached the game in a simulated minute never will.
constexpr long long kMaxStartupFrames = 3600;

bool GameStarted() {
    using Scenes::GameScene::GameSceneStartManager::GameSceneStartManager;
    // The game scene holds thousands of objects: its one start manager, once found, is asked
    // directly on the next frames for as long as a search would still find it.
    static engine::Ref<GameSceneStartManager> found;
    if (found && found->GetGameObject()->ActiveInHierarchy()) return found->IsStarted();
    const auto managers = engine::Engine::Get().FindObjectsOfType<GameSceneStartManager>();
    found = managers.size() == 1 ? managers.front() : nullptr;
    return std::any_of(managers.begin(), managers.end(), [](const GameSceneStartManager* manager) { return manager->IsStarted(); });
}

// The stage of the start that has not finished, for the line that says the start did not.
std::string UnfinishedStartStage() {
    const std::string& scene = engine::SceneManager::GetActiveScene().GetName();
    if (scene != game::kStartScene) return "the start of the " + scene + " scene";
    using Scenes::StartScene::StartSceneStartManager::StartSceneStartManager;
    auto* manager = engine::Engine::Get().FindObjectOfType<StartSceneStartManager>();
    const MasterFSM::IMachine* machine = manager ? manager->GetMachine() : nullptr;
    if (machine)
        for (const auto& stage : machine->GetStages())
            if (stage && !stage->IsPredicatesComplete()) return "the stage " + stage->GetName();
    return "the start scene";
}

int RunHeadless(const Options& options) {
    // The wall clock starts at the real time once (moved by --clock-offset, as if the device
    // clock had been set); from then on only simulated time passes.
    const auto offset = std::chrono::duration_cast<engine::WallTime::duration>(std::chrono::duration<double>(options.clockOffset));
    auto clock = std::make_shared<engine::ManualClock>(engine::RealClock().Now() + offset);
    engine::Engine::Get().Reset(clock);
    game::HeadlessCollectMoneyWindow collectWindow;
    // Nobody taps "collect" in a headless run: this window collects every offer at once.
    auto collectEntry = Hollin::Beans::Provide<ICollectMoneyWindow>(&collectWindow);
    game::RegisterScenes();
    engine::SceneManager::LoadScene(game::kStartScene);

    long long printed = 0;
    auto status = [&printed](double t) {
        // One line per whole simulated second reached; a frame of several seconds prints once.
        const auto second = static_cast<long long>(std::floor(t + 1e-9));
        if (second <= printed) return;
        printed = second;
        std::printf("%s\n", StatusLine(t).c_str());
        std::fflush(stdout);
    };
    const auto realStart = std::chrono::steady_clock::now();
    auto pace = [&](double t) {
        if (options.speed > 0) std::this_thread::sleep_until(realStart + std::chrono::duration<double>(t / options.speed));
    };

    // Start-up runs at 60 frames a second whatever the step, as on a phone: its stages take a
    // frame each, so the game scene begins at the same moment in every run. --seconds 0 runs
    // just that, up to the first frame of the game.
    constexpr int kFps = 60;
    const double startupDt = 1.0 / kFps;
    const long long limit = options.seconds > 0 ? std::llround(options.seconds * kFps) : kMaxStartupFrames;
    long long frame = 0;
    double t = 0;
    while (frame < limit && !engine::Application::IsQuitRequested() && !GameStarted()) {
        clock->Advance(startupDt);
        engine::Engine::Get().RunFrame();
        if (StartCannotFinish()) return kStartFailed;
        // The manual clock would outrun the network: a frame waits briefly for an answer.
        if (net::Http::Get().ActiveTransfers() > 0) net::Http::Get().WaitForActivity(5);
        // Nobody taps the no-internet popup in a headless run: "try again" once a second.
        if (frame % kFps == 0)
            if (auto* popup = ShownNoInternetPopup(); popup && popup->ContinueButton() && popup->ContinueButton()->interactable)
                popup->Hide();
        ++frame;
        t = static_cast<double>(frame) / kFps;
        status(t);
        pace(t);
    }
    if (GameStarted() && !options.server.empty()) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kLaunch).count();
        std::printf("first game frame %.0f ms after launch (%.2f s of game time)\n", ms, t);
        std::fflush(stdout);
    }
    if (options.seconds == 0) {
        if (!GameStarted())
            std::fprintf(stderr, "mine: the game did not start within %lld frames: %s did not finish\n", kMaxStartupFrames, UnfinishedStartStage().c_str());
        engine::Application::Quit();
        engine::PlayerPrefs::Save();
        return GameStarted() ? 0 : 1;
    }
    // A run whose start never reached the game did not do what was asked of it.
    if (!GameStarted() && !engine::Application::IsQuitRequested()) {
        std::fprintf(stderr, "mine: the start did not reach the game in %.0f s of game time: %s did not finish\n", t, UnfinishedStartStage().c_str());
        engine::Application::Quit();
        engine::PlayerPrefs::Save();
        return kStartFailed;
    }

    // Then frames of --step seconds, on its multiples, so the run ends at --seconds exactly.
    // Every worker step hands the rest of a long frame on, so the frame size changes only how
    // often the game is looked at, not what it earns.
    const double step = options.step;
    const long long last = std::llround(options.seconds / step);
    for (long long k = static_cast<long long>(std::floor(t / step + 1e-9)) + 1; k <= last && !engine::Application::IsQuitRequested(); ++k) {
        const double target = static_cast<double>(k) * step;
        // The first frame after start-up may be short to reach the grid; the others are the step.
        const double dt = std::fabs(target - t - step) < 1e-12 ? step : target - t;
        clock->Advance(dt);
        engine::Engine::Get().RunFrame();
        // Nobody follows the tutorial's arrow in a headless run: its target is tapped twice a
        // simulated second, as a player would.
        if (std::floor(target * 2 + 1e-9) > std::floor((target - dt) * 2 + 1e-9)) game::scenes::TapTutorialTarget();
        t = target;
        status(t);
        pace(t);
    }
    engine::Application::Quit();
    engine::PlayerPrefs::Save();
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
    // Away from the window the game stands still, as a phone's does in the background, and
    // pays the time away as offline income on return (running on would pay it twice).
    engine::Application::SetRunInBackground(false);
    // --clock-offset moves the wall clock as a device clock set forward would.
    engine::Engine::Get().Reset(std::make_shared<engine::RealClock>(
        std::chrono::duration_cast<engine::WallTime::duration>(std::chrono::duration<double>(options.clockOffset))));
    game::RegisterScenes();
    engine::SceneManager::LoadScene(game::kStartScene);
    auto focus = frontEnd.OnFocusChanged.Subscribe([](bool hasFocus) { engine::Application::SetFocus(hasFocus); });
    const auto start = std::chrono::steady_clock::now();
    auto next = start;
    while (!frontEnd.PumpEvents() && !engine::Application::IsQuitRequested()) {
        engine::Engine::Get().RunFrame();
        if (StartCannotFinish()) return kStartFailed;
        frontEnd.Draw();
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The picture waits for the game to have started too (a loaded machine starts slower),
        // but not for ever: a start that never ends is pictured as it stands.
        constexpr double kLongestStartWait = 60.0;
        if (!options.screenshot.empty() && elapsed >= options.seconds && (GameStarted() || elapsed >= options.seconds + kLongestStartWait)) {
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

// A headless run has written its saves and preferences by now, and its log is flushed line by
// line, so it leaves at once instead of taking every scene down object by object (about a tenth
// of a start's time); the system takes the memory back. Sanitizer builds return as usual, so
// their leak check still sees the whole teardown.
#if defined(__SANITIZE_ADDRESS__)
#define MINE_FULL_TEARDOWN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MINE_FULL_TEARDOWN 1
#endif
#endif
int EndHeadless(int code) {
#ifdef MINE_FULL_TEARDOWN
    return code;
#else
    std::fflush(nullptr);
    std::_Exit(code);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto exitCode = game::ParseCommandLine(argc, argv, options, std::cout, std::cerr)) return *exitCode;

#ifdef GAME_HAS_FRONTEND
    if (options.hasWindow) return game::FrontEndLoader::CanOpenWindow() ? 0 : 1;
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
            // Flushed line by line: the lines before a crash are the ones that explain it.
            logFile << '[' << engine::ToString(level) << "] " << line << std::endl;
        });
        engine::Application::SetTargetFrameRate(60);
        using Content::Settings::ServerSettings;
        ServerSettings::Set(options.server.empty() ? ServerSettings::Load(engine::Application::PersistentDataPath() / ServerSettings::FileName)
                                                   : ServerSettings::ForServer(options.server));
        if (auto answer = services::SandboxStore::ParseAnswer(options.store)) services::SandboxStore::SetDefaultAnswer(*answer);

        if (!options.headless) {
#ifdef GAME_HAS_FRONTEND
            std::string why;
            if (auto frontEnd = game::FrontEndLoader::Create(&why)) {
                if (frontEnd->Open(540, 960)) {
                    if (options.store.empty()) services::SandboxStore::SetDefaultAnswer(services::SandboxStore::Answer::Ask);
                    services::SandboxAdNetwork::SetPlayerWatches(true);
                    return RunWindow(options, *frontEnd);
                }
                std::fprintf(stderr, "mine: no window can be opened here; running headless\n");
            } else {
                std::fprintf(stderr, "mine: %s; running headless\n", why.c_str());
            }
#else
            std::fprintf(stderr, "mine: this build has no window; running headless\n");
#endif
            if (!options.screenshot.empty()) {
                std::fprintf(stderr, "mine: --screenshot needs a window\n");
                return 1;
            }
        }
        const int code = RunHeadless(options);
        logFile.flush();
        return EndHeadless(code);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mine: %s\n", e.what());
        return 1;
    }
}
