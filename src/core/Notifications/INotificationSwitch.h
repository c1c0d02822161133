#pragma once
// The player's notifications switch, which every feature asks before it announces anything.
class INotificationSwitch {
public:
    virtual ~INotificationSwitch() = default;
    virtual bool NeedSendNotification() const = 0;
};
