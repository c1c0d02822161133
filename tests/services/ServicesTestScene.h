/*
 * Gives the service tests a common fixture on top of the window scene. SetUp offers the two
 * recorders and the notification service through the container's beans, the code under test finds
 * them there by interface, and a test then reads what was recorded from the members. TearDown
 * withdraws them before the scene goes.
 */
#pragma once
// The window layer with the player services' windows, a recording analytics service and
// address opener, and the notification schedule file in the test's data folder.
#include <memory>
#include <string>
#include <vector>

#include "WindowTestScene.h"
#include "core/SoundConfig.h"
#include "data/Localization/LocalizeMain.h"
#include "platform/engine/Files.h"
#include "platform/services/IUrlOpener.h"
#include "platform/services/Desktop/ScheduleFileNotifications.h"
#include "platform/services/IAnalyticEvents.h"
#include "screens/RateUs/RateUsWindows.h"
#include "screens/Settings/SettingsWindow.h"
#include "services/Player/IPlayerProperties.h"
#include "services/Settings/LinkSettings.h"

namespace services_test {

class RecordingAnalytics final : public services::IAnalyticEvents {
public:
    struct Event {
        std::string name;
        nlohmann::json parameters;
        // The player's properties as the facade would have stamped them on the event.
        nlohmann::json userProperties = nlohmann::json::object();
    };
    std::vector<Event> events;
    void LogEvent(const std::string& name, const nlohmann::json& parameters, services::AnalyticType) override {
        Event event{name, parameters};
        // The properties are read at the moment of logging, so later changes to the player do not
        // alter recorded events. Without a provided player the object stays empty.
        if (const auto* player = Hollin::Beans::Find<IPlayerProperties>())
            for (const auto& [key, value] : player->GetUserProperties()) event.userProperties[key] = value;
        events.push_back(std::move(event));
    }
    std::vector<Event> Named(const std::string& name) const {
        std::vector<Event> out;
        for (auto& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }
};

class RecordingOpener final : public services::IUrlOpener {
public:
    std::vector<std::string> opened;
    bool OpenURL(const std::string& url) override {
        opened.push_back(url);
        // Reports success although nothing is opened, so callers go on as after a working link.
        return true;
    }
};

class ServicesTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        Localization::LocalizeMain::Install();
        LinkSettings::Set({"help@mine.example", "https://mine.example/terms", "https://mine.example/store"});
        m_Notifications = std::make_unique<services::ScheduleFileNotifications>(m_DataDir);
        m_Subscriptions.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&m_Analytics));
        m_Subscriptions.push_back(Hollin::Beans::Provide<services::IUrlOpener>(&m_Opener));
        m_Subscriptions.push_back(Hollin::Beans::Provide<services::ILocalNotifications>(m_Notifications.get()));
    }
    void TearDown() override {
        // The beans were given raw pointers, so the registrations go first and the notification
        // service they point to afterwards.
        m_Subscriptions.clear();
        m_Notifications.reset();
        WindowsTest::TearDown();
    }
    // A sound table of short clips, so the pooled players come back within a test.
    static std::shared_ptr<SoundConfig> ShortSounds() {
        auto config = std::make_shared<SoundConfig>();
        // Starts at 1, so the enum's value 0 gets no clip, and ends with
        // FortuneWheelCompleteSelect included. A sound added after that one needs the bound moved.
        // Effects last 0.5 s and music 30 s.
        for (int type = 1; type <= static_cast<int>(SoundType::FortuneWheelCompleteSelect); ++type) {
            const auto sound = static_cast<SoundType>(type);
            config->typedSounds.push_back({sound, {ToString(sound), sound == SoundType::Music ? 30.0f : 0.5f}});
        }
        return config;
    }
    nlohmann::json ScheduleFile() const {
        auto text = engine::ReadWholeFile(m_DataDir / services::ScheduleFileNotifications::FileName);
        // A missing file gives a null value. With exceptions switched off, text that does not
        // parse gives a discarded value instead of throwing.
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }

    RecordingAnalytics m_Analytics;
    RecordingOpener m_Opener;
    std::unique_ptr<services::ScheduleFileNotifications> m_Notifications;
};

}  // namespace services_test
