/*
 * Checks two desktop services through the traces they leave. The URL opener is judged by its
 * return value and by the fixture's log, the notifier by the JSON file it writes into the
 * fixture's data directory. That file is parsed again after a change, because a parsed copy does
 * not follow the disk.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "platform/engine/Files.h"
#include "platform/services/Desktop/ScheduleFileNotifications.h"
#include "platform/services/Desktop/XdgUrlOpener.h"

namespace desktop_services_tests_file {

class DesktopServicesTest : public testing_support::EngineTest {};

TEST_F(DesktopServicesTest, TheOpenerRefusesOtherSchemesAndSaysWhenTheSystemHasNoOpener) {
    services::XdgUrlOpener missing("no-such-opener-anywhere");
    EXPECT_FALSE(missing.OpenURL("mailto:help@mine.example?body=secret%20text"));
    EXPECT_TRUE(m_Log.Contains("no no-such-opener-anywhere on this system"));
    EXPECT_FALSE(m_Log.Contains("secret")) << "the letter itself stays out of the log";

    // /bin/true exits with zero whatever its arguments, so the scheme decides these three results.
    // "-x" has no scheme and could be read as an option by the program.
    services::XdgUrlOpener opener("/bin/true");
    EXPECT_FALSE(opener.OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(opener.OpenURL("-x"));
    EXPECT_TRUE(opener.OpenURL("https://mine.example/terms"));
}

TEST_F(DesktopServicesTest, TheScheduleFileHoldsWhatIsScheduledOnAKnownChannelOnly) {
    services::ScheduleFileNotifications notifications;
    // local_days is wall-clock time without a zone, so the expected "2026-03-04 09:05:00" holds in
    // any time zone.
    const auto fire = std::chrono::local_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours(9) + std::chrono::minutes(5);
    EXPECT_EQ(notifications.Send({"t", "x", fire, 0}, "main"), -1) << "no channel yet";
    notifications.RegisterChannel({"main", "Main", "All", 3});
    EXPECT_GE(notifications.Send({"Title", "Text", fire, 86400}, "main"), 1);
    auto file = nlohmann::json::parse(*engine::ReadWholeFile(m_DataDir / services::ScheduleFileNotifications::FileName));
    ASSERT_EQ(file["notifications"].size(), 1u);
    EXPECT_EQ(file["notifications"][0]["fire_time"], "2026-03-04 09:05:00");
    EXPECT_EQ(file["notifications"][0]["repeat_seconds"], 86400);
    notifications.CancelAll();
    file = nlohmann::json::parse(*engine::ReadWholeFile(m_DataDir / services::ScheduleFileNotifications::FileName));
    EXPECT_TRUE(file["notifications"].empty());
    // Cancelling empties the notifications but keeps the registered channel.
    EXPECT_EQ(file["channels"].size(), 1u);
}

}  // namespace
