// The game as a player's machine runs it: the `mine` program started as a process and timed
// from its launch to its exit, with the user and system seconds it spent.
// - BM_StartToFirstGameFrame: `mine --headless --seconds 0` on a fresh data folder (what
//   scripts/start-time times), after one warm-up run;
// - BM_StaffedHour: an hour of the staffed save of tests/app at `--step 1`, start-up included.
// Each repetition is one run. After the runs the program prints each one's medians and the
// machine's load average, since everything runs slower on a loaded machine.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Times {
    double wall = 0;
    double user = 0;
    double system = 0;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// Runs the program to its end with its output thrown away; nothing when it could not start or
// did not exit with 0.
std::optional<Times> Run(std::vector<std::string> args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return std::nullopt;
    Times times;
    times.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    times.user = Seconds(usage.ru_utime);
    times.system = Seconds(usage.ru_stime);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return times;
}

fs::path WorkFolder() {
    static const fs::path folder = fs::temp_directory_path() / ("bench_program_" + std::to_string(::getpid()));
    return folder;
}

std::vector<Times>& Runs(const std::string& name) {
    static std::vector<std::pair<std::string, std::vector<Times>>> runs;
    for (auto& [key, list] : runs)
        if (key == name) return list;
    return runs.emplace_back(name, std::vector<Times>{}).second;
}

// One run a repetition; the warm-up run (the program's pages into the cache) is not counted.
template <typename Prepare>
void TimeRuns(benchmark::State& state, const std::string& name, const std::vector<std::string>& args, Prepare&& prepare) {
    static bool warm = false;
    if (!warm) {
        if (!prepare() || !Run(args)) {
            state.SkipWithError(("the program did not run: " + args.front()).c_str());
            return;
        }
        warm = true;
    }
    for (auto _ : state) {
        if (!prepare()) {
            state.SkipWithError("the data folder could not be prepared");
            return;
        }
        const auto times = Run(args);
        if (!times) {
            state.SkipWithError(("the program failed: " + args.front()).c_str());
            return;
        }
        state.SetIterationTime(times->wall);
        state.counters["user_s"] = times->user;
        state.counters["system_s"] = times->system;
        Runs(name).push_back(*times);
    }
}

void BM_StartToFirstGameFrame(benchmark::State& state) {
    const fs::path data = WorkFolder() / "start";
    TimeRuns(state, "BM_StartToFirstGameFrame", {GAME_MINE, "--headless", "--seconds", "0", "--data-dir", data.string()}, [&] {
        std::error_code ec;
        fs::remove_all(data, ec);
        return !ec;
    });
}
BENCHMARK(BM_StartToFirstGameFrame)->Iterations(1)->Repetitions(15)->UseManualTime()->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_StaffedHour(benchmark::State& state) {
    const fs::path data = WorkFolder() / "hour";
    TimeRuns(state, "BM_StaffedHour", {GAME_MINE, "--headless", "--step", "1", "--seconds", "3600", "--data-dir", data.string()}, [&] {
        std::error_code ec;
        fs::remove_all(data, ec);
        return !ec && Run({GAME_STAFFED_SAVE, "write", data.string()}).has_value();
    });
}
BENCHMARK(BM_StaffedHour)->Iterations(1)->Repetitions(5)->UseManualTime()->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Load() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    in >> one;
    return in ? one : std::string("unknown");
}

void PrintMedians(const std::string& name, double goalWall) {
    const std::vector<Times>& runs = Runs(name);
    if (runs.empty()) return;
    std::vector<double> wall, user, system;
    for (const Times& t : runs) {
        wall.push_back(t.wall);
        user.push_back(t.user);
        system.push_back(t.system);
    }
    const double medianWall = Median(wall);
    std::printf("%s, median of %zu runs: %.3f s wall, %.3f s user, %.3f s system; / %.2f s goal = %.2f (load %s)\n", name.c_str(),
                runs.size(), medianWall, Median(user), Median(system), goalWall, medianWall / goalWall, Load().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The goals hold at a load of about 5 on a build machine of 15 cores.
    PrintMedians("BM_StartToFirstGameFrame", 0.1);
    PrintMedians("BM_StaffedHour", 0.4);
    std::error_code ec;
    fs::remove_all(WorkFolder(), ec);
    benchmark::Shutdown();
    return 0;
}
