/*
 * Declares the panel and the window colouring as tables filled per rarity, plus a cloud with one
 * running animation. The owner calls SetSettings whenever the manager shown changes, and each call
 * repaints from the tables without remembering the previous manager. The cloud does keep state:
 * its stored sequence is both the handle for stopping it and the answer to whether it is shown.
 */
#pragma once
// The pieces around the upgrade window: the active-effects panel, the colouring of a window
// by rarity and the cloud that explains a boost for a moment.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/SuperManagers/SuperManagerCards.h"
#include "screens/SuperManagers/SuperManagerDescriptions.h"
#include "ui/Windows/UIGradient.h"

class ActiveEffectsInfoManagerWindow final : public engine::Component {
public:
    engine::Ref<ui::Image> m_Back;
    engine::Ref<UIGradient> m_Gradient;
    RarityColors m_TopColors{}, m_BottomColors{}, m_PanelColors{};
    // 0: a manager not owned (with the grey-out), 1: an owned one.
    std::array<std::string, 2> m_BackSprites{"sm_tint_panel", "sm_tint_panel"};
    // Stands in for the rarity colour on the back of a manager not owned, and is also the colour
    // handed to GreyOut for its description.
    ui::Color m_WhiteBlack{0.45f, 0.45f, 0.48f, 1};
    engine::Ref<SuperManagerActiveDescription> m_ActiveDescription;
    engine::Ref<SuperManagerActiveUpgradePanels> m_UpgradePanels;

    void SetSettings(const UpGradeManagerSettings& settings);
};

// One rarity's look; RarityUpGradeManagerWindow holds four of these, indexed by the clamped
// rarity.
struct ColoringUpGradeManagerWindowSettings {
    std::string BackImage;
    ui::Color GeneralSpriteColor, GeneralSpriteBlackColor, TextUnderlayColor, InfoGradientColor1, InfoGradientColor2;
};

class RarityUpGradeManagerWindow final : public engine::Component {
public:
    std::array<ColoringUpGradeManagerWindowSettings, 4> m_Settings{};
    // Localization keys in rarity order, so they must stay in step with m_Settings.
    std::array<std::string, 4> m_KeysNameType{"mainland/common", "mainland/rare", "mainland/zedo", "mainland/legendary"};
    engine::Ref<ui::Image> m_WindowImage, m_Header, m_CloseImage, m_ShineCircle, m_Shine, m_Bottom;
    std::vector<engine::Ref<ui::Image>> m_SliderImages;
    std::vector<engine::Ref<UIGradient>> m_StarGradients;
    engine::Ref<UIGradient> m_InfoGradient;
    engine::Ref<ui::Text> m_RarityText, m_InterestingFactText;

    void SetSettings(ManagerRarity rarity);
    ui::Color GetGeneralSpriteColor(ManagerRarity rarity) const;
    // Keeps the old alpha: an old alpha of 0.3 with a new colour of (1, 0.5, 0, 1) gives (1, 0.5,
    // 0, 0.3). Translucent images thus stay translucent when recoloured.
    static ui::Color SetColorWithoutAlpha(ui::Color oldColour, ui::Color newColour) { return {newColour.r, newColour.g, newColour.b, oldColour.a}; }
};

class InfoUpGradeManagerCloud final : public engine::Component {
public:
    // Seconds: m_Normal for growing and the final shrink, m_Fast for an early shrink, m_Slow for
    // the text fade, m_Hold for the wait before the cloud closes.
    static constexpr float m_Normal = 0.2f, m_Fast = 0.1f, m_Slow = 0.4f, m_Hold = 2.f;

    engine::Ref<engine::GameObject> m_Cloud;
    engine::Ref<ui::Text> m_Text;
    engine::Ref<ui::Image> m_Icon;

    void Show(ui::RectTransform* rectTransform, const std::string& description, const std::string& sprite);
    void Hide();
    bool IsShown() const { return static_cast<bool>(m_Sequence); }

protected:
    void OnDestroy() override;

private:
    // Set from Show until completion or Hide; OnDestroy kills it so that it does not outlive the
    // component.
    std::shared_ptr<tween::Sequence> m_Sequence;
};
