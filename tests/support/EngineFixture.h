#pragma once
// Test fixtures: a fresh engine on a manual clock, and a capture of the engine log.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture();
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return m_Lines; }
    std::vector<std::string> Texts() const;
    std::vector<std::string> Errors() const;
    int Count(const std::string& text) const;
    bool Contains(const std::string& fragment) const;
    void Clear() { m_Lines.clear(); }

private:
    std::vector<Line> m_Lines;
    engine::Subscription m_Subscription;
};

// Each test gets an empty engine on a manual clock and its own temporary data folder.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Advances the clock by dt and runs one frame, `frames` times.
    void Frames(int frames = 1, double dt = 1.0 / 60.0) { engine::Engine::Get().RunFrames(frames, dt); }
    // Runs frames of dt until `seconds` of clock time have passed.
    void Seconds(double seconds, double dt = 1.0 / 60.0);

    std::shared_ptr<engine::ManualClock> m_Clock;
    std::filesystem::path m_DataDir;
    LogCapture m_Log;
};

}  // namespace testing_support
