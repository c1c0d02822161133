#pragma once
// The super-manager shop on screen: every super manager as a card, the owned ones apart from
// the others, a counter, the buy card that draws a manager for gems, the gem counters, the
// rules and the tabs to the other super-manager screens; and the scene controller that opens
// it, redraws it from the shop's settings and shows the drawn manager.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "continents/SuperManagerShopController.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Continents/ContinentCurrencyOfferViews.h"
#include "screens/Continents/ContinentTasksWindow.h"
#include "screens/Continents/SuperManagersButtonValidator.h"
#include "screens/SuperManagers/SuperManagerCards.h"
#include "screens/SuperManagers/SuperManagerPopups.h"
#include "screens/Views/ContinentCurrencyIndicator.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "ui/Windows/SelectWindowButtonPanel.h"
#include "ui/Windows/Window.h"

// The card that draws a manager: its button buys at the shown price.
class SuperManagerPurchaseCard final : public engine::Component {
public:
    engine::Ref<ui::Button> m_Button;
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Image> m_IconCurrency;
    void SetSettings(const SuperManagerShopViewSettings* settings);
};

class SuperManagerShopWindow final : public Window {
public:
    static constexpr const char* m_CounterKey = "treasure_head_2";
    static constexpr double m_AllGems = 9.99999e21;
    static constexpr float m_LayoutDelay = 0.05f;

    // ---- set in the scene ----
    ViewPool<SuperManagerCardWithPieces> m_HiredPool;
    ViewPool<SuperManagerCardWithPieces> m_PurchasedPool;
    engine::Ref<engine::GameObject> m_PanelHired, m_PanelPurchased;
    engine::Ref<SuperManagerPurchaseCard> m_ButtonBuySuperManager;
    std::vector<engine::Ref<Prefabs::UI::Currency::ContinentCurrencyIndicator>> m_Indicators;
    engine::Ref<ui::Text> m_CountManager;
    engine::Ref<ui::Button> m_Info, m_CloseButton;
    engine::Ref<SuperManagerInfoWindow> m_InfoWindow;
    engine::Ref<engine::GameObject> m_ButtonPanel, m_CurrencyRoot, m_ScrollContent;
    engine::Ref<SelectWindowButtonPanel> m_SelectWindowButtonPanel;
    // The gem cards, the gem pack and the daily delivery.
    engine::Ref<ContinentCurrencyOfferViewManager> m_GemOffers;
    // The card of one manager as the collection draws it (portrait, stars, fragments).
    std::function<std::optional<SuperManagerCardSettings>(int id)> m_CardBuilder;
    // The mine tab: redraws the continent mines window and shows it.
    std::function<void()> m_OpenMinesWindow;

    void SetSettings(const SuperManagerShopViewSettings* settings, const ISuperMangersButtonValidator* validator);
    void SetActiveBootButton(bool flag);
    SuperManagerPurchaseCard* ButtonBuySuperManager() const { return m_ButtonBuySuperManager.Get(); }
    std::vector<SuperManagerCardWithPieces*> HiredCards() const { return m_HiredPool.Shown(); }
    std::vector<SuperManagerCardWithPieces*> PurchasedCards() const { return m_PurchasedPool.Shown(); }
    // Developer panel: a huge amount of each gem, or none.
    static void AddAllGems();
    static void RemoveAllGems();

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;
    void GetInBackground() override;
    void AtBecomeTempUnhide() override;

private:
    void RebuildLayoutLater();
    const ISuperMangersButtonValidator* m_Validator = nullptr;
    tween::TweenPtr m_LayoutCall;
};

// Opens the shop window, redraws it from the shop's settings and shows the got-a-manager
// window after a purchase or a reroll.
class SuperManagerShopViewController final : public SoloController<SuperManagerShopViewController>,
                                             public MasterFSM::IControlEntity,
                                             public Hollin::Injectable {
public:
    // ---- set in the scene ----
    engine::Ref<SuperManagerShopWindow> m_SuperManagerShopWindow;
    engine::Ref<GetSuperManagerWindow> m_GetSuperManagerWindow;
    // The tutorial block that must be done before the buy panel is usable; none holds nothing back.
    std::string m_TargetTutorialBlock;
    // Redraws the continent mines window (after the got-a-manager window).
    std::function<void()> m_UpdateMinesWindow;
    // The continent screen's shop, equipment and fragments buttons, shown only while the
    // super managers are on for the player; checked whenever the world map begins to show.
    std::vector<engine::Ref<engine::GameObject>> m_ContinentLocations;
    engine::Ref<Window> m_MapWindow;
    std::function<bool()> m_ActiveSuperManagersStatus;

    MasterFSM::OperationStatus PreInit() override;

    void Initialization(std::function<const SuperManagerConfig*()> getRandomElement, std::function<double()> priceChange,
                        const SuperManagerShopViewSettings* settings);
    void OpenWindow();
    void UpdateSettingsShopWindow();
    void ViewBuy();
    void ViewChange();
    void UpdateSettingsSuperManagerWindow();
    void SetSettings(const SuperManagerShopViewSettings& settings) { m_Settings = settings; }
    SuperManagerShopWindow* ShopWindow() const { return m_SuperManagerShopWindow.Get(); }
    void SetActiveSuperManagerButtons(Window* window, bool flag);
    const std::vector<engine::Ref<engine::GameObject>>& GetContinentLocations() const { return m_ContinentLocations; }

private:
    SuperManagerShopViewSettings m_Settings;
    bool m_HasSettings = false;
    std::function<const SuperManagerConfig*()> m_GetRandomElement;
    std::function<double()> m_PriceChange;
    std::unique_ptr<ISuperMangersButtonValidator> m_SuperManagersButtonValidator;
    std::optional<engine::Subscription> m_MapBeginShow;
    Hollin::Inject<Core::Tutorial::HardTutorialController> m_HardTutorialController{this};
};

HOLLIN_CLASS(SuperManagerShopWindow, .MonoController());
HOLLIN_CLASS(SuperManagerShopViewController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 6200));
