/*
 * Checks that a process killed while saving leaves files that still load. RunAndKill starts the
 * SAVE_STRESS_CHILD program, counts finished rounds by the bytes it prints into a pipe, then sends
 * SIGKILL. The test repeats this 200 times on the same folder and loads the three records after
 * each kill.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "EngineFixture.h"
#include "SaveTestRecords.h"
#include "data/Controllers/DataLoading/DataLoaderFromFile.h"

namespace save_reliability_tests_file {

class SaveReliabilityTest : public testing_support::EngineTest {};

// Starts the child, lets it finish `rounds` rounds and kills it in the middle of the next.
void RunAndKill(const std::string& dir, int start, int rounds) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::string startText = std::to_string(start);
        execl(SAVE_STRESS_CHILD, SAVE_STRESS_CHILD, dir.c_str(), startText.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit skips the exit handlers and stdio buffers copied from
        // the parent.
        _exit(127);
    }
    // The parent must drop its write end, or read would never report end of file if the child died
    // early.
    close(out[1]);
    char byte;
    for (int i = 0; i < rounds; ++i)
        if (read(out[0], &byte, 1) != 1) break;
    kill(pid, SIGKILL);
    int status = 0;
    // Waiting also makes sure the child is gone before the caller opens its files.
    waitpid(pid, &status, 0);
    close(out[0]);
}

TEST_F(SaveReliabilityTest, KilledWriterLeavesOldOrNewRecordNeverATornOne) {
    std::string dir = (m_DataDir / "Data").string();
    std::filesystem::create_directories(dir);
    std::mt19937 rng(12345);
    Controllers::DataLoading::DataLoaderFromFile loader;
    int start = 1;
    for (int kill = 0; kill < 200; ++kill) {
        int rounds = std::uniform_int_distribution<int>(0, 3)(rng);
        RunAndKill(dir, start, rounds);
        for (int file = 0; file < 3; ++file) {
            std::string path = dir + "/record" + std::to_string(file) + ".data";
            if (!std::filesystem::exists(path)) continue;  // killed before its very first write
            auto record = loader.Load<SaveTests::SampleData>(path);
            ASSERT_TRUE(record) << "kill " << kill << ": " << path << " did not load";
            // Name, history length and history values all follow from level, so a mix of two
            // rounds shows: level 8 needs "v8" and 2000 + 1 * 300 = 2300 eights.
            EXPECT_EQ(record->name, "v" + std::to_string(record->level));
            EXPECT_EQ(record->history.size(), static_cast<std::size_t>(2000 + (record->level % 7) * 300));
            for (int v : record->history) ASSERT_EQ(v, record->level);
            EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
        }
        start += 10;
    }
}

}  // namespace
