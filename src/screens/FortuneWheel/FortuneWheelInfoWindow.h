#pragma once
// The odds of the wheel: the slots grouped by weight, each group with its chance and the
// rewards in it, rarest first, coloured by rank.
#include <memory>
#include <vector>

#include "events/FortuneWheel/FortuneWheelConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FortuneWheel/FortuneWheelWindow.h"
#include "ui/Windows/Window.h"

namespace MetaGame::FortuneWheel {

struct InfoGroupElementSettings {
    ui::Color m_OutlineColorChanceText{0.2f, 0.1f, 0.05f, 1};
    ui::Color m_OutLineColor{0.9f, 0.7f, 0.2f, 1};
    ui::Color m_BackColor{0.98f, 0.94f, 0.84f, 1};
};

// Indexed by a group's rank, 0 the rarest.
struct FortuneWheelInfoGroupsSettings {
    std::vector<InfoGroupElementSettings> m_GroupSettings;
};

struct FortuneWheelInfoGroupSettings {
    std::vector<RewardView> RewardViews;
    // The chance of a spin landing in the group, 0 to 1.
    float Percent = 0;
    // None when no colours are configured.
    std::optional<InfoGroupElementSettings> ElementSettings;
};

class FortuneWheelInfoGroupSettingsConfigurator {
public:
    explicit FortuneWheelInfoGroupSettingsConfigurator(const FortuneWheelInfoGroupsSettings* groupsSettings) : m_GroupsSettings(groupsSettings) {}
    std::vector<FortuneWheelInfoGroupSettings> Configure(const ISlotsViewConfig* viewConfigs) const;

private:
    const FortuneWheelInfoGroupsSettings* m_GroupsSettings = nullptr;
};

class FortuneWheelRewardElement final : public engine::Component {
public:
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Text> m_Description;
    void SetView(const RewardView* view);
};

class FortuneWheelInfoGroup final : public engine::Component {
public:
    engine::Ref<ui::Text> m_TitleText;
    engine::Ref<ui::Image> m_Back;
    engine::Ref<ui::Image> m_Outline;
    engine::Ref<ui::Image> m_Title;
    ViewPool<FortuneWheelRewardElement> m_Pool;

    void Init(const FortuneWheelInfoGroupSettings* settings);
    std::vector<FortuneWheelRewardElement*> Lines() const { return m_Pool.Shown(); }
};

class FortuneWheelInfoWindow final : public Window {
public:
    ViewPool<FortuneWheelInfoGroup> m_Pool;
    engine::Ref<ui::Button> m_CloseButton;

    void Init(const std::vector<FortuneWheelInfoGroupSettings>* settings);
    std::vector<FortuneWheelInfoGroup*> Groups() const { return m_Pool.Shown(); }
};

}  // namespace MetaGame::FortuneWheel
