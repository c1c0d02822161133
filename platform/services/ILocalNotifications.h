#pragma once
// The operating system's local notifications: shown while the game is not in front, on a
// channel the game registers first, at a local wall-clock time of the device.
#include <chrono>
#include <functional>
#include <string>

namespace services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // the default importance
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::chrono::local_seconds fireTime{};
    int repeatSeconds = 0;  // 0: once
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // False when the service can't be reached; nothing can be sent then.
    virtual bool Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The notification's id, or -1 when it was refused.
    virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
    virtual bool HasPermission(const std::string& permission) const = 0;
    // Exactly one of the three callbacks runs, on the main thread.
    virtual void RequestPermission(const std::string& permission, std::function<void()> granted, std::function<void()> denied,
                                   std::function<void()> deniedAndDontAskAgain) = 0;
};

}  // namespace services
