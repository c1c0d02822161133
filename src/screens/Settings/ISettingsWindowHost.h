#pragma once
// What the settings window reads and asks of the settings it shows; the settings controller
// offers it.
class ISettingsWindowHost {
public:
    virtual ~ISettingsWindowHost() = default;
    virtual bool MusicOn() const = 0;
    virtual bool SoundOn() const = 0;
    virtual bool NotificationOn() const = 0;
    virtual void EmailButtonClick() = 0;
    virtual void OpenTermsOfUse() = 0;
};
