/*
 * Builds the offer card's node tree and fills it. Build runs first: it creates the pictures, texts
 * and buttons, stores references to them on the component and fixes the offer index. SetLook then
 * puts in the art and the rewards, InitOffer connects the buttons and shows the card, and
 * SetTimeText rewrites the countdown text. The buttons hand the stored index to the callbacks, so
 * the caller learns which offer was clicked.
 */
#include "screens/Equipment/EquipmentOffer.h"

#include "equipment/Offer/EquipmentOfferConfig.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "ui/Windows/WindowPrefab.h"

using namespace ScreenBuilder;
using engine::GameObject;

namespace {
}  // namespace

// Can be called again on the same card, as the old listeners are removed before the new ones are
// added and one click runs one action. The card becomes visible at the end.
void EquipmentOffer::InitOffer(OfferAction onBuy, const std::string& price, OfferAction infoButtonCallback) {
    if (ui::Text* text = m_PriceText.Get()) text->SetText(price);
    // The listeners hold this reference rather than a bare `this`, and test it on each click, so a
    // click that arrives after the card is gone does nothing. The index is read at the click, not
    // copied here.
    engine::Ref<EquipmentOffer> self(this);
    if (ui::Button* buy = m_BuyButton.Get()) {
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener([self, onBuy] {
            if (self && onBuy) onBuy(self->m_OfferIndex);
        });
    }
    if (ui::Button* info = m_InfoButton.Get()) {
        info->onClick.RemoveAllListeners();
        info->onClick.AddListener([self, infoButtonCallback] {
            if (self && infoButtonCallback) infoButtonCallback(self->m_OfferIndex);
        });
    }
    SetActive();
}

void EquipmentOffer::SetLook(const EquipmentOfferViewConfig& view, const std::vector<RewardView>& rewards) {
    if (ui::Image* back = m_Back.Get()) back->color = view.BackColor.m_UpperValue;
    if (ui::Image* ribbon = m_Ribbon.Get()) ribbon->color = view.TitleRibbonColor;
    // An empty icon name keeps the "equipment_card" picture that Build put there.
    if (ui::Image* icon = m_MainIcon.Get())
        if (!view.MainIcon.empty()) icon->sprite = view.MainIcon;
    if (ui::Text* title = m_Title.Get()) title->SetText(view.TitleText);
    // Slots beyond the rewards are hidden, and rewards beyond the slots are not drawn: with four
    // slots and two rewards, icons 2 and 3 go inactive.
    for (std::size_t i = 0; i < m_RewardIcons.size(); ++i) {
        ui::Image* icon = m_RewardIcons[i].Get();
        if (!icon) continue;
        const bool shown = i < rewards.size();
        icon->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        icon->sprite = rewards[i].RewardIcon();
        if (i < m_RewardAmounts.size())
            if (ui::Text* amount = m_RewardAmounts[i].Get()) amount->SetText("x" + std::to_string(rewards[i].Amount()));
    }
}

void EquipmentOffer::SetTimeText(const std::string& text) {
    if (ui::Text* time = m_TimeText.Get()) time->SetText(text);
}

GameObject* EquipmentOffer::Build(GameObject* parent, const std::string& name, const std::string& offerIndex) {
    GameObject* root = TopNode(name, parent, {900, 320});
    auto* card = root->AddComponent<EquipmentOffer>();
    card->m_OfferIndex = offerIndex;
    card->m_Back = Picture("Back", root, "shop_card_wide", {900, 320}, {}, true);
    auto* backRect = card->m_Back->GetGameObject()->GetComponent<ui::RectTransform>();
    // Anchored to the top centre of the root. The offset of -160 is half the height of 320, so
    // with a centred pivot the upper edges meet.
    backRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    backRect->SetAnchoredPosition({0, -160});
    GameObject* body = card->m_Back->GetGameObject();
    Picture("Pattern", body, "offer_pattern", {880, 300}, {}, false)->color = {1, 1, 1, 0.2f};
    card->m_Ribbon = Picture("Ribbon", body, "offer_ribbon", {560, 70}, {40, 115}, false);
    card->m_Title = Label("Title", card->m_Ribbon->GetGameObject(), {520, 60}, {}, 36, "", ScreenPalette::kWhiteBold);
    Picture("IconBack", body, "equipment_slot_empty", {210, 210}, {-330, 0}, false);
    card->m_MainIcon = Picture("MainIcon", body, "equipment_card", {180, 180}, {-330, 0}, false);
    for (int i = 0; i < kRewardSlots; ++i) {
        // The slots stand 110 apart: x is -150, -40, 70 and 180.
        const float x = -150.f + 110.f * static_cast<float>(i);
        ui::Image* icon = Picture("Reward_" + std::to_string(i), body, "", {92, 92}, {x, 20}, false);
        card->m_RewardIcons.emplace_back(icon);
        card->m_RewardAmounts.emplace_back(Label("Amount", icon->GetGameObject(), {100, 36}, {0, -58}, 26, "", ScreenPalette::kWhiteBold));
        // Hidden until SetLook finds a reward for the slot, since the picture has no sprite yet.
        icon->GetGameObject()->SetActive(false);
    }
    ui::Image* plateImage = Picture("TimePlate", body, "offer_ribbon", {290, 56}, {-60, -105}, false);
    plateImage->color = {0.1f, 0.08f, 0.14f, 0.7f};
    GameObject* plate = plateImage->GetGameObject();
    Picture("Clock", plate, "bp_clock", {40, 40}, {-120, 0}, false);
    card->m_TimeText = Label("Time", plate, {230, 50}, {15, 0}, 28, "", ScreenPalette::kWhiteBold);
    ui::Text* price = nullptr;
    // TextButton hands back its label through the last argument; the label starts empty, and the
    // price is written to it later.
    card->m_BuyButton = TextButton("BuyButton", body, "button_green", {230, 96}, {310, -80}, "", 36, {}, &price);
    card->m_PriceText = price;
    card->m_InfoButton = ImageButton("InfoButton", body, "offer_info_button", {64, 64}, {400, 115});
    return root;
}

// The card templates of the shipped offers (bundle "equipment/window").
WINDOW_PREFAB(EquipmentOfferRare, "EquipmentOfferRare", [](GameObject* p) { return EquipmentOffer::Build(p, "EquipmentOfferRare", "craftsman_rare"); });
// The quoted name is what the controller looks up from the offer's view row. The last argument is
// the index the buttons report; the controller logs a warning when it differs from the offer being
// spawned.
WINDOW_PREFAB(EquipmentOfferZedo, "EquipmentOfferZedo", [](GameObject* p) { return EquipmentOffer::Build(p, "EquipmentOfferZedo", "craftsman_zedo"); });
WINDOW_PREFAB(EquipmentOfferLegendary, "EquipmentOfferLegendary",
              [](GameObject* p) { return EquipmentOffer::Build(p, "EquipmentOfferLegendary", "craftsman_legendary"); });
