#pragma once
// The description rows of a super manager: its first active effect with value, times and the
// next level's increase, the rows of its further effects, and one passive boost's row.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/SuperManagers/UpGradeManagerSettings.h"
#include "supermanagers/SuperManagerDescriptionSetting.h"

// A grey-out laid over images, in place of a black-and-white material; none: drawn as they are.
using GreyOut = std::optional<ui::Color>;

class SuperManagerActiveDescription final : public engine::Component {
public:
    static constexpr float m_SmallValueSize = 35;
    static constexpr float m_LargeValueSize = 60;

    // ---- set in the scene ----
    engine::Ref<ui::Image> m_Icon, m_Back;
    std::vector<engine::Ref<ui::Image>> m_TimerIcons;
    engine::Ref<ui::Text> m_ValueText, m_IncreaseText, m_ActiveTimeText, m_CooldownText, m_DescriptionText;
    engine::Ref<engine::GameObject> m_Lock;

    void SetSetting(const UpGradeManagerSettings& settings, GreyOut whiteBlackMaterial, const std::string& backSprite, ui::Color colorPanel);
    // "{0} {1}" of whole minutes and "m" from a minute on, else seconds and "s".
    static std::string ActiveTimeText(int seconds);
    static std::string CooldownText(int seconds);
};

class SuperManagerActiveUpgradeDescription final : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_OpenIcon, m_ClosedIcon;
    engine::Ref<ui::Image> m_Back;
    engine::Ref<ui::Text> m_Description, m_Value;

    void SetSetting(const std::string& backSprite, ui::Color colorPanel, bool isAvailable, const std::string& description, const std::string& effectValue);
};

class SuperManagerActiveUpgradePanels final : public engine::Component {
public:
    std::vector<engine::Ref<SuperManagerActiveUpgradeDescription>> m_Rows;
    // 0: an effect the level has not reached yet, 1: a working one.
    std::array<std::string, 2> m_BackSprites{"sm_tint_panel", "sm_tint_panel"};

    void SetSetting(const UpGradeManagerSettings& settings, ui::Color colorPanel);
    // The row's value text: empty for a value whose whole part is 0.
    static std::string EffectValueText(float value, const std::string& simpleText);
};

class SuperManagerPassiveDescription final : public engine::Component {
public:
    using ShowInfo = std::function<void(ui::RectTransform*, const std::string& description, const std::string& icon)>;
    // A star threshold k reads as level 10 k.
    static constexpr int m_LevelsPerStar = 10;

    engine::Ref<ui::Image> m_Icon, m_Back, m_InfoMark;
    engine::Ref<ui::Button> m_InfoButton;
    engine::Ref<engine::GameObject> m_Lock;
    engine::Ref<ui::Text> m_Text;

    void SetSetting(const SuperManagerDescriptionSetting& setting, ui::Color generalColor, ui::Color defaultBack, int starsCount, GreyOut nuarMaterial,
                    ShowInfo showInfo);
    void SetColorStateLevelUp(ui::Color color, const SuperManagerDescriptionSetting& setting);

private:
    static std::string LevelText(const SuperManagerDescriptionSetting& setting);
};
