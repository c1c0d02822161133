/*
 * Keeps the channels and scheduled notifications in memory and mirrors them to a JSON file.
 * RegisterChannel, an accepted Send and CancelAll change the lists first and then call Write,
 * which rebuilds the whole document from them. The class does not read the file back, so a new
 * object starts with empty lists and ids from 1. Permission requests leave the file alone and are
 * answered from the preset m_Answer.
 */
#include "platform/services/Desktop/ScheduleFileNotifications.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace services {

ScheduleFileNotifications::ScheduleFileNotifications(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

std::filesystem::path ScheduleFileNotifications::FilePath() const {
    return (m_Folder.empty() ? engine::Application::PersistentDataPath() : m_Folder) / FileName;
}

std::string ScheduleFileNotifications::FormatTime(std::chrono::local_seconds time) {
    // floor rounds towards the earlier day, so the time left over is not negative even before
    // 1970: one second before the epoch gives 1969-12-31 and 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

void ScheduleFileNotifications::RegisterChannel(const NotificationChannel& channel) {
    for (auto& known : m_Channels)
        if (known.id == channel.id) {
            // Replaced in place: the channel keeps its position, and notifications already
            // scheduled still refer to it by id.
            known = channel;
            Write();
            return;
        }
    m_Channels.push_back(channel);
    Write();
}

int ScheduleFileNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
    // Both refusals return before an id is used up or the file is written.
    if (!m_Available) return -1;
    bool known = false;
    for (auto& channel : m_Channels) known = known || channel.id == channelId;
    if (!known) {
        engine::Debug::LogError("ScheduleFileNotifications >> no channel " + channelId);
        return -1;
    }
    const int id = m_NextId++;
    m_Scheduled.push_back({id, channelId, notification});
    Write();
    return id;
}

void ScheduleFileNotifications::CancelAll() {
    // m_NextId is not reset: after ids 1 and 2 are cancelled, the next notification gets 3.
    m_Scheduled.clear();
    Write();
}

bool ScheduleFileNotifications::HasPermission(const std::string&) const { return m_Granted; }

void ScheduleFileNotifications::RequestPermission(const std::string&, std::function<void()> granted, std::function<void()> denied,
                                                  std::function<void()> deniedAndDontAskAgain) {
    switch (m_Answer) {
        case Answer::Granted:
            // Set before the callback, which runs inside this call and may ask HasPermission. The
            // two denials leave m_Granted as it was.
            m_Granted = true;
            if (granted) granted();
            break;
        case Answer::Denied:
            if (denied) denied();
            break;
        case Answer::DeniedAndDontAskAgain:
            if (deniedAndDontAskAgain) deniedAndDontAskAgain();
            break;
    }
}

void ScheduleFileNotifications::Write() const {
    // Both arrays exist from the start, so an empty schedule is written as [] and not as null.
    nlohmann::json document = {{"channels", nlohmann::json::array()}, {"notifications", nlohmann::json::array()}};
    for (auto& channel : m_Channels)
        document["channels"].push_back(
            {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}, {"importance", channel.importance}});
    for (auto& entry : m_Scheduled)
        document["notifications"].push_back({{"id", entry.id},
                                             {"channel", entry.channel},
                                             {"title", entry.notification.title},
                                             {"text", entry.notification.text},
                                             {"fire_time", FormatTime(entry.notification.fireTime)},
                                             {"repeat_seconds", entry.notification.repeatSeconds}});
    std::string error;
    // A failed write is only logged. The lists keep the change, and the next Write puts it in the
    // file.
    if (!engine::WriteFileAtomically(FilePath(), document.dump(2) + "\n", &error))
        engine::Debug::LogError("ScheduleFileNotifications >> " + FilePath().string() + ": " + error);
}

}  // namespace services
