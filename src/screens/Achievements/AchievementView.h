#pragma once
// One treasure's tile in the treasures window: its step background, its icon (dimmed until
// the first step), the progress towards the next step and the selection highlight.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Achievements/Achievement.h"

class AchievementView final : public engine::Component {
public:
    using Achievement = PlayerTask::Achievement;
    // name -> sprite name, empty when there is none.
    using IconRequest = std::function<std::string(const std::string& name)>;
    // step number (level + 1) -> sprite name.
    using BackRequest = std::function<std::string(int stepNumber)>;

    // ---- set in the scene ----
    engine::Ref<ui::Image> m_BackImage;
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Text> m_ProgressText;
    ui::Color m_CloseColor{0.35f, 0.35f, 0.4f, 1};
    ui::Color m_OpenedColor{1, 1, 1, 1};
    engine::Ref<ui::Button> m_Button;
    engine::Ref<engine::GameObject> m_CounterPanel;
    engine::Ref<engine::GameObject> m_OpenedBack;

    const std::shared_ptr<Achievement>& GetAchievement() const { return m_Achievement; }
    AchievementView& SetAchievement(std::shared_ptr<Achievement> achievement);
    AchievementView& SetIconRequest(IconRequest request);
    AchievementView& SetBackRequest(BackRequest request);
    // A click calls `action` with the tile's treasure.
    AchievementView& SetButtonAction(std::function<void(const std::shared_ptr<Achievement>&)> action);
    void SetSelect(bool on);
    void UpdateView();
    void UpdateView(bool) { UpdateView(); }

    // "{0}%" of the way for targets of 100 and more, else "{0}/{1}".
    static std::string ProgressText(const Achievement& achievement);

private:
    std::shared_ptr<Achievement> m_Achievement;
    IconRequest m_IconRequest;
    BackRequest m_BackRequest;
};
