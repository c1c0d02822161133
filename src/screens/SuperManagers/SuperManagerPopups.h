/*
 * Declares the popup windows, the portrait widgets and a scene-wide lookup for their sprites. An
 * owner fills a popup through its SetSettings or InitWindow call and then shows it; callbacks
 * needed after that call are kept in private members. The lookup is a singleton that can be
 * reached once its PreInit has run.
 */
#pragma once
// The small windows of the super managers: the offered manager (take or reroll), the rules,
// the manager who works in another mine, the two yes/no popups of the continent mines and the
// gem shortage popup; the portraits by rarity and the scene's rarity and group views.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/Managers/ManagerViewSettings.h"
#include "supermanagers/SuperManagerConfig.h"
#include "supermanagers/SuperManagerDescriptionSetting.h"
#include "ui/Windows/Window.h"
#include "world/Currency/GemsShortagePopupSettings.h"

// A window whose object shows while it is open.
class SimpleSuperManagerWindow : public Window {
};

// The rarity starts as Common, so a portrait whose rarity is left unset in the scene counts as
// Common.
class Portrait final : public engine::Component {
public:
    engine::Ref<ui::Image> m_Portrait, m_PortraitBack, m_IconType, m_LevelBack;
    engine::Ref<ui::Text> m_Level;
    ::ManagerRarity m_ManagerRarity = ::ManagerRarity::Common;

    void SetSetting(const std::string& portrait, const std::string& iconType, int level);
    void Active() { GetGameObject()->SetActive(true); }
    void Disable() { GetGameObject()->SetActive(false); }
    ::ManagerRarity ManagerRarity() const { return m_ManagerRarity; }
};

class PortraitGetSuperManager final : public engine::Component {
public:
    std::vector<engine::Ref<Portrait>> m_Portraits;
    std::string m_Mine = "sm_type_mine", m_Lift = "sm_type_lift", m_Trade = "sm_type_trade";

    void SetSetting(const SuperManagerConfig& superManagerConfig, const std::string& portraitSprite, int level);

private:
    std::map<ProductionGroup, std::string> m_TypeSprites;
};

class GetSuperManagerWindow final : public SimpleSuperManagerWindow {
public:
    engine::Ref<ui::Text> m_NameText, m_DescriptionText, m_PriceText;
    engine::Ref<ui::Image> m_DescriptionIcon, m_BigPicture;
    engine::Ref<ui::Button> m_TakeButton, m_ChangeButton;
    engine::Ref<PortraitGetSuperManager> m_Portraits;

    void SetSettings(const SuperManagerConfig* superManagerConfig, std::function<void()> change, std::function<void()> closeGetWindow,
                     const std::string& portrait, const std::string& image, const SuperManagerDescriptionSetting& description, int level,
                     double priceChange, std::function<void()> updateSliderManagerInfo);

protected:
    // Quitting with the offer open takes the manager.
    void OnApplicationQuit() override;

private:
    // A member outlives the SetSettings call, so a later event that brings no arguments, such as
    // quitting, can still reach the callback.
    std::function<void()> m_CloseGetWindow;
};

class SuperManagerInfoWindow final : public SimpleSuperManagerWindow {
public:
    // These three arrays and m_Texts are parallel: one index is one rule. Index 1, for example,
    // pairs body_2 with its highlight body_2_1 and the colour #FF72F3. Adding or reordering a rule
    // means changing all four alike.
    static constexpr std::array<const char*, 3> m_Bodies{"mainland/supermanagers_rules/body_1", "mainland/supermanagers_rules/body_2",
                                                         "mainland/supermanagers_rules/body_3"};
    static constexpr std::array<const char*, 3> m_Highlights{"mainland/supermanagers_rules/body_1_1", "mainland/supermanagers_rules/body_2_1",
                                                             "mainland/supermanagers_rules/body_3_1"};
    static constexpr std::array<const char*, 3> m_Colors{"#2CCDFF", "#FF72F3", "#F7E000"};

    engine::Ref<ui::Button> m_CloseButton;
    std::array<engine::Ref<ui::Text>, 3> m_Texts;

    // Takes no settings, so SuperManagerScreensController calls it once in PostInit instead of
    // before each Show.
    void InitWindow();
};

class SuperManagerAlreadyAssignedPopup final : public SimpleSuperManagerWindow {
public:
    static constexpr const char* m_Key = "supermanager_superManagerAlreadyAssignedPopup_nowInTheMine";

    engine::Ref<ui::Button> m_CloseButton, m_HireButton;
    engine::Ref<ui::Text> m_Description;
    engine::Ref<Portrait> m_Portrait;
    engine::Ref<ui::Image> m_CurrencyIcon;

    // The settings only need to live through this call: the controller passes the address of a
    // reference it was itself handed, and the popup has no member to keep the pointer in. The
    // callback is taken by value because it is needed later, when the player confirms.
    void InitWindow(const ManagerViewSettings* settings, std::function<void()> hireCallback, const std::string& currencyIcon);
    void Hire();

private:
    std::function<void()> m_HireCallback;
};

class MineCompletionPopup final : public SimpleSuperManagerWindow {
public:
    engine::Ref<ui::Button> m_CloseButton, m_CompletionButton;
    void InitWindow(std::function<void()> actionCompletion);
    // Runs the action and leaves the popup open: the action decides.
    void Completion();

private:
    std::function<void()> m_Action;
};

class MineRestartPopup final : public SimpleSuperManagerWindow {
public:
    engine::Ref<ui::Button> m_YesButton, m_NoButton;
    void InitWindow(std::function<void()> actionRestart);
    void Restart();

private:
    std::function<void()> m_Action;
};

class GemsShortagePopup final : public SimpleSuperManagerWindow {
public:
    engine::Ref<ui::Text> m_Title, m_Count, m_Price;
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Button> m_CloseButton, m_BuyButton;

    void InitWindow(const GemsShortagePopupSettings* settings);
    void Buy();

private:
    // Held by value, so a press on the buy button does not depend on the settings object, which
    // belongs to whoever raised the shortage.
    GemsShortagePopupSettings::BuyAction m_ActionBuy;
};

struct SuperManagersRarityView {
    std::string BackSprite;
    ui::Color BackLevelColor;
};
struct SuperManagersTypeView {
    std::string Sprite;
    std::string KeyLocalize;
};

// The scene's portrait backgrounds by rarity and badges by group.
class SuperManagersRarityViewController final : public SoloController<SuperManagersRarityViewController>, public MasterFSM::IControlEntity {
public:
    // The entries of both lists carry no rarity or group of their own, so only their position can
    // tell which one they stand for. The order set in the scene therefore matters.
    std::vector<SuperManagersRarityView> m_SuperManagersRarityViews;
    std::vector<SuperManagersTypeView> m_TypeSprites;

    // Both lookups return a pointer, which leaves room for "no such entry": check it before use.
    const SuperManagersRarityView* GetSuperManagersRarityView(::ManagerRarity managerRarity) const;
    const SuperManagersTypeView* GetSuperManagersTypeView(ProductionGroup group) const;

    // Registers the singleton and reports done at once. Before this step has run, Instance() has
    // not been given this object.
    MasterFSM::OperationStatus PreInit() override {
        SetInstance(this);
        return MasterFSM::kDone;
    }
};

HOLLIN_CLASS(GetSuperManagerWindow, .MonoController());
HOLLIN_CLASS(SuperManagerInfoWindow, .MonoController());
HOLLIN_CLASS(SuperManagerAlreadyAssignedPopup, .MonoController());
HOLLIN_CLASS(MineCompletionPopup, .MonoController());
HOLLIN_CLASS(MineRestartPopup, .MonoController());
HOLLIN_CLASS(GemsShortagePopup, .MonoController());
// The only class here registered with a stage, because it is also an IControlEntity and needs its
// PreInit called. The windows above just wait for their owners.
HOLLIN_CLASS(SuperManagersRarityViewController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 6100));
