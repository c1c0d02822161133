/*
 * Draws the super-manager shop from a settings object and drives it from a scene controller. The
 * controller keeps its own copy of the settings and hands it, with a tutorial validator, to the
 * window on each redraw. The window sorts the cards, deals them into an owned and a not-owned
 * pool, then refreshes the counter, the buy card and the tabs. What depends on being visible, the
 * buy panel and the delayed layout pass, is handled on show and again when settings arrive while
 * the window is on screen. ViewBuy and ViewChange also refill the got-a-manager window.
 */
#include "screens/Continents/SuperManagerShopWindow.h"

#include "platform/engine/Engine.h"
#include "screens/Common/WindowClose.h"
#include "screens/Map/MapWindow.h"

#include <algorithm>

#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "supermanagers/SuperManagersController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "core/Hollin/Beans.h"
#include "world/Currency/ContinentCurrencyController.h"

namespace {

// Highest rarity first.
int RarityRank(ManagerRarity rarity) { return static_cast<int>(ManagerRarity::Legendary) - static_cast<int>(rarity); }

// Each value replaces every occurrence of its own numbered tag: "{0}/{1}" with {"3", "12"} becomes
// "3/12". Tags without a value stay in the text.
std::string FillTags(std::string text, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string tag = "{" + std::to_string(i) + "}";
        // The search resumes past the inserted value, so a value that contains its own tag cannot
        // loop forever.
        for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at + values[i].size())) text.replace(at, tag.size(), values[i]);
    }
    return text;
}

}  // namespace

void SuperManagerPurchaseCard::SetSettings(const SuperManagerShopViewSettings* settings) {
    if (!settings) {
        engine::Debug::LogError("SuperManagerHired >>> setting == null");
        return;
    }
    BindOnly(m_Button.Get(), settings->Buy);
    if (m_PriceText) m_PriceText->SetText(settings->Price.ToShortValue());
    // Settings without an icon leave the sprite that is already on the card.
    if (m_IconCurrency && !settings->IconCurrency.empty()) m_IconCurrency->sprite = settings->IconCurrency;
}

// ---------------------------------------------------------------- the window

void SuperManagerShopWindow::AtInit() {
    if (m_InfoWindow) {
        m_InfoWindow->InitWindow();
        engine::Ref<SuperManagerInfoWindow> info = m_InfoWindow;
        BindOnly(m_Info.Get(), [info] {
            if (info) info->Show();
        });
    }
    WindowClose::OnlyOnTap(m_CloseButton, this);
    for (auto& indicator : m_Indicators)
        if (indicator) indicator->Init();
}

void SuperManagerShopWindow::AtShow() {
    GetGameObject()->SetActive(true);
    RebuildLayoutLater();
    if (m_CurrencyRoot) m_CurrencyRoot->SetActive(true);
    // Before the first SetSettings there is no validator and the buy panel stays off. Asking again
    // on each show picks up tutorial progress made while the window was closed.
    SetActiveBootButton(m_Validator && m_Validator->ValidateInteractiveButton());
}

void SuperManagerShopWindow::AtClose() {
    // A layout pass still waiting would otherwise run after the window is hidden.
    if (m_LayoutCall) m_LayoutCall->Kill();
    GetGameObject()->SetActive(false);
}

// Hides only the currency root. AtBecomeTempUnhide and AtShow both turn it back on, so the three
// must stay in step.
void SuperManagerShopWindow::GetInBackground() {
    if (m_CurrencyRoot) m_CurrencyRoot->SetActive(false);
}

void SuperManagerShopWindow::AtBecomeTempUnhide() {
    Window::AtBecomeTempUnhide();
    if (m_CurrencyRoot) m_CurrencyRoot->SetActive(true);
    RebuildLayoutLater();
}

// Keeps at most one pass pending: each request cancels the earlier one and starts the 0.05 delay
// again, so several redraws in a row end in one rebuild.
void SuperManagerShopWindow::RebuildLayoutLater() {
    if (m_LayoutCall) m_LayoutCall->Kill();
    engine::Ref<engine::GameObject> content = m_ScrollContent;
    m_LayoutCall = tween::Tween::DelayedCall(m_LayoutDelay, [content] {
        if (!content) return;
        if (auto* rect = content->GetComponent<ui::RectTransform>()) ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    });
}

void SuperManagerShopWindow::SetActiveBootButton(bool flag) {
    if (m_ButtonPanel) m_ButtonPanel->SetActive(flag);
}

// The validator is kept as a plain pointer and read again by AtShow, so it must stay valid until
// another call replaces it.
void SuperManagerShopWindow::SetSettings(const SuperManagerShopViewSettings* settings, const ISuperMangersButtonValidator* validator) {
    if (!settings) return engine::Debug::LogError("SuperManagerShopWindow.SetSettings >> settings == null");
    if (!validator) return engine::Debug::LogError("SuperManagerShopWindow.SetSettings >> buttonValidator == null");
    std::vector<SuperManagerShopCard> cards = settings->SuperManagerCardSettings;
    // Legendary has rank 0 and comes first; equal rarities keep the order they had in the
    // settings.
    std::stable_sort(cards.begin(), cards.end(), [](const SuperManagerShopCard& a, const SuperManagerShopCard& b) { return RarityRank(a.m_Rarity) < RarityRank(b.m_Rarity); });
    m_Validator = validator;
    // Both pools are emptied before any card is dealt, so a manager bought since the last redraw
    // moves to the other panel instead of showing in both.
    m_HiredPool.ReturnAll();
    m_PurchasedPool.ReturnAll();
    int owned = 0;
    for (const SuperManagerShopCard& card : cards) {
        ViewPool<SuperManagerCardWithPieces>& pool = card.m_IsBuy ? m_PurchasedPool : m_HiredPool;
        if (!pool.IsReady()) continue;
        SuperManagerCardWithPieces* view = pool.Get();
        if (card.m_IsBuy) ++owned;
        std::optional<SuperManagerCardSettings> shown = m_CardBuilder ? m_CardBuilder(card.m_Id) : std::nullopt;
        if (shown) view->SetSettings(&*shown);
    }
    // Either panel hides when it holds no card, so no empty heading is left on screen.
    if (m_PanelHired) m_PanelHired->SetActive(owned < static_cast<int>(cards.size()));
    if (m_PanelPurchased) m_PanelPurchased->SetActive(owned > 0);
    if (m_CountManager)
        m_CountManager->SetText(FillTags(TextLocalizer::Localize(m_CounterKey), {std::to_string(owned), std::to_string(cards.size())}));
    if (m_ButtonBuySuperManager) m_ButtonBuySuperManager->SetSettings(settings);
    if (m_SelectWindowButtonPanel) m_SelectWindowButtonPanel->Init(nullptr, settings->OpenBriefcase, settings->OpenEquipment, m_OpenMinesWindow);
    // A hidden window skips this, because AtShow does the same two steps when it opens.
    if (GetGameObject()->ActiveInHierarchy()) {
        SetActiveBootButton(validator->ValidateInteractiveButton());
        RebuildLayoutLater();
    }
}

void SuperManagerShopWindow::AddAllGems() {
    auto* gems = ContinentCurrencyController::Instance();
    if (!gems) return;
    // RemoveAllGems walks the same three types; a new gem type has to go in both lists.
    for (ContinentCurrencyType type : {ContinentCurrencyType::BlueGems, ContinentCurrencyType::PurpleGems, ContinentCurrencyType::YellowGems})
        gems->AddValue(Utility::Datas::BigIntegerWrapper(m_AllGems), type);
}

void SuperManagerShopWindow::RemoveAllGems() {
    auto* gems = ContinentCurrencyController::Instance();
    if (!gems) return;
    for (ContinentCurrencyType type : {ContinentCurrencyType::BlueGems, ContinentCurrencyType::PurpleGems, ContinentCurrencyType::YellowGems})
        gems->RestGems(type);
}

// ---------------------------------------------------------------- the controller

MasterFSM::OperationStatus SuperManagerShopViewController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

// The settings are copied, so the caller's object need not outlive the call. Null settings return
// early and leave all earlier state as it was.
void SuperManagerShopViewController::Initialization(std::function<const SuperManagerConfig*()> getRandomElement, std::function<double()> priceChange,
                                                    const SuperManagerShopViewSettings* settings) {
    if (!settings) return engine::Debug::LogError("SuperManagerShopViewController >>> settings == null");
    m_GetRandomElement = std::move(getRandomElement);
    m_PriceChange = std::move(priceChange);
    m_Settings = *settings;
    m_HasSettings = true;
    m_SuperManagersButtonValidator = std::make_unique<SuperManagersButtonValidator>(
        // The validator is this controller's own, so it never outlives the field it reads.
        [this](const std::string& block) {
            auto* tutorial = m_HardTutorialController.Get();
            // A started block counts as well as a completed one. Without a tutorial controller the
            // answer is no, but the validator does not even ask when its target block is empty.
            return tutorial && (tutorial->IsTutorialBlockCompleted(block) || tutorial->IsTutorialBlockStarted(block));
        },
        m_TargetTutorialBlock);
    // Dropping the old subscription first keeps a repeated call from leaving two handlers on the
    // map.
    m_MapBeginShow.reset();
    // The world map is part of the same scene; it is looked up once when not set.
    if (!m_MapWindow)
        for (auto* map : engine::Engine::Get().FindObjectsOfType<MapWindow>(true)) m_MapWindow = map;
    if (m_MapWindow) {
        engine::Ref<SuperManagerShopViewController> self(this);
        m_MapBeginShow = m_MapWindow->OnBeginShow.Subscribe([self](Window* window, bool flag) {
            if (self) self->SetActiveSuperManagerButtons(window, flag);
        });
    }
}

// Both arguments are ignored: the status function is asked afresh each time, and with none set the
// buttons are hidden.
void SuperManagerShopViewController::SetActiveSuperManagerButtons(Window*, bool) {
    const bool show = m_ActiveSuperManagersStatus && m_ActiveSuperManagersStatus();
    for (auto& button : m_ContinentLocations)
        if (button) button->SetActive(show);
}

void SuperManagerShopViewController::OpenWindow() {
    // A manager won elsewhere meanwhile must show as owned: the shop's settings come first.
    if (auto* shop = SuperManagerShopController::Instance()) shop->UpdateShopWindowSettings();
    if (auto* offers = ContinentCurrencyOfferController::Instance()) offers->UpdateSettings();
    UpdateSettingsShopWindow();
    if (m_SuperManagerShopWindow) m_SuperManagerShopWindow->Show();
}

void SuperManagerShopViewController::UpdateSettingsShopWindow() {
    // m_HasSettings is set only by Initialization, so settings stored through SetSettings alone do
    // not reach the window.
    if (!m_SuperManagerShopWindow || !m_HasSettings) return;
    m_SuperManagerShopWindow->SetSettings(&m_Settings, m_SuperManagersButtonValidator.get());
}

void SuperManagerShopViewController::ViewBuy() {
    if (!m_GetSuperManagerWindow) return engine::Debug::LogError("SuperManagerShopViewController >>> m_GetSuperManagerWindow == null");
    UpdateSettingsShopWindow();
    UpdateSettingsSuperManagerWindow();
    m_GetSuperManagerWindow->Show();
}

// Does the same refill as ViewBuy but never calls Show, so the visibility of both windows is left
// alone.
void SuperManagerShopViewController::ViewChange() {
    UpdateSettingsShopWindow();
    UpdateSettingsSuperManagerWindow();
}

void SuperManagerShopViewController::UpdateSettingsSuperManagerWindow() {
    if (!m_GetSuperManagerWindow || !m_GetRandomElement) return;
    const SuperManagerConfig* config = m_GetRandomElement();
    auto* supers = SuperManagersController::Instance();
    // A null manager covers three cases at once: no drawn config, no managers controller, or no
    // manager for the id. Past the check below, config and supers are therefore known to be set.
    auto manager = config && supers ? supers->GetSuperManager(config->m_Id) : nullptr;
    if (!manager) return engine::Debug::LogError("SuperManagerShopViewController >>> no drawn super manager to show");
    const SuperManagerDescriptionSetting description = supers->GetSmallActiveBoostsDescription(manager.get());
    // The callback gets m_UpdateMinesWindow as it is now; a function assigned later takes effect
    // at the next call of this method.
    std::function<void()> updateMines = m_UpdateMinesWindow;
    // Without manager data the level passed is 1, and without a price function the price is 0.
    m_GetSuperManagerWindow->SetSettings(config, m_Settings.Change, m_Settings.CloseGetWindow, supers->GetIcon(config->m_Id), supers->GetImage(config->m_Id),
                                         description, manager->Data() ? manager->Data()->Level() : 1, m_PriceChange ? m_PriceChange() : 0,
                                         [updateMines] {
                                             if (updateMines) updateMines();
                                         });
}
