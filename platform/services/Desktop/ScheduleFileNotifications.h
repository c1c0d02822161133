#pragma once
// The phone's notification service on the desktop, which has no scheduler: what is
// scheduled is kept in a schedule file in the data folder, rewritten whole (and
// atomically) on every change, so a developer or a test can read what the phone would show.
//
// "LocalNotifications.json": {"channels": [{"id", "name", "description", "importance"}],
//   "notifications": [{"id", "channel", "title", "text", "fire_time": "2026-01-02 09:00:00",
//   "repeat_seconds"}]}
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/ILocalNotifications.h"

namespace services {

class ScheduleFileNotifications final : public ILocalNotifications {
public:
    static constexpr const char* FileName = "LocalNotifications.json";

    struct Scheduled {
        int id;
        std::string channel;
        LocalNotification notification;
    };

    // The file goes to `folder`; empty: the persistent data folder at the time of writing.
    explicit ScheduleFileNotifications(std::filesystem::path folder = {});

    bool Initialize() override { return m_Available; }
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;
    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission, std::function<void()> granted, std::function<void()> denied,
                           std::function<void()> deniedAndDontAskAgain) override;

    // Tests: a service that can't be reached, and how a permission request is answered.
    enum class Answer { Granted, Denied, DeniedAndDontAskAgain };
    void SetAvailable(bool available) { m_Available = available; }
    void SetPermissionGranted(bool granted) { m_Granted = granted; }
    void SetAnswer(Answer answer) { m_Answer = answer; }

    const std::vector<Scheduled>& ScheduledNotifications() const { return m_Scheduled; }
    std::filesystem::path FilePath() const;
    // "yyyy-MM-dd HH:mm:ss".
    static std::string FormatTime(std::chrono::local_seconds time);

private:
    void Write() const;

    std::filesystem::path m_Folder;
    std::vector<NotificationChannel> m_Channels;
    std::vector<Scheduled> m_Scheduled;
    int m_NextId = 1;
    bool m_Available = true;
    bool m_Granted = true;
    Answer m_Answer = Answer::Granted;
};

}  // namespace services
