#pragma once
// Weeks of play of the whole game on the manual clock, from a new game on its own data folder:
// a scripted player follows a route (rows of a condition and an action) in three sessions a
// day, closing the game in between, and the game is killed and started again on the same
// folder at seeded moments. The game's own records are checked all the way: balances,
// the journal of grants, the calendars of the timed features, the saves after every kill and
// the memory held. Each failed check is one line naming the day and the value.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace month_of_play {

class MonthOfPlay;

// One row of the player's route: when `when` holds at a look at the game, `act` is done.
struct RouteRow {
    const char* action;
    std::function<bool(MonthOfPlay&)> when;
    std::function<void(MonthOfPlay&)> act;
};

struct Settings {
    std::filesystem::path dataDir;
    int days = 7;
    // Seconds of one frame of play once the tutorial is done (every worker hands the rest of a
    // long frame on, so the step changes how often the game is looked at, not what it earns).
    double step = 60;
    int kills = 10;
    std::uint32_t seed = 81;
    // The player's sessions of a day, from and to an hour: the game is closed in between.
    std::vector<std::pair<double, double>> sessions{{8, 9}, {13, 13.5}, {20, 20.5}};
};

struct Summary {
    int days = 0;
    int prestiges = 0;
    int locationsOpened = 0;
    int weekendsOpened = 0;
    int eventMinesJoined = 0;
    int kills = 0;
    int closes = 0;
    std::map<std::string, std::string> currencies;
    std::map<std::string, int> grantsByKind;
    std::map<std::string, int> actions;
    long newGameKb = 0;
    long peakKb = 0;
    // Where the run's wall-clock time went.
    long frames = 0;
    double framesSeconds = 0;
    double looksSeconds = 0;
    double startsSeconds = 0;
};

class MonthOfPlay {
public:
    MonthOfPlay(Settings settings, std::vector<RouteRow> route);
    ~MonthOfPlay();

    // Plays every day of the settings; false as soon as the game cannot go on (a start that
    // never reached the game). Failed checks do not stop the run.
    bool Run();

    const std::vector<std::string>& Failures() const { return m_Failures; }
    const Summary& GetSummary() const { return m_Summary; }
    std::string SummaryText() const;

    // For the route's rows.
    int Day() const;
    bool DueEvery(const std::string& row, double seconds);
    // A moment a row notes, and the seconds since (since the run's start before the first).
    void Mark(const std::string& name) { m_Marks[name] = Now(); }
    double SinceMark(const std::string& name) const;
    void Fail(const std::string& what);

private:
    bool Start();
    bool StartGame();
    void Kill();
    void Away(double until);
    void Play(double until);
    void Look();
    void CheckBalances();
    void CheckGrants();
    void CheckDailyCalendar(bool atStart);
    void CheckDailyPaidToday();
    void CheckWheelCalendar();
    void CheckWeekendCalendar();
    void CheckPassCalendar();
    void CheckEventMines(bool afterKill = false);
    void CheckMemory();
    void Summarize();
    double Now() const;

    Settings m_Settings;
    std::vector<RouteRow> m_Route;
    std::shared_ptr<engine::ManualClock> m_Clock;
    engine::Subscription m_LogSink;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Failures;
    std::map<std::string, double> m_LastDone;
    std::map<std::string, double> m_Marks;
    double m_RunStart = 0;
    std::vector<double> m_KillMoments;
    std::size_t m_NextKill = 0;
    Summary m_Summary;
    // What a check has reported already, so that each finding is named once.
    std::map<std::string, bool> m_Reported;
    // The weekends (by their start, in seconds of the clock) the weekend mine was seen open in.
    std::map<long long, bool> m_WeekendsOpened;
    // The event mines the player joined (by their theme and start), with the most tasks seen
    // done in each; the one still joined is named apart.
    std::map<std::string, int> m_EventMinesJoined;
    std::string m_EventMineJoined;
};

}  // namespace month_of_play
