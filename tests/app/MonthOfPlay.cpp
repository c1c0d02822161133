#include "MonthOfPlay.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "Scenes.h"
#include "battlepass/Orchestration/AllBattlePassController.h"
#include "core/BigIntegerWrapper.h"
#include "core/Hollin/Beans.h"
#include "core/SceneStart/GameSceneStartManager.h"
#include "core/Timer/DateTime.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "events/DailyBonus/DailyBonusController.h"
#include "events/EventMine/EventMineController.h"
#include "events/EventMine/TasksEventController.h"
#include "events/FortuneWheel/FortuneWheelController.h"
#include "events/Weekend/WeekendMineController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"
#include "platform/services/Desktop/SandboxStore.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/EventCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"
#include "world/Prestige/PrestigeController.h"
#include "world/Rewards/GrantsJournal.h"
#include "world/Rewards/Season/PointSeasonController.h"

namespace month_of_play {

namespace {

// Wall-clock seconds spent in `work`, added to `total`.
template <typename Work>
void Timed(double& total, Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

constexpr double kDay = 86400;
constexpr double kHour = 3600;

// What the process holds in memory now, in kB.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

bool InTutorial() {
    auto* tutorial = Hollin::Beans::Find<Core::Tutorial::HardTutorialController>();
    return tutorial && !tutorial->IsTutorComplete();
}

bool GameStarted() {
    using Scenes::GameScene::GameSceneStartManager::GameSceneStartManager;
    const auto managers = engine::Engine::Get().FindObjectsOfType<GameSceneStartManager>();
    return std::any_of(managers.begin(), managers.end(), [](const GameSceneStartManager* manager) { return manager->IsStarted(); });
}

// "2026-01-05": the calendar date of a stored date-time.
std::string DateText(DateTime date) { return FormatRoundTrip(date).substr(0, 10); }

const std::vector<GrantEntry>& Journal() {
    static const std::vector<GrantEntry> none;
    GrantsJournal* journal = GrantsJournal::Instance();
    return journal ? journal->Entries() : none;
}

// The date of the last daily card the journal holds, empty before the first.
std::string LastDailyDate() {
    const auto& entries = Journal();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->kind == "daily") return it->key.substr(0, 10);
    return {};
}

}  // namespace

MonthOfPlay::MonthOfPlay(Settings settings, std::vector<RouteRow> route) : m_Settings(std::move(settings)), m_Route(std::move(route)) {
    engine::Debug::SetConsole(false, false);
    std::filesystem::create_directories(m_Settings.dataDir);
    engine::Application::SetPersistentDataPath(m_Settings.dataDir);
    engine::Application::ResetState();
    engine::PlayerPrefs::Reload();
    m_Clock = std::make_shared<engine::ManualClock>();
    engine::Engine::Get().Reset(m_Clock);
    services::SandboxStore::SetDefaultAnswer(services::SandboxStore::Answer::Grant);
    m_LogSink = engine::Debug::AddSink([this](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) m_Errors.push_back(line);
    });
    // The kills fall into the player's sessions, on seeded moments.
    std::mt19937 rng(m_Settings.seed);
    std::uniform_int_distribution<int> day(0, std::max(0, m_Settings.days - 1));
    std::uniform_int_distribution<std::size_t> session(0, m_Settings.sessions.size() - 1);
    std::uniform_real_distribution<double> into(0.05, 0.95);
    for (int i = 0; i < m_Settings.kills && !m_Settings.sessions.empty(); ++i) {
        const auto& [from, to] = m_Settings.sessions[session(rng)];
        m_KillMoments.push_back(day(rng) * kDay + (from + (to - from) * into(rng)) * kHour);
    }
    std::sort(m_KillMoments.begin(), m_KillMoments.end());
}

MonthOfPlay::~MonthOfPlay() {
    engine::Engine::Get().Reset(std::make_shared<engine::ManualClock>());
    engine::PlayerPrefs::Reload();
    services::SandboxStore::SetDefaultAnswer(services::SandboxStore::Answer::Ask);
}

double MonthOfPlay::Now() const { return m_Clock->Seconds(); }

double MonthOfPlay::SinceMark(const std::string& name) const {
    auto it = m_Marks.find(name);
    return Now() - (it != m_Marks.end() ? it->second : m_RunStart);
}

int MonthOfPlay::Day() const { return static_cast<int>(std::floor(Now() / kDay)) + 1; }


bool MonthOfPlay::DueEvery(const std::string& row, double seconds) {
    auto it = m_LastDone.find(row);
    if (it != m_LastDone.end() && Now() - it->second < seconds) return false;
    m_LastDone[row] = Now();
    return true;
}

void MonthOfPlay::Fail(const std::string& what) { m_Failures.push_back(fmt::format("day {}: {}", Day(), what)); }

// The game started on the data folder as `mine` starts it: the start scene at 60 frames a
// second until the game scene's start is done.
bool MonthOfPlay::Start() {
    bool started = false;
    Timed(m_Summary.startsSeconds, [&] { started = StartGame(); });
    return started;
}

bool MonthOfPlay::StartGame() {
    const std::size_t errorsBefore = m_Errors.size();
    game::RegisterScenes();
    engine::SceneManager::LoadScene(game::kStartScene);
    bool started = false;
    for (int frame = 0; frame < 3600 && !started; ++frame) {
        engine::Engine::Get().RunFrames(1, 1.0 / 60.0);
        started = engine::SceneManager::GetActiveScene().GetName() == game::kGameScene && GameStarted();
    }
    if (!started) {
        Fail("the game did not start on its data folder");
        return false;
    }
    // A save the start could not read is logged by the loader with the file's path.
    for (std::size_t i = errorsBefore; i < m_Errors.size(); ++i)
        if (m_Errors[i].find("[path:") != std::string::npos || m_Errors[i].find("not saved") != std::string::npos)
            Fail("the save did not load: " + m_Errors[i]);
    CheckDailyCalendar(true);
    return true;
}

// The process ends without a word: whatever the last save pass wrote is what comes back.
void MonthOfPlay::Kill() {
    if (auto* data = engine::Engine::Get().FindObjectOfType<Controllers::DataLoading::DataController>()) data->WaitForWorker();
    const std::vector<GrantEntry> before = Journal();
    const DateTime killedAt = DeviceClock::Now();
    engine::Engine::Get().Reset(m_Clock);
    engine::Application::ResetState();
    engine::PlayerPrefs::Reload();
    ++m_Summary.kills;
    if (!Start()) return;
    CheckEventMines(true);
    // The journal that came back is the one of a save pass: the same entries in the same
    // order, the last ones missing at most (paid after that pass and lost with the kill),
    // then what the start itself paid.
    std::vector<GrantEntry> after;
    for (const auto& entry : Journal())
        if (entry.at.Data() <= killedAt) after.push_back(entry);
    if (after.size() > before.size()) {
        Fail(fmt::format("after a kill the journal of grants holds {} entries paid before it, more than the {} it held", after.size(), before.size()));
        return;
    }
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i].kind != before[i].kind || after[i].key != before[i].key) {
            Fail(fmt::format("after a kill grant {} of the journal reads {} {}, before it {} {}", i + 1, after[i].kind, after[i].key, before[i].kind,
                             before[i].key));
            return;
        }
}

// The player closes the game, as the app closes, and opens it again at `until`.
void MonthOfPlay::Away(double until) {
    engine::Application::Quit();
    engine::Engine::Get().Reset(m_Clock);
    engine::Application::ResetState();
    engine::PlayerPrefs::Reload();
    m_Clock->Advance(until - Now());
    ++m_Summary.closes;
    Start();
}

void MonthOfPlay::Look() {
    for (auto& row : m_Route)
        if (row.when(*this)) {
            row.act(*this);
            ++m_Summary.actions[row.action];
        }
}

bool MonthOfPlay::Run() {
    bool opened = false;
    for (int day = 0; day < m_Settings.days; ++day) {
        for (const auto& [from, to] : m_Settings.sessions) {
            const double start = day * kDay + from * kHour, end = day * kDay + to * kHour;
            if (!opened) {
                m_Clock->Advance(start - Now());
                if (!Start()) return false;
                m_RunStart = Now();
                m_Summary.newGameKb = ResidentKb();
                opened = true;
            } else {
                Away(start);
            }
            Play(end);
            CheckBalances();
            CheckGrants();
            CheckEventMines();
        }
        CheckDailyPaidToday();
    }
    CheckMemory();
    Summarize();
    return opened;
}

void MonthOfPlay::Play(double until) {
    double lastChecks = Now();
    while (Now() < until) {
        // The tutorial's steps wait on their animations, which want frames of a second at
        // most: while it runs the player plays in such frames and looks at every one.
        const bool tutorial = InTutorial();
        const double dt = std::min(tutorial ? 1.0 : m_Settings.step, until - Now());
        Timed(m_Summary.framesSeconds, [&] { engine::Engine::Get().RunFrames(1, dt); });
        ++m_Summary.frames;
        // Then the player looks at the game every five minutes.
        if (tutorial || DueEvery("look", 300)) Timed(m_Summary.looksSeconds, [&] { Look(); });
        if (Now() - lastChecks >= 1800) {
            lastChecks = Now();
            CheckBalances();
            CheckGrants();
            CheckWheelCalendar();
            CheckWeekendCalendar();
            CheckPassCalendar();
            CheckEventMines();
            CheckMemory();
        }
        if (m_NextKill < m_KillMoments.size() && Now() >= m_KillMoments[m_NextKill]) {
            ++m_NextKill;
            Kill();
        }
    }
}

void MonthOfPlay::CheckBalances() {
    auto check = [this](const std::string& name, const Utility::Datas::BigIntegerWrapper& value) {
        if (value.Sign() < 0) Fail(name + " is negative: " + value.ToString());
    };
    if (auto* soft = SoftCurrencyController::Instance())
        for (Island island : {Island::Island1, Island::Island2, Island::Island3, Island::Island4, Island::Island5, Island::Island6,
                              Island::EventLocation, Island::WeekendIsland})
            if (soft->HasWallet(island)) check(fmt::format("the soft coins of island {}", static_cast<int>(island)), Utility::Datas::BigIntegerWrapper(*soft->GetCurrencyValue(island)));
    if (auto* hard = HardCurrencyController::Instance()) check("the gems", Utility::Datas::BigIntegerWrapper(*hard->CurrencyValue()));
    if (auto* event = EventCurrencyController::Instance(); event && event->GetData().CurrencyValue())
        check("the event coins", *event->GetData().CurrencyValue());
    if (auto* continent = ContinentCurrencyController::Instance())
        for (ContinentCurrencyType type : kAllContinentCurrencyTypes)
            if (auto value = continent->GetCurrencyValue(type)) check("the continent currency " + ToString(type), Utility::Datas::BigIntegerWrapper(*value));
    if (auto* season = PointSeasonController::Instance()) {
        const double points = season->Data().pointSeason_currency;
        if (!std::isfinite(points) || points < 0) Fail(fmt::format("the season points are {}", points));
    }
}

// Every grant is in the journal once: a name entered twice is a thing paid twice.
void MonthOfPlay::CheckGrants() {
    std::map<std::string, int> seen;
    for (const auto& entry : Journal()) {
        const std::string name = entry.kind + " " + entry.key;
        if (++seen[name] == 2 && !m_Reported[name]) {
            m_Reported[name] = true;
            Fail(fmt::format("the grant \"{}\" was paid twice (the second time at {})", name, FormatRoundTrip(entry.at.Data())));
        }
    }
}

// A start on a later date than the last card's has a card due; any other start has none.
void MonthOfPlay::CheckDailyCalendar(bool atStart) {
    DailyBonusController* bonus = DailyBonusController::Instance();
    if (!atStart || !bonus) return;
    const std::string last = LastDailyDate();
    const std::string today = DateText(DeviceClock::Now());
    const bool due = last.empty() || today > last;
    if (bonus->NewDay() != due)
        Fail(fmt::format("the daily bonus opened on {} has {} due, but its last card was taken on {}", today, bonus->NewDay() ? "a card" : "no card",
                         last.empty() ? "no day" : last));
}

// Once the daily bonus is open to the player, each day of play pays one card dated that day.
void MonthOfPlay::CheckDailyPaidToday() {
    DailyBonusController* bonus = DailyBonusController::Instance();
    if (!bonus || !bonus->ValidateEnableMechanic()) return;
    const std::string today = DateText(DeviceClock::Now());
    if (LastDailyDate() != today) Fail("no daily card was paid on " + today + " (card " + std::to_string(bonus->Day()) + " is next)");
}

// The wheel is open in the first part of each of its cycles and closed in the rest.
void MonthOfPlay::CheckWheelCalendar() {
    auto* wheel = MetaGame::FortuneWheel::FortuneWheelController::Instance();
    if (!wheel || !wheel->IsSwitchedOn() || !wheel->IsUnlocked()) return;
    const float position = wheel->CyclePosition();
    // A moment next to a phase change may fall either side of it.
    if (std::fabs(position - wheel->EnablePeriod()) < 1 || position < 1) return;
    const bool open = position < wheel->EnablePeriod();
    if (wheel->IsOpen() != open)
        Fail(fmt::format("the fortune wheel is {} {:.0f} s into its cycle (open for {:.0f} s, closed for {:.0f} s)", wheel->IsOpen() ? "open" : "closed",
                         position, wheel->EnablePeriod(), wheel->DisablePeriod()));
}

// The weekend mine runs from its opening weekday at its hour for three days, and only then;
// once open it stays open to the window's end.
void MonthOfPlay::CheckWeekendCalendar() {
    auto* weekend = WeekendMineController::Instance();
    const IWeekendMineConfig* config = weekend ? weekend->Config() : nullptr;
    if (!config) return;
    const DateTime now = DeviceClock::Now();
    const double intoDay = SpanToSeconds(now - DateOnly(now));
    double offset = ((static_cast<int>(WeekdayOf(now)) - static_cast<int>(config->StartDayOfWeek()) + 7) % 7) * kDay + intoDay - config->Hour() * kHour;
    if (offset < 0) offset += 7 * kDay;
    constexpr double kLength = 3 * kDay;
    // A moment next to the window's edges may fall either side of them.
    if (offset < 2 * kHour || std::fabs(offset - kLength) < 2 * kHour || offset > 7 * kDay - 2 * kHour) return;
    const bool inWindow = offset < kLength;
    const std::string when = FormatRoundTrip(now).substr(0, 16);
    if (weekend->IsEventEnable() && !inWindow) Fail("the weekend mine is open on " + when + ", outside its weekend");
    const double windowStart = Now() - offset;
    if (inWindow && weekend->IsEventEnable()) m_WeekendsOpened[static_cast<long long>(windowStart)] = true;
    if (inWindow && !weekend->IsEventEnable() && m_WeekendsOpened.count(static_cast<long long>(windowStart)))
        Fail("the weekend mine closed on " + when + ", before its weekend ended");
}

// A pass is in progress only within its run, and a level is paid only within the run (or the
// pause after it) that the journal names it by.
void MonthOfPlay::CheckPassCalendar() {
    auto* passes = AllBattlePassController::Instance();
    if (!passes) return;
    const DateTime now = DeviceClock::Now();
    for (const std::string& id : passes->PassIds()) {
        BattlePassParameters* pass = passes->GetParameters(id);
        if (!pass || !pass->m_BattlePassData) continue;
        const BattlePassConfig& config = pass->m_BattlePassConfig;
        // A pass without a run length of its own (the weekend's) follows another calendar.
        if (config.m_PassTimeProgress <= 0) continue;
        const auto start = pass->m_BattlePassData->StartPass();
        // The state moves on its timer's next tick: an hour's grace at the run's end.
        if (pass->m_BattlePassData->State() == BattlePassStateMachineConfigurator::InProgressName && start &&
            (now < *start || now > *start + SecondsToSpan(config.m_PassTimeProgress + kHour)))
            Fail(fmt::format("the pass {} is in progress on {}, outside its run from {} for {:.0f} s", id, FormatRoundTrip(now), FormatRoundTrip(*start),
                             config.m_PassTimeProgress));
        const std::string prefix = id + " run ";
        for (const auto& entry : Journal()) {
            if (entry.kind != "pass" || entry.key.rfind(prefix, 0) != 0) continue;
            DateTime runStart;
            if (!ParseRoundTrip(entry.key.substr(prefix.size(), 27), runStart)) continue;
            const DateTime paid = entry.at.Data();
            if (paid < runStart || paid > runStart + SecondsToSpan(config.m_PassTimeProgress + config.m_PassTimeWait + kHour)) {
                const std::string name = "outside " + entry.key;
                if (m_Reported[name]) continue;
                m_Reported[name] = true;
                Fail(fmt::format("the pass level \"{}\" was paid on {}, outside its run", entry.key, FormatRoundTrip(paid)));
            }
        }
    }
}

// Each event mine the player joined pays its done tasks once it has ended: one journal entry a
// task, under the event's name, at least as many as the tasks seen done (a kill takes back
// what its last save pass did not hold).
void MonthOfPlay::CheckEventMines(bool afterKill) {
    auto* event = EventMineController::Instance();
    auto* tasks = TasksEventController::Instance();
    if (!event || !tasks) return;
    std::string joined;
    if (event->Data().TakePartEvent) {
        joined = fmt::format("mine {} {}", event->Data().CurrentEventIndex, FormatRoundTrip(event->Data().TimeStart()));
        const auto& done = tasks->Data().taskEventDatas;
        const int count = static_cast<int>(std::count_if(done.begin(), done.end(), [](const auto& task) { return task.IsDone; }));
        int& seen = m_EventMinesJoined[joined];
        seen = afterKill ? count : std::max(seen, count);
    }
    m_EventMineJoined = joined;
    for (const auto& [name, done] : m_EventMinesJoined) {
        if (name == m_EventMineJoined || m_Reported["paid " + name]) continue;
        const std::string prefix = name + " task ";
        const auto& entries = Journal();
        const int paid = static_cast<int>(
            std::count_if(entries.begin(), entries.end(), [&](const GrantEntry& entry) { return entry.kind == "event" && entry.key.rfind(prefix, 0) == 0; }));
        if (paid < done) {
            m_Reported["paid " + name] = true;
            Fail(fmt::format("the event {} ended with {} tasks done, but the journal holds {} of its task rewards", name, done, paid));
        }
    }
}

void MonthOfPlay::CheckMemory() {
    const long now = ResidentKb();
    m_Summary.peakKb = std::max(m_Summary.peakKb, now);
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the process also holds the sanitizer's quarantine of freed blocks
    // (256 MB by default) and its shadow: what it holds is not the game's, and the bound is the
    // release build's to check. The figures are still printed.
    constexpr bool kBoundHolds = false;
#else
    constexpr bool kBoundHolds = true;
#endif
    if (kBoundHolds && m_Summary.newGameKb > 0 && now > 2 * m_Summary.newGameKb)
        Fail(fmt::format("the game holds {} kB, more than twice the {} kB of the new game", now, m_Summary.newGameKb));
}

void MonthOfPlay::Summarize() {
    m_Summary.days = m_Settings.days;
    if (auto* prestige = PrestigeController::Instance()) m_Summary.prestiges = prestige->GetAllPrestigeLevel();
    if (auto* locations = LocationsController::Instance())
        if (auto opened = locations->OpenedLocationKeys()) m_Summary.locationsOpened = static_cast<int>(opened->size());
    if (auto* soft = SoftCurrencyController::Instance())
        for (Island island : {Island::Island1, Island::Island2, Island::Island3, Island::Island4, Island::Island5, Island::Island6})
            if (soft->HasWallet(island))
                m_Summary.currencies[fmt::format("soft island {}", static_cast<int>(island) + 1)] =
                    Utility::Datas::BigIntegerWrapper(*soft->GetCurrencyValue(island)).ToString();
    if (auto* hard = HardCurrencyController::Instance()) m_Summary.currencies["gems"] = Utility::Datas::BigIntegerWrapper(*hard->CurrencyValue()).ToString();
    if (auto* season = PointSeasonController::Instance()) m_Summary.currencies["season points"] = fmt::format("{}", season->Data().pointSeason_currency);
    m_Summary.weekendsOpened = static_cast<int>(m_WeekendsOpened.size());
    m_Summary.eventMinesJoined = static_cast<int>(m_EventMinesJoined.size());
    m_Summary.grantsByKind.clear();
    for (const auto& entry : Journal()) ++m_Summary.grantsByKind[entry.kind];
}

std::string MonthOfPlay::SummaryText() const {
    std::ostringstream out;
    const Summary& s = m_Summary;
    out << fmt::format("days {}, prestiges {}, locations opened {}, weekend mines opened {}, event mines joined {}, games closed and opened again {}, kills {}\n",
                       s.days, s.prestiges, s.locationsOpened, s.weekendsOpened, s.eventMinesJoined, s.closes, s.kills);
    out << "currencies:";
    for (const auto& [name, value] : s.currencies) out << fmt::format(" {}={}", name, value);
    out << "\ngrants:";
    for (const auto& [kind, count] : s.grantsByKind) out << fmt::format(" {}={}", kind, count);
    out << "\nactions:";
    for (const auto& [action, count] : s.actions) out << fmt::format(" \"{}\"={}", action, count);
    out << fmt::format("\nmemory: new game {} kB, peak {} kB\n", s.newGameKb, s.peakKb);
    out << fmt::format("time: {} frames {:.1f} s, the player's looks {:.1f} s, starts {:.1f} s\n", s.frames, s.framesSeconds, s.looksSeconds, s.startsSeconds);
    return out.str();
}

}  // namespace month_of_play
