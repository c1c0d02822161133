/*
 * Gives each test a freshly reset engine on a manual clock with its own data folder, and records
 * engine log lines for assertions. SetUp and TearDown both reset the one shared engine, so tests
 * in a process must run one after another.
 */
#include "EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

namespace testing_support {

// The sink captures this, so the object must stay at its address while subscribed.
LogCapture::LogCapture()
    : m_Subscription(engine::Debug::AddSink([this](engine::LogLevel level, const std::string& text) { m_Lines.push_back({level, text}); })) {}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    for (auto& l : m_Lines) out.push_back(l.text);
    return out;
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> out;
    for (auto& l : m_Lines)
        if (l.level == engine::LogLevel::Error) out.push_back(l.text);
    return out;
}

int LogCapture::Count(const std::string& text) const {
    return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](auto& l) { return l.text == text; }));
}

bool LogCapture::Contains(const std::string& fragment) const {
    return std::any_of(m_Lines.begin(), m_Lines.end(), [&](auto& l) { return l.text.find(fragment) != std::string::npos; });
}

void EngineTest::SetUp() {
    engine::Debug::SetConsole(false, false);
    // Seeded once per process; later tests draw further numbers, so folder names differ.
    static std::mt19937_64 rng{std::random_device{}()};
    m_DataDir = std::filesystem::temp_directory_path() / ("mine-test-" + std::to_string(rng()));
    std::filesystem::create_directories(m_DataDir);
    engine::Application::SetPersistentDataPath(m_DataDir);
    engine::Application::ResetState();
    engine::PlayerPrefs::Reload();
    m_Clock = std::make_shared<engine::ManualClock>();
    engine::Engine::Get().Reset(m_Clock);
    // Drops lines logged during the set-up, so a test counts only later ones.
    m_Log.Clear();
}

void EngineTest::TearDown() {
    engine::Engine::Get().Reset(std::make_shared<engine::ManualClock>());
    engine::PlayerPrefs::Reload();
    // With an error code, a failed removal is ignored instead of throwing.
    std::error_code ec;
    std::filesystem::remove_all(m_DataDir, ec);
}

void EngineTest::Seconds(double seconds, double dt) {
    // Rounds up: 1 s at 0.3 s gives 4 frames, 1.2 s. The small subtraction keeps floating-point
    // excess from adding a frame.
    int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
    Frames(frames, dt);
}

}  // namespace testing_support
