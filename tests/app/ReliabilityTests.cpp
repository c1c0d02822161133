// The whole game, killed at random moments of an earning run and started again on the same
// data folder, fifty times. The moments are seeded and counted in simulated seconds (status
// lines), so the run is the same every time and never waits on a clock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"
#include "data/Controllers/DataLoading/SavePassWriter.h"
#include "platform/engine/Files.h"
#include "world/Currency/SoftCurrencyData.h"

namespace fs = std::filesystem;

namespace reliability_tests_file {

using Controllers::DataLoading::DataLoaderFromFile;
using Controllers::DataLoading::SavePassWriter;
using Utility::Datas::BigIntegerWrapper;

constexpr int kKills = 50;
// The first autosave comes a minute into a run and takes a while to flush: kills fall before,
// while and after it is written; the others fall into the start, while the folder is
// recovered and the records load.
constexpr int kAutosaveSecond = 61;
// Simulated seconds that go by while a pass is flushed; fewer in a sanitizer build, whose
// simulation is slower against the same disk.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kPassSeconds = 12;
#else
constexpr int kPassSeconds = 30;
#endif

int KillSecond(std::mt19937& rng) {
    if (std::uniform_int_distribution<int>(0, 9)(rng) < 4) return std::uniform_int_distribution<int>(1, 20)(rng);
    return std::uniform_int_distribution<int>(kAutosaveSecond - 4, kAutosaveSecond + kPassSeconds)(rng);
}

struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child Spawn(const std::vector<std::string>& args) {
    int pipeEnds[2];
    Child child;
    if (pipe(pipeEnds) != 0) return child;
    child.pid = fork();
    if (child.pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        // The game's own error lines go to its log, which the test reads.
        if (int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    child.out = pipeEnds[0];
    return child;
}

// The first `count` lines the child prints, fewer when it ends before.
std::vector<std::string> ReadLines(int fd, int count) {
    std::vector<std::string> lines;
    std::string current;
    char byte;
    while (static_cast<int>(lines.size()) < count && read(fd, &byte, 1) == 1) {
        if (byte != '\n') {
            current += byte;
            continue;
        }
        lines.push_back(std::move(current));
        current.clear();
    }
    return lines;
}

int Wait(const Child& child) {
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (child.out >= 0) close(child.out);
    return status;
}

// The digits that follow `key` in `line`, if any.
std::optional<std::string> NumberAfter(const std::string& line, const std::string& key) {
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t start = at + key.size();
    std::size_t end = start;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
    if (end == start) return std::nullopt;
    return line.substr(start, end - start);
}

// The soft balance of the first island shown by the last status line that has one.
std::optional<BigIntegerWrapper> ShownSoft(const std::vector<std::string>& lines) {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (auto digits = NumberAfter(*it, " soft=")) return BigIntegerWrapper::Parse(*digits);
    return std::nullopt;
}

struct Disk {
    std::uint64_t serial = 0;
    BigIntegerWrapper soft;
};

// What the next start will load: the folder as the kill left it, copied aside and recovered
// the way a start recovers it. Every record the pass's marker names must be the one it wrote.
Disk Inspect(const fs::path& dataDir, const fs::path& scratch) {
    Disk disk;
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const char* name : {"Data", "Data.new", "Data.old"})
        if (fs::exists(dataDir / name)) fs::copy(dataDir / name, scratch / name, fs::copy_options::recursive);
    SavePassWriter writer(scratch / "Data");
    disk.serial = writer.Recover();
    EXPECT_GT(disk.serial, 0u) << "no complete pass";
    std::ifstream marker(scratch / "Data" / SavePassWriter::kMarker);
    std::string line;
    std::getline(marker, line);
    int records = 0;
    while (std::getline(marker, line)) {
        std::istringstream fields(line);
        std::string name, size, hash;
        fields >> name >> size >> hash;
        auto bytes = engine::ReadWholeFile(scratch / "Data" / name);
        EXPECT_TRUE(bytes.has_value()) << name << " of pass " << disk.serial << " is missing";
        if (bytes) {
            EXPECT_EQ(SavePassWriter::Fingerprint(*bytes), size + " " + hash) << name << " is not the record of pass " << disk.serial;
        }
        ++records;
    }
    EXPECT_GE(records, 10) << "pass " << disk.serial << " names too few records";
    for (const auto& entry : fs::directory_iterator(scratch / "Data")) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.ends_with(".bad")) << name << ": a record did not load";
        EXPECT_FALSE(name.ends_with(".tmp")) << name << " left behind";
    }
    auto soft = DataLoaderFromFile().Load<SoftCurrencyData>((scratch / "Data" / "SoftCurrencyController.data").string());
    EXPECT_TRUE(soft) << "no soft wallets in pass " << disk.serial;
    if (soft)
        for (const auto& wallet : soft->softIslands)
            if (wallet.Island == Island::Island1 && wallet.CurrencyValue()) {
                disk.soft = *wallet.CurrencyValue();
                break;
            }
    return disk;
}

// The newest pass the run's log says was written whole, and the lines that tell of a save
// that did not load or was not written.
std::uint64_t LastCompletedPass(const fs::path& log, std::vector<std::string>* problems) {
    std::ifstream in(log);
    std::string line;
    std::uint64_t last = 0;
    while (std::getline(in, line)) {
        if (auto pass = NumberAfter(line, "Save All, pass ")) last = std::max<std::uint64_t>(last, std::stoull(*pass));
        if (line.find("[path: ") != std::string::npos || line.find("not saved") != std::string::npos ||
            line.find("SavePassWriter >>> cannot") != std::string::npos || line.find("unexpected record") != std::string::npos)
            problems->push_back(line);
    }
    return last;
}

class ReliabilityTest : public testing_support::EngineTest {};

TEST_F(ReliabilityTest, AnEarningMineKilledAtFiftyMomentsLosesNothingAndMixesNoPasses) {
    const fs::path data = m_DataDir / "game";
    const fs::path scratch = m_DataDir / "inspect";
    {
        Child setup = Spawn({EARNING_MINE, data.string()});
        ReadLines(setup.out, 1);
        const int status = Wait(setup);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the mine could not be made to earn";
    }
    Disk before = Inspect(data, scratch);
    ASSERT_GT(before.soft.Sign(), 0);
    std::mt19937 rng(20261227);
    int passesSeen = 0;
    int killsInsideAPass = 0;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        const int seconds = KillSecond(rng);
        Child run = Spawn({MINE_BINARY, "--headless", "--seconds", "100000", "--data-dir", data.string()});
        ASSERT_GT(run.pid, 0);
        const std::vector<std::string> lines = ReadLines(run.out, seconds);
        kill(run.pid, SIGKILL);
        const int status = Wait(run);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended by itself after " << lines.size() << " lines";

        std::vector<std::string> problems;
        const std::uint64_t completed = LastCompletedPass(data / "mine.log", &problems);
        EXPECT_TRUE(problems.empty()) << problems.front();
        // What the start loaded is what the folder held, with nothing taken away.
        if (auto shown = ShownSoft(lines)) {
            EXPECT_GE(*shown, before.soft) << "the start lost money";
        }

        if (fs::exists(data / "Data.new") || fs::exists(data / "Data.old") || !fs::exists(data / "Data")) ++killsInsideAPass;
        const Disk after = Inspect(data, scratch);
        if (HasFailure()) return;
        EXPECT_GE(after.serial, completed) << "a completed pass was lost";
        EXPECT_GE(after.serial, before.serial);
        EXPECT_GE(after.soft, before.soft) << "the balance on disk went back";
        if (after.serial > before.serial) ++passesSeen;
        before = after;
    }
    std::printf("%d kills: %d after a new pass, %d inside one\n", kKills, passesSeen, killsInsideAPass);
    // The moments must have fallen after passes too, not only before them. (How many fall
    // inside one depends on how fast the disk flushes: none on a memory file system.)
    EXPECT_GE(passesSeen, 3);
}

}  // namespace
