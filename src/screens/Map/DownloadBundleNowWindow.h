#pragma once
// The notice shown when the player asks for a location whose scenery has not been downloaded
// yet: the download has started, and the player tries the location again in a moment.
#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"
#include "world/Locations/IDownloadBundleNowWindow.h"

class DownloadBundleNowWindow final : public Window, public IDownloadBundleNowWindow {
public:
    static constexpr const char* m_TitleKey = "DownloadNow_Title";
    static constexpr const char* m_MessageKey = "DownloadNow_Message";

    // ---- set in the scene ----
    engine::Ref<ui::Button> okButton;
    engine::Ref<ui::Button> closeButton;

    bool IsOpen() const override { return Window::IsOpen(); }
    void Show() override { Window::Show(); }

protected:
    void AtInit() override;

private:
    engine::Subscription m_Ok, m_Close;
};

HOLLIN_CLASS(DownloadBundleNowWindow, .MonoController().Implements<IDownloadBundleNowWindow>());
