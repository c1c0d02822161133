/*
 * Runs the two weekend cards in the shop and builds their object trees. WeekendShopGroup
 * instantiates a card under the battle pass section and gives it a link back to itself; the card
 * uses that link to have the section laid out again when it appears or goes. Presses travel from
 * the card's button to a callback given by the caller. The prefab functions at the end build the
 * cards switched off, and the group as an object of its own.
 */
#include "screens/Weekend/WeekendShopCards.h"

#include <algorithm>

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Shop/ShopBattlePassGroup.h"
#include "ui/Windows/IWindowsBundlesLoader.h"

using engine::GameObject;
using namespace ScreenBuilder;

namespace {
const ui::Color kWhite{1, 1, 1, 1};
const ui::Color kInk{0.22f, 0.16f, 0.14f, 1};

std::string L(const std::string& key) { return TextLocalizer::Localize(key); }
}  // namespace

// ---------------------------------------------------------------- found offer

void FoundOfferShopPack::Show(std::function<void()> onClick) {
    if (ui::Button* button = m_Button.Get()) {
        // The old listeners go first, so a card shown twice runs one action per press, the latest
        // one.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([onClick] {
            if (onClick) onClick();
        });
    }
    GetGameObject()->SetActive(true);
    // Laid out after the switch, so that the section is arranged with the card as it now stands.
    if (WeekendShopGroup* group = m_Group.Get()) group->UpdateLayout();
}

void FoundOfferShopPack::Close() {
    if (ui::Button* button = m_Button.Get()) button->onClick.RemoveAllListeners();
    GetGameObject()->SetActive(false);
    if (WeekendShopGroup* group = m_Group.Get()) group->UpdateLayout();
}

// ---------------------------------------------------------------- composite offer

void WeekendMineShopPack::Init(std::optional<RefTimer> timer, std::function<void()> onClick) {
    // Without a timer the card keeps its previous callback and countdown.
    if (!timer) {
        DebugExtension::LogError(*this, "Timer is null");
        return;
    }
    // The button is wired once and passes its press to ButtonClick; the caller's action hangs on
    // that event and can be exchanged without touching the button.
    if (!m_Click)
        if (ui::Button* info = m_InfoButton.Get()) m_Click = info->onClick.Subscribe([this] { ButtonClick.Invoke(); });
    // A card set up again for the next event keeps one action, not one per event.
    m_OnClick = ButtonClick.Subscribe([onClick] {
        if (onClick) onClick();
    });
    m_RefTimer = timer;
    // From the second now running, never the one just gone.
    const float left = std::max(0.f, timer->TimeLeft());
    // The opening text drops the fraction: with 90.7 seconds left it is made from 90, while the
    // countdown itself is given the full 90.7.
    m_Countdown.Start(m_TimerText, left, TextLib::ToDaysTime(static_cast<float>(static_cast<int>(left)), true), this);
}

void WeekendMineShopPack::SetShown(bool shown) {
    // Repeated calls with the same state end here and spare the section a new layout.
    if (GetGameObject()->ActiveSelf() == shown) return;
    GetGameObject()->SetActive(shown);
    if (WeekendShopGroup* group = m_Group.Get()) group->UpdateLayout();
}

// ---------------------------------------------------------------- the cards in the section

GameObject* WeekendShopGroup::Spawn(const char* asset) {
    ShopBattlePassGroup* passes = m_Passes.Get();
    GameObject* content = passes ? passes->BattlePassGroup() : nullptr;
    // No section means no place for the card; the caller gets null and nothing is logged.
    if (!content) return nullptr;
    std::shared_ptr<const WindowPrefab> prefab;
    if (auto* bundle = m_WindowsBundlesLoader.Get())
        if (auto loader = bundle->GetLoader()) prefab = WindowPrefab::Load(*loader, asset);
    // Before the windows bundle is there, the card the game ships.
    if (!prefab) prefab = WindowPrefab::Find(asset);
    GameObject* card = prefab ? prefab->Instantiate(content) : nullptr;
    // A card missing from both sources is logged by its asset name and comes back as null.
    if (!card) engine::Debug::LogError(std::string("WeekendShopGroup >> no shop card ") + asset);
    return card;
}

IFoundOfferCard* WeekendShopGroup::CreateFoundOfferCard() {
    GameObject* card = Spawn(kFoundOfferCard);
    // Null when the card could not be made or lacks the component, so the caller has to test the
    // result.
    auto* pack = card ? card->GetComponent<FoundOfferShopPack>() : nullptr;
    if (pack) pack->m_Group = this;
    return pack;
}

IWeekendMineShopCard* WeekendShopGroup::CreateCompositeOfferCard() {
    GameObject* card = Spawn(kCompositeOfferCard);
    auto* pack = card ? card->GetComponent<WeekendMineShopPack>() : nullptr;
    // Without this link SetShown would still switch the card, but the section would not be laid
    // out around it.
    if (pack) pack->m_Group = this;
    return pack;
}

void WeekendShopGroup::UpdateLayout() {
    if (ShopBattlePassGroup* passes = m_Passes.Get()) passes->UpdateLayout();
}

// ---------------------------------------------------------------- object trees

namespace {
// A wide card: picture, title, text, and the button on the right.
GameObject* Card(GameObject* parent, const char* name, const char* icon, const char* title, const char* text, const char* button, ui::Button** made) {
    GameObject* card = TopNode(name, parent, {900, 260});
    Picture("Back", card, "shop_card_wide", {900, 260}, {}, false);
    Picture("Icon", card, icon, {190, 190}, {-335, 10}, false);
    Label("Title", card, {400, 56}, {-20, 70}, 38, L(title), TextStyle{ui::TextAlignment::Left, kInk, true});
    Label("Description", card, {400, 90}, {-20, 0}, 26, L(text), TextStyle{ui::TextAlignment::Left, kInk, false});
    *made = TextButton("Button", card, "button_orange", {240, 110}, {310, -20}, L(button), 36);
    // Built switched off: Show turns on the found offer card, SetShown the composite one.
    card->SetActive(false);
    return card;
}
}  // namespace

GameObject* WeekendShopCardsPrefab::BuildFoundOfferCard(GameObject* parent) {
    ui::Button* button = nullptr;
    GameObject* card = Card(parent, "FoundOfferPack", "weekend_case_box", "Weekend_FoundOffer_Title", "Weekend_FoundOffer_Card", "Offer_Banner_Info", &button);
    card->AddComponent<FoundOfferShopPack>()->m_Button = button;
    return card;
}

GameObject* WeekendShopCardsPrefab::BuildCompositeOfferCard(GameObject* parent) {
    ui::Button* button = nullptr;
    GameObject* card = Card(parent, "WeekendMineOffer", "weekend_pass_icon_offer", "Weekend_CompositeOffer_Title", "Weekend_CompositeOffer_Card",
                            "Offer_Banner_Info", &button);
    auto* pack = card->AddComponent<WeekendMineShopPack>();
    pack->m_InfoButton = button;
    GameObject* plate = Picture("Timer", card, "shop_status_plate", {260, 46}, {-20, -85}, false)->GetGameObject();
    pack->m_TimerText = Label("Text", plate, {244, 42}, {}, 28, "", TextStyle{ui::TextAlignment::Center, kWhite, true});
    return card;
}

WeekendShopGroup* WeekendShopCardsPrefab::BuildShopGroup(ShopBattlePassGroup* passes) {
    // The group is made only for a section that already has its content object, since Spawn puts
    // the cards there; otherwise the result is null.
    if (!passes || !passes->BattlePassGroup()) return nullptr;
    auto* group = GameObject::Create("WeekendShopGroup")->AddComponent<WeekendShopGroup>();
    group->m_Passes = passes;
    return group;
}
