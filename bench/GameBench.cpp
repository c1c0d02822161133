// The whole game as `mine` runs it headless, on the manual clock: the start scene runs its
// stages and hands over to the game scene with every subsystem the game wires (passes, events,
// wheel, jackpot, offers, ads, super managers, equipment...). The tutorial is finished, the
// content gates opened and the first location bought up to its last shaft, a manager on each
// of its 32 lines (super managers with their abilities on the lines of their groups), an item
// worn by every super manager and the ads boost running; then one frame of the game scene,
// timed, each subsystem's share of it, and the save passes of that game.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "RatioReporter.h"
#include "Scenes.h"
#include "core/Hollin/Beans.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "data/Controllers/DataLoading/SavePassWriter.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"
#include "ads/AdsBonus/AdsBonusController.h"
#include "ads/AdsController.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "equipment/Items/EquipmentSuperManagersDataController.h"
#include "battlepass/Orchestration/AllBattlePassController.h"
#include "events/EventMine/EventMineController.h"
#include "events/FortuneWheel/FortuneWheelDataController.h"
#include "events/Jackpot/JackpotController.h"
#include "events/Weekend/WeekendMineController.h"
#include "production/Lift/LiftController.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/MinesController.h"
#include "supermanagers/PassiveBoostConfig.h"
#include "supermanagers/SuperManagerConfig.h"
#include "ui/Windows/WindowController.h"
#include "production/Trade/TradeController.h"
#include "shop/Offers/ShopOfferController.h"
#include "shop/Offers/ShopOfferModule.h"
#include "screens/Offers/OfferWindows.h"
#include "supermanagers/SuperManagersController.h"
#include "tutorial/Content/ContentBlocker.h"
#include "tutorial/Content/ContentBlockerController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "ui/Camera/CameraController.h"
#include "ui/Hud/GUIController.h"
#include "world/Currency/SoftCurrencyController.h"

namespace {

namespace fs = std::filesystem;
using Controllers::DataLoading::DataController;
using Controllers::DataLoading::SavePassWriter;
constexpr double kFrame = 1.0 / 60.0;

// Bytes this process has handed to write() so far.
long long WrittenBytes() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "wchar:") return value;
    return -1;
}

// The inode of every file of a folder, by name.
std::map<std::string, ino_t> Inodes(const fs::path& folder) {
    std::map<std::string, ino_t> inodes;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        struct stat info {};
        if (::stat(entry.path().c_str(), &info) == 0) inodes[entry.path().filename().string()] = info.st_ino;
    }
    return inodes;
}

// One game, started once for the whole program (a start takes a few hundred frames).
class Game {
public:
    static Game& Get() {
        static Game game;
        return game;
    }
    bool Started() const { return m_Started; }
    int Shafts() const {
        auto* mines = Hollin::Beans::Find<MinesController>();
        return mines ? mines->GetActiveMinesAtLocation(mines->LocalData() ? mines->LocalData()->location : LocationKey{}) : 0;
    }

private:
    Game() {
        engine::Debug::SetConsole(false, false);
        std::mt19937_64 random{std::random_device{}()};
        m_DataDir = fs::temp_directory_path() / ("mine-bench-" + std::to_string(random()));
        fs::create_directories(m_DataDir);
        engine::Application::SetPersistentDataPath(m_DataDir);
        engine::Application::ResetState();
        engine::PlayerPrefs::Reload();
        engine::Engine::Get().Reset(m_Clock);
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
        for (int i = 0; i < 3600 && !m_Started; ++i) {
            engine::Engine::Get().RunFrames(1, kFrame);
            GUIController* gui = GUIController::Instance();
            m_Started = engine::SceneManager::GetActiveScene().GetName() == game::kGameScene && gui && gui->GetGameUI() &&
                        CameraController::Instance() && CameraController::Instance()->IsInited();
        }
        if (!m_Started) return;
        engine::Engine::Get().RunFrames(120, kFrame);
        if (auto* tutorial = Hollin::Beans::Find<Core::Tutorial::HardTutorialController>()) tutorial->SkipTutorial();
        if (auto* gates = Content::ContentBlockerController::Instance())
            for (const auto& gate : gates->Blockers())
                if (gate->Condition() && !gate->Condition()->IsCompleted()) gate->Condition()->ForceComplete();
        auto* mines = Hollin::Beans::Find<MinesController>();
        if (mines)
            for (int i = 0; i < mines->MaxMinesCount(); ++i) mines->AddMine();
        engine::Engine::Get().RunFrames(60, kFrame);
        PlaceManagers(mines);
        // Every new shaft's miners on their way, the passes' and events' first checks done.
        engine::Engine::Get().RunFrames(600, kFrame);
    }
    // Every super manager the table holds hired, each line's group's first ones on their lines
    // with their abilities running; a bought manager on every other line.
    void PlaceManagers(MinesController* mines) {
        auto* managers = Hollin::Beans::Find<ManagerController>();
        auto* supers = SuperManagersController::Instance();
        auto* provider = Hollin::Beans::Find<Common::ConfigsProviding::IConfigsProvider>();
        auto* soft = SoftCurrencyController::Instance();
        if (!mines || !managers || !supers || !provider || !soft) return;
        std::vector<LineKey> lines;
        for (int i = 0; i < mines->MaxMinesCount(); ++i)
            if (MineLine* shaft = mines->GetMine(i)) lines.push_back(shaft->LineKey());
        lines.push_back(LineKey::Lift());
        lines.push_back(LineKey::Trade());
        auto table = provider->TryGetConfig<SuperManagersConfig>();
        auto passive = provider->TryGetConfig<PassiveBoostsConfig>();
        if (table.Success && passive.Success && !supers->IsEnableModule()) supers->Init(true, table.Value, passive.Value);
        // A super manager takes a line of its own group: the mine's on the first shafts, one of
        // the lift's on the lift and one of the warehouse's on the warehouse (each has one
        // line); the others are hired and wait without a line.
        std::vector<bool> taken(lines.size(), false);
        if (table.Success)
            for (const auto& config : table.Value->Configs()) {
                std::size_t line = 0;
                while (line < lines.size() && (taken[line] || lines[line].group != config.m_ProductionGroup)) ++line;
                if (!supers->AddManager(config.m_Id)) continue;
                engine::Engine::Get().RunFrames(30, kFrame);
                auto manager = supers->GetSuperManager(config.m_Id);
                auto record = manager ? manager->Data() : nullptr;
                if (!record || line == lines.size()) continue;
                managers->HireManager(record, lines[line]);
                managers->ActivateManager(record, lines[line]);
                taken[line] = true;
                ++m_SuperManagers;
            }
        // Each shaft's manager costs more than the one before: enough for every line.
        soft->AddValueAtIsland(Utility::Datas::BigIntegerWrapper::Parse("1" + std::string(300, '0')), Island::Island1);
        for (std::size_t line = 0; line < lines.size(); ++line) {
            if (taken[line]) continue;
            managers->ListenBuyManager(lines[line]);
            // Should the price table end before the last shaft, the rest get a manager made as
            // a purchase makes one.
            if (managers->HasPlacedManager(lines[line]) || !managers->LocalData()) continue;
            auto manager = managers->GenerateManagerData(lines[line].group);
            managers->LocalData()->AllGroupManagers(lines[line].group).push_back(manager);
            managers->HireManager(manager, lines[line]);
        }
        for (const LineKey& line : lines) m_ManagedLines += managers->HasPlacedManager(line) ? 1 : 0;
        WearEquipment(table.Success ? table.Value.get() : nullptr);
        // The ads boost running on every location.
        if (auto* bonus = Hollin::Beans::Find<AdsBonusController>()) {
            bonus->AddBonus();
            m_AdsBonusOn = bonus->IsLocationActive(mines->LocalData() ? mines->LocalData()->location : LocationKey{});
        }
        QueueOffers();
        if (auto* windows = WindowController::Instance()) windows->CloseAll();
    }
    // The pop-ups of the packs on sale queued again, as the start of a session queues them:
    // closing the windows then opens the first the way the game does, the rest wait in the
    // stack for the next time every window is closed.
    void QueueOffers() {
        auto* offers = ShopOfferController::Instance();
        if (!offers || !offers->Stack()) return;
        for (IOldShopOfferModule* module : offers->m_OldShopOfferModule.Items())
            if (auto* offer = dynamic_cast<ShopOfferModule*>(module); offer && offer->PackRecord()) offer->SetShopData(*offer->PackRecord());
    }
    // An item on every super manager, of each kind in turn.
    void WearEquipment(const SuperManagersConfig* table) {
        auto* equipment = Hollin::Beans::Find<EquipmentSuperManagersController>();
        auto* items = Hollin::Beans::Find<EquipmentSuperManagersDataController>();
        auto* supers = SuperManagersController::Instance();
        if (!equipment || !items || !supers || !table) return;
        const char* kinds[] = {"helmet", "bag", "boots", "lamp", "watch", "whistle"};
        std::size_t next = 0;
        for (const auto& config : table->Configs()) {
            auto manager = supers->GetSuperManager(config.m_Id);
            if (!manager || !manager->Data()) continue;
            const char* kind = kinds[next % std::size(kinds)];
            const char* rarity = next++ % 2 ? "Zedo" : "Common";
            if (!equipment->AddEquipment(kind, rarity)) continue;
            equipment->EquipItem(config.m_Id, items->Data().m_EquipmentsData.back().m_Index);
            if (manager->Data()->IndexEquipment() <= 0) continue;
            ++m_EquipmentWorn;
            m_Worn.emplace_back(config.m_Id, items->Data().m_EquipmentsData.back().m_Index);
        }
    }

public:
    // Equipment is a plain controller, not a scene object to switch off: its share is the
    // frame with every item worn against the frame with every item taken off.
    void SetEquipmentWorn(bool worn) {
        auto* equipment = Hollin::Beans::Find<EquipmentSuperManagersController>();
        if (!equipment) return;
        for (const auto& [manager, item] : m_Worn)
            if (worn) equipment->EquipItem(manager, item);
            else equipment->RemoveItem(manager);
    }
    std::vector<std::pair<int, int>> m_Worn;  // super manager, item
    int m_SuperManagers = 0;
    int m_ManagedLines = 0;
    int m_EquipmentWorn = 0;
    bool m_AdsBonusOn = false;

private:
    ~Game() {
        engine::Engine::Get().Reset(std::make_shared<engine::ManualClock>());
        std::error_code ec;
        fs::remove_all(m_DataDir, ec);
    }

    // A Friday noon: the weekend mine is open, and so is the event mine.
    std::shared_ptr<engine::ManualClock> m_Clock =
        std::make_shared<engine::ManualClock>(engine::WallTime(std::chrono::sys_days{std::chrono::year{2026} / std::chrono::January / 2}) + std::chrono::hours(12));
    fs::path m_DataDir;
    bool m_Started = false;
};

// The serial of the last save pass on the disk (the first line of the pass's marker), 0 if none.
std::uint64_t WrittenPassSerial() {
    std::ifstream marker(fs::path(DataController::SavePath()) / SavePassWriter::kMarker);
    std::uint64_t serial = 0;
    return marker >> serial ? serial : 0;
}

void BM_GameFrame(benchmark::State& state) {
    Game& game = Game::Get();
    if (!game.Started()) {
        state.SkipWithError("the game did not start");
        return;
    }
    // A save pass every minute takes every record's fields as a tree of its own: its
    // allocations are counted once here, by a pass of the same records, so the frame's own
    // figure can be told apart from the passes that fell into the timed frames.
    auto* data = Hollin::Beans::Find<DataController>();
    long long passAllocations = -1;
    std::uint64_t serialBefore = 0;
    if (data) {
        data->WaitForWorker();
        const long long before = bench::Allocations();
        if (data->SaveAll()) passAllocations = bench::Allocations() - before;
        serialBefore = WrittenPassSerial();
    }
    double seconds = 0;
    const long long allocationsBefore = bench::Allocations();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::Get().RunFrames(1, kFrame);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (data) data->WaitForWorker();
    const long long allocations = bench::Allocations() - allocationsBefore;
    const double frames = static_cast<double>(state.iterations());
    const double frameMs = seconds * 1000.0 / frames;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    if (passAllocations >= 0) {
        const std::uint64_t passes = WrittenPassSerial() - serialBefore;
        state.counters["save_pass_allocations"] = static_cast<double>(passAllocations);
        state.counters["save_passes_in_frames"] = static_cast<double>(passes);
        state.counters["allocations_per_frame_besides_save_passes"] =
            std::max(0.0, static_cast<double>(allocations) - static_cast<double>(passes) * static_cast<double>(passAllocations)) / frames;
    }
    // BENCH_ALLOCATION_STACKS=N prints where a frame's allocations come from, the N most frequent.
    if (const char* top = std::getenv("BENCH_ALLOCATION_STACKS")) {
        constexpr int kTraced = 600;
        bench::TraceAllocations(true);
        engine::Engine::Get().RunFrames(kTraced, kFrame);
        bench::TraceAllocations(false);
        bench::PrintAllocationStacks(std::atoi(top), kTraced);
    }
    // BENCH_SAVE_PASS_STACKS=N the same for one save pass on this thread, deep enough to reach
    // the record whose writer asked.
    if (const char* top = std::getenv("BENCH_SAVE_PASS_STACKS"); top && data) {
        data->WaitForWorker();
        const long long before = bench::Allocations();
        bench::TraceAllocations(true, 40);
        data->SaveAll();
        bench::TraceAllocations(false);
        std::printf("a save pass: %lld allocations\n", bench::Allocations() - before);
        bench::PrintAllocationStacks(std::atoi(top), 1);
    }
    state.counters["shafts"] = game.Shafts();
    state.counters["managed_lines"] = game.m_ManagedLines;
    state.counters["super_managers_on_lines"] = game.m_SuperManagers;
    state.counters["equipment_worn"] = game.m_EquipmentWorn;
    state.counters["ads_bonus_on"] = game.m_AdsBonusOn ? 1 : 0;
    auto* offers = ShopOfferController::Instance();
    auto* windows = WindowController::Instance();
    state.counters["offers_in_stack"] = offers && offers->Stack() ? static_cast<double>(offers->Stack()->Queued()) : 0;
    state.counters["offer_stack_started"] = offers && offers->Stack() && offers->Stack()->IsStarted() ? 1 : 0;
    state.counters["window_open"] = windows && windows->HasActiveWindow() ? 1 : 0;
    auto& engine = engine::Engine::Get();
    auto* weekend = engine.FindObjectOfType<WeekendMineController>(true);
    auto* eventMine = engine.FindObjectOfType<EventMineController>(true);
    auto* jackpot = engine.FindObjectOfType<Jackpot::JackpotController>(true);
    state.counters["weekend_open"] = weekend && weekend->IsEventEnable() ? 1 : 0;
    state.counters["event_mine_open"] = eventMine && eventMine->IsEventCurrentlyActive() ? 1 : 0;
    state.counters["jackpot_on"] = jackpot && jackpot->IsOn() ? 1 : 0;
    state.counters["frame_ms"] = frameMs;
    state.counters["share_of_60fps_budget_%"] = frameMs / (kFrame * 1000.0) * 100.0;
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Mean seconds of `frames` frames.
double MeanFrame(int frames) {
    const auto start = std::chrono::steady_clock::now();
    engine::Engine::Get().RunFrames(frames, kFrame);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

// What one subsystem adds to the frame: the frame with its controllers' objects switched off,
// against the frame with everything on, the two measured in turns.
struct Subsystem {
    const char* name;
    std::vector<engine::GameObject*> (*objects)();
};
template <typename... T>
std::vector<engine::GameObject*> ObjectsOf() {
    std::vector<engine::GameObject*> objects;
    (
        [&] {
            if (auto* found = engine::Engine::Get().FindObjectOfType<T>(true)) objects.push_back(found->GetGameObject());
        }(),
        ...);
    return objects;
}
const Subsystem kSubsystems[] = {
    {"shafts_lift_warehouse", ObjectsOf<MinesController, LiftController, TradeController>},
    {"battle_passes", ObjectsOf<AllBattlePassController>},
    {"weekend_mine", ObjectsOf<WeekendMineController>},
    {"event_mine", ObjectsOf<EventMineController>},
    {"fortune_wheel", ObjectsOf<MetaGame::FortuneWheel::FortuneWheelDataController>},
    {"jackpot", ObjectsOf<Jackpot::JackpotController>},
    {"offers_and_their_stack", ObjectsOf<ShopOfferController, OfferWindows>},
    {"ads_and_ads_bonus", ObjectsOf<AdsController, AdsBonusController>},
    {"super_managers", ObjectsOf<SuperManagersController>},
};

void BM_GameFrameShares(benchmark::State& state) {
    if (!Game::Get().Started()) {
        state.SkipWithError("the game did not start");
        return;
    }
    constexpr int kFrames = 600;
    std::map<std::string, double> with, without;
    double all = 0;
    int rounds = 0;
    for (auto _ : state) {
        ++rounds;
        for (const Subsystem& subsystem : kSubsystems) {
            const auto objects = subsystem.objects();
            std::vector<engine::GameObject*> switched;
            with[subsystem.name] += MeanFrame(kFrames);
            for (engine::GameObject* object : objects)
                if (object->ActiveSelf()) {
                    object->SetActive(false);
                    switched.push_back(object);
                }
            without[subsystem.name] += MeanFrame(kFrames);
            for (engine::GameObject* object : switched) object->SetActive(true);
        }
        with["equipment_worn"] += MeanFrame(kFrames);
        Game::Get().SetEquipmentWorn(false);
        without["equipment_worn"] += MeanFrame(kFrames);
        Game::Get().SetEquipmentWorn(true);
        all += MeanFrame(kFrames);
    }
    state.counters["equipment_worn_%"] = (with["equipment_worn"] - without["equipment_worn"]) / rounds / kFrame * 100.0;
    for (const Subsystem& subsystem : kSubsystems) {
        const double added = (with[subsystem.name] - without[subsystem.name]) / rounds;
        state.counters[std::string(subsystem.name) + "_%"] = added / kFrame * 100.0;
    }
    state.counters["whole_frame_%"] = all / rounds / kFrame * 100.0;
}
BENCHMARK(BM_GameFrameShares)->Iterations(5)->Unit(benchmark::kMillisecond);

// Every record of the game written and flushed as a pass into an empty folder: what the
// first pass of a game costs, or one after every record changed.
void BM_SavePassEveryRecord(benchmark::State& state) {
    if (!Game::Get().Started()) {
        state.SkipWithError("the game did not start");
        return;
    }
    auto* data = Hollin::Beans::Find<DataController>();
    if (!data || !data->SaveAll()) {
        state.SkipWithError("the game's save pass failed");
        return;
    }
    std::vector<SavePassWriter::Record> records;
    std::size_t bytes = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(DataController::SavePath(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name == SavePassWriter::kMarker) continue;
        auto text = engine::ReadWholeFile(entry.path());
        if (!text || text->empty()) continue;
        bytes += text->size();
        records.push_back({name, std::move(*text)});
    }
    const fs::path folder = fs::path(DataController::SavePath()).parent_path() / "bench-pass";
    long long written = 0;
    std::uint64_t serial = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder, ec);
        fs::create_directories(folder, ec);
        SavePassWriter writer(folder);
        const long long before = WrittenBytes();
        state.ResumeTiming();
        std::string error;
        if (!writer.Write(++serial, records, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.PauseTiming();
        written += WrittenBytes() - before;
        state.ResumeTiming();
    }
    fs::remove_all(folder, ec);
    state.counters["records"] = static_cast<double>(records.size());
    state.counters["record_bytes"] = static_cast<double>(bytes);
    state.counters["bytes_written"] = static_cast<double>(written) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SavePassEveryRecord)->Unit(benchmark::kMicrosecond);

// The game's own save pass (records taken, encoded, written) after one record changed: the
// island's soft balance. Only that record's file is written and flushed again.
void BM_SavePassOneRecordChanged(benchmark::State& state) {
    if (!Game::Get().Started()) {
        state.SkipWithError("the game did not start");
        return;
    }
    auto* data = Hollin::Beans::Find<DataController>();
    auto* soft = SoftCurrencyController::Instance();
    if (!data || !soft || !data->SaveAll()) {
        state.SkipWithError("the game's save pass failed");
        return;
    }
    data->StopAutoSave();
    double filesWritten = 0, bytesWritten = 0, records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        soft->AddValueAtIsland(Utility::Datas::BigIntegerWrapper(1), Island::Island1);
        const auto before = Inodes(DataController::SavePath());
        const long long bytes = WrittenBytes();
        state.ResumeTiming();
        if (!data->SaveAll()) {
            state.SkipWithError("the game's save pass failed");
            return;
        }
        state.PauseTiming();
        bytesWritten += static_cast<double>(WrittenBytes() - bytes);
        const auto after = Inodes(DataController::SavePath());
        records = static_cast<double>(after.size()) - 1;  // less the pass's marker
        for (const auto& [name, inode] : after)
            if (name != SavePassWriter::kMarker && (!before.count(name) || before.at(name) != inode)) ++filesWritten;
        state.ResumeTiming();
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["records"] = records;
    state.counters["files_written"] = filesWritten / passes;
    state.counters["bytes_written"] = bytesWritten / passes;
}
BENCHMARK(BM_SavePassOneRecordChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double frame = reporter.Seconds("BM_GameFrame/min_time:2.000");
    if (frame > 0) std::printf("BM_GameFrame / 16.7 ms frame = %.2f%% (goal: at most 0.3%%)\n", frame / kFrame * 100.0);
    reporter.PrintRatio("BM_SavePassOneRecordChanged", "BM_SavePassEveryRecord", 1.0);
    benchmark::Shutdown();
    return 0;
}
