#pragma once
// The popup inside the treasures window that presents one newly reached step; closing it
// asks for the next one.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Animators/ExecPopup.h"

class GetAchievementWindow final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Text> m_NameText;
    engine::Ref<ui::Image> m_BackImage;
    engine::Ref<ui::Image> m_IconImage;
    engine::Ref<ui::Button> m_Button;
    engine::Ref<ExecPopup> m_ExecPopup;

    void Init();
    GetAchievementWindow& SetAchievement(const std::string& name, const std::string& icon, const std::string& back);
    void Show();
    void ButtonCallback();
    // What to do once it has closed.
    void SetCallback(std::function<void()> action) { m_Action = std::move(action); }

private:
    std::function<void()> m_Action;
    bool m_Initialized = false;
};
