/*
 * Writes JSON camera settings under the test's data directory, loads them through CameraConfig and
 * compares the limits with the written values or with the defaults. SetUp points the resource root
 * at that directory, so Load sees what the test has just written, and the log tells whether an
 * error was reported.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "platform/engine/Resources.h"
#include "ui/Camera/CameraConfig.h"

namespace camera_config_tests_file {

class CameraConfigTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The root is static state shared by the whole process. It is saved here and put back in
        // TearDown, or later tests would look for their assets in this directory.
        m_OldRoot = engine::Resources::Root();
        engine::Resources::SetRoot(m_DataDir);
        std::filesystem::create_directories(m_DataDir / "Data/Camera");
    }
    void TearDown() override {
        engine::Resources::SetRoot(m_OldRoot);
        EngineTest::TearDown();
    }
    void Write(const std::string& text) { std::ofstream(m_DataDir / CameraConfig::kAssetPath) << text; }
    std::filesystem::path m_OldRoot;
};

TEST_F(CameraConfigTest, ReadsTheVerticalLimits) {
    Write(R"({"limitYMin": -40.5, "limitYMax": 2, "speedStop": 0.3})");
    auto config = CameraConfig::Load();
    EXPECT_FLOAT_EQ(config->LimitYMin(), -40.5f);
    EXPECT_FLOAT_EQ(config->LimitYMax(), 2);
    EXPECT_FLOAT_EQ(config->SpeedStop(), 0.3f);
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(CameraConfigTest, ABrokenAssetIsNamedAndTheDefaultsStandIn) {
    const CameraConfig defaults;
    struct Case {
        const char* text;
        const char* says;
    };
    // A null text leaves the asset absent. The last row is well-formed JSON with numeric fields,
    // but 5 is above 1, so neither value may be kept.
    const Case cases[] = {{nullptr, "missing"},
                          {"{not json", "not a JSON object"},
                          {R"({"limitYMax": "high"})", "field \"limitYMax\" is not a number"},
                          {R"({"limitYMin": 5, "limitYMax": 1})", "limitYMin is above limitYMax"}};
    for (const Case& c : cases) {
        std::filesystem::remove(m_DataDir / CameraConfig::kAssetPath);
        if (c.text) Write(c.text);
        // Cleared for each case so that the check for exactly one error counts this load alone.
        m_Log.Clear();
        auto config = CameraConfig::Load();
        EXPECT_FLOAT_EQ(config->LimitYMin(), defaults.LimitYMin()) << c.says;
        EXPECT_FLOAT_EQ(config->LimitYMax(), defaults.LimitYMax()) << c.says;
        ASSERT_EQ(m_Log.Errors().size(), 1u) << c.says;
        EXPECT_NE(m_Log.Errors()[0].find(std::string(CameraConfig::kAssetPath) + ": " + c.says), std::string::npos) << m_Log.Errors()[0];
    }
}

}  // namespace
