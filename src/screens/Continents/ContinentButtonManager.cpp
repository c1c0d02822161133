/*
 * Builds the map window's continent button and keeps its look in step with the unlock state and
 * the island's coins. Build makes the objects, Init hands over the callbacks and the price, and
 * ShowButton, which reads both, has to come after them. While the continent is locked, a
 * subscription to added coins recolours the price; it lasts until the next ShowButton,
 * CloseMapWindow or the component's destruction.
 */
#include "screens/Continents/ContinentButtonManager.h"

#include <cmath>

#include "core/TextLocalizer.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"

using namespace ScreenBuilder;

void ContinentButtonManager::Init(std::function<void()> onClick, std::function<bool()> isOpen, Island priceType, double price) {
    m_OnClick = std::move(onClick);
    m_IsOpen = std::move(isOpen);
    m_PriceType = priceType;
    // The fraction is dropped before the price becomes a big integer: 1500.75 is charged and
    // compared as 1500.
    m_PriceToOpen = Utility::Datas::BigIntegerWrapper(std::floor(price));
    if (m_PriceIcon)
        if (auto* locations = LocationsController::Instance()) m_PriceIcon->sprite = locations->GetSpriteCurrency(priceType);
}

void ContinentButtonManager::ShowButton() {
    // Dropped before the state is read, so repeated shows don't pile up handlers and a continent
    // opened since the last show keeps none.
    m_Added.reset();
    const bool open = m_IsOpen && m_IsOpen();
    if (!open) {
        if (auto* soft = SoftCurrencyController::Instance())
            m_Added.emplace(soft->OnValueAdded.Subscribe([this](const auto&, Island island) { ValidateValuePrice(island); }));
        if (m_PriceText) m_PriceText->SetText(m_PriceToOpen.ToShortValue());
    }
    if (m_OpenButton) {
        // ShowButton can run many times on the same button; without this a tap would run OnClick
        // once for each show so far.
        m_OpenButton->onClick.RemoveAllListeners();
        m_OpenButton->onClick.AddListener([this] { OnClick(); });
    }
    ValidateStatusButton();
    ValidateValuePrice(m_PriceType);
}

void ContinentButtonManager::ValidateStatusButton() {
    // With no isOpen callback the button counts as locked. Exactly one of the two parts is shown.
    const bool open = m_IsOpen && m_IsOpen();
    if (m_OpenPart) m_OpenPart->SetActive(open);
    if (m_LockedPart) m_LockedPart->SetActive(!open);
    if (m_MineIcon) m_MineIcon->color = open ? m_OpenMineColor : m_LockedMineColor;
}

void ContinentButtonManager::ValidateValuePrice(Island island) {
    // The coin event reports whichever island gained coins; only the one that pays for the
    // continent matters here.
    if (island != m_PriceType) return;
    auto* soft = SoftCurrencyController::Instance();
    // A missing currency controller counts as being unable to pay.
    const bool canPay = soft && soft->CanBuyAtIsland(m_PriceToOpen, island);
    const ui::Color colour = canPay ? m_CanPayColor : m_CannotPayColor;
    if (m_PriceText) m_PriceText->color = colour;
    if (m_NameText) m_NameText->color = colour;
}

ContinentButtonManager* ContinentButtonManager::Build(engine::GameObject* mapWindow) {
    if (!mapWindow) return nullptr;
    if (auto* existing = mapWindow->GetComponentInChildren<ContinentButtonManager>(true)) return existing;
    ui::Button* button = ImageButton("ContinentButton", mapWindow, "button_blue", {300, 200}, {0, 0});
    auto* rect = button->GetGameObject()->GetComponent<ui::RectTransform>();
    // Anchored to the window's bottom-left corner, so the position below is measured from there:
    // with a width of 300 and its centre at 190, the left edge stands 40 units in.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition({190, 340});
    engine::GameObject* node = button->GetGameObject();
    auto* manager = node->AddComponent<ContinentButtonManager>();
    manager->m_OpenButton = button;
    manager->m_MineIcon = Picture("MineIcon", node, "Icons/MineIcons/1", {110, 110}, {-80, 20}, false);
    manager->m_NameText = Label("Name", node, {280, 50}, {0, -70}, 32, TextLocalizer::Localize("mainland/continents_button"),
                                TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true, true});
    engine::GameObject* open = Node("Open", node, {160, 110}, {60, 20});
    Label("Go", open, {160, 60}, {}, 34, TextLocalizer::Localize("mainland/enter_mine"), TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true, true});
    manager->m_OpenPart = open;
    engine::GameObject* locked = Node("Locked", node, {160, 110}, {60, 20});
    // Init gives this icon the sprite of the currency that pays the price.
    manager->m_PriceIcon = Picture("Coin", locked, "", {46, 46}, {-55, 0}, false);
    manager->m_PriceText = Label("Price", locked, {110, 50}, {25, 0}, 32, {}, TextStyle{ui::TextAlignment::Left, {1, 1, 1, 1}, true, true});
    manager->m_LockedPart = locked;
    return manager;
}
