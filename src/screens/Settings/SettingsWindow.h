#pragma once
// The settings window: the music, sound and notification switches, the version label, the
// terms-of-use link and the support e-mail button.
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/Settings/ISettingsWindowHost.h"
#include "screens/Settings/LineSetting.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowPrefab.h"

class SettingsWindow final : public Window {
public:
    engine::Ref<LineSetting> music;
    engine::Ref<LineSetting> sounds;
    engine::Ref<LineSetting> notifications;
    engine::Ref<ui::Button> close;
    engine::Ref<ui::Button> termOfUseButton;
    engine::Ref<ui::Button> emailButton;
    // Nothing binds it.
    engine::Ref<ui::Button> RateUsButton;
    engine::Ref<ui::Text> textVercion;

    LineSetting* Music() const { return music.Get(); }
    LineSetting* Sounds() const { return sounds.Get(); }
    LineSetting* Notifications() const { return notifications.Get(); }

    void SetVersion(const std::string& text);
    // The switches show the stored settings, without raising their change events.
    void SetWindow();

protected:
    void AtInit() override;
    void AtShow() override;

private:
    ISettingsWindowHost* Host() const;
};

engine::GameObject* BuildSettingsWindow(engine::GameObject* parent);

WINDOW_PREFAB(SettingsWindow, "SettingsWindow", BuildSettingsWindow);
