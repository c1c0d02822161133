/*
 * Writes records through the analytics journal and reads the files back to check rotation by size,
 * the removal of secret keys, and what the analytics services put into it. The journal keeps a
 * current file and one rotated copy, and each record is a line of JSON. The last test goes through
 * the shared AnalyticsSdks instance and resets it before and after.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/services/AnalyticsLogFile.h"
#include "platform/services/AnalyticsSdks.h"

namespace analytics_log_file_tests_file {

using services::AnalyticsLogFile;

// Parses one JSON value per line. A half-written line makes the parser throw and so fails the
// test; a file that does not exist gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AnalyticsLogFileTest : public testing_support::EngineTest {};

TEST_F(AnalyticsLogFileTest, AFullFileIsRotatedWholeAndTheNextLineStartsANewOne) {
    AnalyticsLogFile file("journal", 100);
    // Each line is {"n":<k>} and a newline: 8 bytes, so twelve lines (two of them 9 bytes) fill 98 of the 100 bytes.
    for (int n = 0; n < 12; ++n) ASSERT_TRUE(file.Append({{"n", n}}));
    EXPECT_FALSE(std::filesystem::exists(file.RotatedPath()));
    ASSERT_EQ(std::filesystem::file_size(file.Path()), 98u);

    ASSERT_TRUE(file.Append({{"n", 12}}));
    const auto rotated = ReadLines(file.RotatedPath());
    ASSERT_EQ(rotated.size(), 12u);
    for (int n = 0; n < 12; ++n) EXPECT_EQ(rotated[n]["n"], n);
    const auto current = ReadLines(file.Path());
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0]["n"], 12);

    // The next rotation replaces the older copy with the newly full file.
    for (int n = 13; n < 30; ++n) ASSERT_TRUE(file.Append({{"n", n}}));
    const auto second = ReadLines(file.RotatedPath());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front()["n"], 12);
    EXPECT_EQ(ReadLines(file.Path()).back()["n"], 29);
    EXPECT_EQ(second.size() + ReadLines(file.Path()).size(), 30u - 12u);
}

TEST_F(AnalyticsLogFileTest, ALineLongerThanTheLimitIsStillWritten) {
    AnalyticsLogFile file("journal", 10);
    // This line alone is over the limit of 10 bytes, so rotating could never make room for it. It
    // is written anyway, and the next append moves it to the rotated file.
    ASSERT_TRUE(file.Append({{"text", std::string(50, 'x')}}));
    ASSERT_TRUE(file.Append({{"text", "y"}}));
    EXPECT_EQ(ReadLines(file.RotatedPath()).at(0)["text"], std::string(50, 'x'));
    EXPECT_EQ(ReadLines(file.Path()).at(0)["text"], "y");
}

TEST_F(AnalyticsLogFileTest, KeysNamingASecretNeverReachTheFile) {
    AnalyticsLogFile file("journal");
    // The secret keys differ in case and in the use of underscores, and sit in nested objects and
    // inside an array. Each has a harmless neighbour that must survive, so dropping the whole
    // object would fail too.
    nlohmann::json record = {{"event", "Login"},
                             {"parameters",
                              {{"RestoreKey", "r-123"}, {"password", "p"}, {"push_token", "t"}, {"ApiKey", "k"}, {"Source", "shop"}}},
                             {"user_properties", {{"client_secret", "s"}, {"cash", "10"}}},
                             {"list", {{{"authToken", "a"}, {"Level", 2}}}}};
    ASSERT_TRUE(file.Append(record));
    const auto line = ReadLines(file.Path()).at(0);
    EXPECT_EQ(line["parameters"], (nlohmann::json{{"Source", "shop"}}));
    EXPECT_EQ(line["user_properties"], (nlohmann::json{{"cash", "10"}}));
    EXPECT_EQ(line["list"], (nlohmann::json::array({{{"Level", 2}}})));
    EXPECT_EQ(line["event"], "Login");
}

TEST_F(AnalyticsLogFileTest, TheServicesJournalStartsAndEventsButNoKeyOrToken) {
    services::AnalyticsSdks::Reset();
    auto& sdks = services::AnalyticsSdks::Get();
    // Set before Init, yet expected on the event logged later. It makes no line of its own: the
    // journal holds just the start and the event.
    sdks.product.SetUserProperties({{"cash", "5"}});
    sdks.product.Init("us", true);
    sdks.product.LogEvent("Mine_up", {{"Level", 2}});
    sdks.attribution.SetPushToken("device-push-token-123");

    const auto product = ReadLines(sdks.product.File().Path());
    ASSERT_EQ(product.size(), 2u);
    EXPECT_EQ(product[0]["kind"], "start");
    EXPECT_EQ(product[0]["project"], "us");
    EXPECT_EQ(product[1]["event"], "Mine_up");
    EXPECT_EQ(product[1]["parameters"]["Level"], 2);
    EXPECT_EQ(product[1]["user_properties"]["cash"], "5");
    // Read as raw text rather than parsed, so the token would be found under any key or inside any
    // value.
    std::ifstream in(sdks.attribution.File().Path());
    const std::string attribution((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(attribution.find("device-push-token-123"), std::string::npos);
    services::AnalyticsSdks::Reset();
}

}  // namespace
