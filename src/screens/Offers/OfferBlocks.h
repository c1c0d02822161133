/*
 * Declares widget holders whose references are filled by whoever builds the object tree, and whose
 * setters then pour an offer's settings into them. The back part is a plain value inside its
 * window and owns its countdown, while the description blocks are components that show or hide the
 * object they sit on. Setters may be called again for another offer.
 */
#pragma once
// The parts the offer windows are made of: the back part (ribbon, title, timer, icon and
// background) and the description blocks (main, super manager, rewards, bottom text).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TextFormatter.h"
#include "core/Timer/TweenTimer.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/Offers/OverviewWindowSettings.h"
#include "ui/Windows/UIGradient.h"

// Held by each window that shows an offer's head and background.
class BackPartWindow {
public:
    engine::Ref<ui::Image> m_Ribbon;
    engine::Ref<ui::Text> m_TitleText;
    engine::Ref<engine::GameObject> m_TimerRoot;
    engine::Ref<ui::Text> m_TimerText;
    // Background and overlay each have a gradient and a plain image; SetSettings colours both, so
    // the pairs should be wired together.
    engine::Ref<UIGradient> m_Back;
    engine::Ref<UIGradient> m_BackGradient;
    engine::Ref<ui::Image> m_BackImage;
    engine::Ref<ui::Image> m_GradientImage;
    engine::Ref<ui::Image> m_Pattern;
    engine::Ref<ui::Image> m_MainIcon;
    engine::Ref<ui::Image> m_CloseButtonImage;

    // Null is logged and changes nothing. A repeated call replaces the running countdown.
    void SetSettings(const OverviewWindowSettings* settings);
    bool TimerRunning() const { return m_Timer.IsRunning(); }

private:
    Utility::TextFormatter m_TextFormatter;
    // The countdown's tick keeps this member's address, so a BackPartWindow must not be moved or
    // copied over while it runs.
    TweenTimer m_Timer;
};

// A block's show and hide.
class OfferBlock : public engine::Component {
public:
    // Acts on the component's own object, so a block has to sit on the root of its tree for its
    // children to vanish with it.
    void SetActive() { GetGameObject()->SetActive(true); }
    void SetInactive() { GetGameObject()->SetActive(false); }
};

// Shows the offer's logo with a description, plus an amount and a shield when the settings have
// them.
class MainDescription final : public OfferBlock {
public:
    engine::Ref<engine::GameObject> m_LogoRoot;
    engine::Ref<ui::Image> m_Fon;
    engine::Ref<ui::Image> m_Outline;
    engine::Ref<ui::Text> m_DescriptionText;
    engine::Ref<ui::Text> m_AmountText;
    engine::Ref<engine::GameObject> m_Shield;
    engine::Ref<ui::Text> m_ShieldText;
    // Handed to the logo builder when a logo is made; changing it later does not resize an
    // existing one.
    float m_LogoSize = 150;

    void SetDescription(const MainDescriptionSettings* settings);
    engine::GameObject* LogoInstance() const { return m_LogoInstance.Get(); }

private:
    // Name of the logo last built, compared on the next fill to decide whether `m_LogoInstance`
    // can stay.
    std::string m_LogoPrefab;
    engine::Ref<engine::GameObject> m_LogoInstance;
};

class ManagerMainDescription final : public OfferBlock {
public:
    // Localization keys: the first text is a pattern that receives the zone's name, the second is
    // the label, shown in upper case.
    static constexpr const char* m_KeyZoneManager = "zone_1";
    static constexpr const char* m_KeyLableDescription = "offer_combo";

    engine::Ref<ui::Image> m_Fon, m_Outline, m_PortraitBack, m_PortraitImage, m_IconTypeImage, m_LevelBackImage;
    engine::Ref<ui::Text> m_LevelText, m_NameManager, m_ZoneManager, m_DescriptionManager, m_LableDescription;

    void SetDescription(const MainDescriptionSettings* settings, const ManagerMainDescriptionSettings* managerSettings);
};

// One reward tile of the rewards block.
struct OfferAwardTile {
    engine::Ref<engine::GameObject> root;
    engine::Ref<ui::Image> back;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> amount;
};

class RewardDescription final : public OfferBlock {
public:
    // Order matters: tile i shows reward i, and tiles beyond the last reward are hidden.
    std::vector<OfferAwardTile> m_Awards;
    engine::Ref<ui::Image> m_Back, m_Outline, m_Title;
    engine::Ref<ui::Text> m_TitleText, m_SubDescription;

    void SetSettings(const RewardsDescriptionSettings* settings);
};

class BottomDescription final : public OfferBlock {
public:
    engine::Ref<ui::Text> m_DescriptionText;
    void SetSettings(const BottomDescriptionSettings* settings);
};
