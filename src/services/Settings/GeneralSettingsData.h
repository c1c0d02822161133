/*
 * Holds the player's settings as a saved record whose defaults come from one place, SetDefault,
 * used both for a new record and for a reset. SettingsController owns one, writes its fields
 * directly and clones it for saving.
 */
#pragma once
// The player's switches and how often the notification question was asked.
#include <cstdint>

#include "data/Data.h"

class GeneralSettingsData final : public Data {
public:
    // The virtual call is resolved to this class's own SetDefault, even during construction.
    GeneralSettingsData() { SetDefault(); }
    Data& SetDefault() override {
        musicOn = true;
        soundOn = true;
        notificationOn = false;
        m_CountShowNotificationWindow = 0;
        return *this;
    }

    bool MusicOn() const { return musicOn; }
    void SetMusicOn(bool on) { musicOn = on; }
    bool SoundOn() const { return soundOn; }
    void SetSoundOn(bool on) { soundOn = on; }
    bool NotificationOn() const { return notificationOn; }
    void SetNotificationOn(bool on) { notificationOn = on; }
    std::int32_t CountShowNotificationWindow() const { return m_CountShowNotificationWindow; }
    void SetCountShowNotificationWindow(std::int32_t count) { m_CountShowNotificationWindow = count; }

    // These fields have no initialisers, so SetDefault must set each of them or a new record would
    // hold indeterminate values.
    bool musicOn;
    bool soundOn;
    bool notificationOn;
    std::int32_t m_CountShowNotificationWindow;

    DATA_RECORD(GeneralSettingsData, "GeneralSettingsData", musicOn, soundOn, notificationOn, m_CountShowNotificationWindow)
};
REGISTER_DATA_RECORD(GeneralSettingsData);
