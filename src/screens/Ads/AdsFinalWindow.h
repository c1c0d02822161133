#pragma once
// Confirms a boost bought with a video: which location (or "All locations") now earns more.
#include "ads/AdsBonus/IAdsBonusViews.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

class AdsFinalWindow final : public Window, public IAdsFinalWindow {
public:
    static constexpr const char* m_TemplateText = "{0} {1}";

    // ---- set in the scene ----
    engine::Ref<ui::Text> m_Label;
    std::string m_BottomText = "AdsFinal_Boosted";
    engine::Ref<ui::Button> m_CloseButton;

    AdsFinalWindow& SetLocation(const std::string& location_name);
    void ShowForLocation(const std::string& location_name) override {
        SetLocation(location_name);
        Show();
    }

protected:
    void AtInit() override;
};

HOLLIN_CLASS(AdsFinalWindow, .MonoController().Implements<IAdsFinalWindow>());
