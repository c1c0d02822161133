#pragma once
// The cards of one super manager (with its fragment progress, and a compact one) and the
// small button cards around them. Filled from a settings record; every fill replaces the
// buttons' listeners.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/SuperManagers/SuperManagerCardSettings.h"

using RarityColors = std::array<ui::Color, 4>;

class SuperManagerCardWithPieces final : public engine::Component {
public:
    // ---- set in the scene ----
    RarityColors m_RarityColors{};
    engine::Ref<ui::Image> m_Frame;
    std::array<engine::Ref<engine::GameObject>, 3> m_TypeIcons;
    std::vector<engine::Ref<engine::GameObject>> m_ClosedParts, m_OpenParts;
    engine::Ref<ui::Image> m_Portrait;
    std::vector<engine::Ref<ui::Image>> m_Stars;
    engine::Ref<ui::Text> m_LevelText;
    engine::Ref<ui::Image> m_LevelBack, m_OpenBackground, m_FirstDecoration;
    engine::Ref<engine::GameObject> m_SecondDecoration;
    engine::Ref<engine::GameObject> m_FragmentBlock;
    engine::Ref<ui::Slider> m_Slider;
    engine::Ref<ui::Text> m_SliderText;
    engine::Ref<ui::Image> m_Arrow, m_FragmentPicture;
    // 0: the level-up arrow, 1: the star arrow.
    std::array<std::string, 2> m_ArrowSprites{"sm_arrow_level", "sm_arrow_star"};
    engine::Ref<ui::Button> m_Button;

    void SetSettings(const SuperManagerCardSettings* setting);
};

class SuperManagerCard final : public engine::Component {
public:
    // ---- set in the scene ----
    std::array<std::string, 4> m_BackSprites{};
    RarityColors m_RarityColors{};
    engine::Ref<ui::Image> m_Back;
    std::array<engine::Ref<engine::GameObject>, 3> m_TypeIcons;
    engine::Ref<ui::Image> m_Portrait;
    engine::Ref<engine::GameObject> m_ClosedText;
    engine::Ref<ui::Text> m_NameText;
    engine::Ref<ui::Image> m_LevelBadge;
    engine::Ref<ui::Text> m_LevelText;
    engine::Ref<ui::Image> m_Arrow;
    std::array<std::string, 2> m_ArrowSprites{"sm_arrow_level", "sm_arrow_star"};
    std::vector<engine::Ref<ui::Image>> m_PassiveImages;
    // The grey-out of a manager not owned, laid over portrait and back.
    ui::Color m_NuarColor{0.35f, 0.35f, 0.38f, 1};
    engine::Ref<ui::Button> m_OpenUpdate;

    void SetSettings(const SuperManagerCardSettings* setting);
};

// A card whose button runs one action: the add-gems card, the "coming soon" card and the
// store banner of a super manager.
class SuperManagerAddGemCard final : public engine::Component {
public:
    engine::Ref<ui::Button> m_Button;
    void SetSettings(std::function<void()> buy);
};

class SuperManagerSoonCard final : public engine::Component {
public:
    engine::Ref<ui::Button> m_Button;
    void SetSettings(std::function<void()> soon);
};

class SuperManagersBannerInapp final : public engine::Component {
public:
    engine::Ref<ui::Button> m_Button;
    void SetSetting(std::function<void()> bay);
    void SetActive() { GetGameObject()->SetActive(true); }
    void SetInactive() { GetGameObject()->SetActive(false); }
};

// Replaces the button's listeners with `action` (none: the button does nothing).
void BindOnly(ui::Button* button, std::function<void()> action);
