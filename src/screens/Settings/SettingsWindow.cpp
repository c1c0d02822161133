/*
 * Connects the settings window's switches and buttons to the settings host. The host is looked up
 * on each use and not kept, so without one the terms and mail buttons do nothing and the switches
 * stay as they are.
 */
#include "screens/Settings/SettingsWindow.h"

#include "core/Hollin/Beans.h"
#include "screens/Common/WindowClose.h"

ISettingsWindowHost* SettingsWindow::Host() const { return Hollin::Beans::Find<ISettingsWindowHost>(); }

void SettingsWindow::SetVersion(const std::string& text) {
    if (textVercion) textVercion->SetText(text);
}

void SettingsWindow::SetWindow() {
    auto* host = Host();
    if (!host) return;
    if (music) music->SetToogles(host->MusicOn());
    if (sounds) sounds->SetToogles(host->SoundOn());
    if (notifications) notifications->SetToogles(host->NotificationOn());
}

void SettingsWindow::AtInit() {
    // The lines are initialised before SetWindow below puts the host's values into them.
    for (LineSetting* line : {music.Get(), sounds.Get(), notifications.Get()})
        if (line) line->Init();
    WindowClose::OnTap(close, this);
    if (termOfUseButton) termOfUseButton->onClick.AddListener([this] {
            if (auto* host = Host()) host->OpenTermsOfUse();
        });
    if (emailButton) emailButton->onClick.AddListener([this] {
            if (auto* host = Host()) host->EmailButtonClick();
        });
    SetWindow();
}

void SettingsWindow::AtShow() {
    GetGameObject()->SetActive(true);
    // Reads the values again, as they may have changed since the last show.
    SetWindow();
}
