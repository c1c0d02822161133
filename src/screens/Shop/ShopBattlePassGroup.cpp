/*
 * Adds the battle-pass section to a shop page that already has its sections, then keeps it in step
 * with the cards and the store. Build enters the section into the shop's list of sections, its bar
 * of tabs and its scroll module, and hands the pointers to a group component. From then on
 * UpdateLayout stacks the cards and sets what is shown, and Update calls it again when the store's
 * online state differs from the one last laid out.
 */
#include "screens/Shop/ShopBattlePassGroup.h"

#include "core/TextLocalizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Shop/ShopWindow.h"
#include "ui/Windows/WindowController.h"

using namespace ScreenBuilder;
using engine::GameObject;
using engine::Ref;

namespace {
constexpr float kGroupWidth = 940;
}  // namespace

void ShopBattlePassGroup::UpdateLayout() {
    ShopWindow* shop = m_ShopWindow.Get();
    const int shown = StackCards();
    // A negative count stops here with m_WasOnline untouched, so an online change still pending
    // makes Update try again on its next run.
    if (shown < 0) return;
    const bool online = !shop || shop->Online();
    m_WasOnline = online;
    m_Section->GetGameObject()->SetActive(online && shown > 0);
    if (ui::Button* tab = m_TabButton.Get()) tab->GetGameObject()->SetActive(shown > 0);
    if (shop) shop->Layout();
}

void ShopBattlePassGroup::Update() {
    if (ShopWindow* shop = m_ShopWindow.Get())
        if (shop->Online() != m_WasOnline) UpdateLayout();
}

std::size_t ShopBattlePassGroup::CardCount() const {
    GameObject* content = m_Content.Get();
    return content ? content->GetChildCount() : 0;
}

ShopBattlePassGroup* ShopBattlePassGroup::Build(ShopWindow* shop) {
    if (!shop || shop->m_Sections.empty()) return nullptr;
    ui::RectTransform* offers = shop->m_Sections.front().second.Get();
    GameObject* page = offers ? offers->GetGameObject()->GetParent() : nullptr;
    if (!page) return nullptr;
    GameObject* section = TopNode("BattlePassOffer", page, {kGroupWidth, kHeading});
    GameObject* banner = Picture("Heading", section, "shop_section_banner", {620, 70}, {}, false)->GetGameObject();
    banner->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    banner->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -45});
    Label("Title", banner, {600, 60}, {}, 40, TextLocalizer::Localize("Shop_Section_BattlePass"), TextStyle{ui::TextAlignment::Center, ScreenPalette::kWhite, true});
    GameObject* cards = TopNode("Cards", section, {kGroupWidth, kHeading});
    section->SetActive(false);
    auto* rect = section->GetComponent<ui::RectTransform>();
    // Right after the store's offers.
    shop->m_Sections.insert(shop->m_Sections.begin() + 1, {ShopTabs::BattlePassOffer, Ref<ui::RectTransform>(rect)});

    // Its tab after the offers' one; hidden while the section is empty.
    ui::Button* tab = nullptr;
    if (!shop->m_TabButtons.empty() && shop->m_TabButtons.front())
        if (GameObject* bar = shop->m_TabButtons.front()->GetGameObject()->GetParent()) {
            GameObject* b = Picture("Tab_Shop_Tab_BattlePass", bar, "shop_tab_back", {128, 140}, {}, true)->GetGameObject();
            tab = b->AddComponent<ui::Button>();
            tab->targetGraphic = b->GetComponent<ui::Image>();
            Picture("Icon", b, "training_pass_icon", {76, 76}, {0, 20}, false);
            Label("Text", b, {122, 40}, {0, -46}, 24, TextLocalizer::Localize("Shop_Tab_BattlePass"), TextStyle{ui::TextAlignment::Center, ScreenPalette::kBrown, true});
            // Place 1 among the siblings matches place 1 in m_TabButtons, so the bar and the list
            // keep one order.
            b->SetSiblingIndex(1);
            shop->m_TabButtons.insert(shop->m_TabButtons.begin() + 1, Ref<ui::Button>(tab));
            b->SetActive(false);
        }
    if (ShopScrollModule* scroll = shop->scroll_module.Get()) {
        const auto index = static_cast<std::size_t>(ShopTabs::BattlePassOffer);
        // Pairs are found by the enum value of their tab, so the list must hold at least index + 1
        // entries.
        if (scroll->pairs.size() <= index) scroll->pairs.resize(index + 1);
        // The tab is null when the shop has no tab bar; the section is registered all the same.
        scroll->pairs[index] = {Ref<ui::Button>(tab), Ref<ui::RectTransform>(rect)};
    }
    // The group lives on an object of its own, so hiding the section does not switch off the
    // object whose Update watches the store.
    auto* group = GameObject::Create("ShopBattlePassGroup")->AddComponent<ShopBattlePassGroup>();
    group->m_ShopWindow = shop;
    group->m_Content = cards;
    group->m_Section = rect;
    group->m_TabButton = tab;
    return group;
}
