/*
 * Builds the shop cards of the pass offers and runs their buttons, texts and countdown. Build
 * makes the widgets and fixes which offer the card stands for; InitOffer later supplies the price
 * and the actions, and SetSkin replaces the provisional art, colour and headings. Both buttons
 * hand the card's own stored offer to their action. The templates at the end register Build under
 * the names by which cards are looked up.
 */
#include "screens/BattlePass/BattlePassOffer.h"

#include "platform/ui/RectTransform.h"
#include "screens/BattlePass/BattlePassSkin.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "ui/Windows/WindowPrefab.h"

using namespace ScreenBuilder;
using engine::GameObject;

namespace {
const TextStyle kLightLeftPlain{ui::TextAlignment::Left, ScreenPalette::kWhite, false};

GameObject* BuildCard(GameObject* parent, const char* name, const char* pass, IAppType product, bool pack) {
    return BattlePassOffer::Build(parent, name, ::BattlePassReward(pass, product), pack);
}
}  // namespace

void BattlePassOffer::InitOffer(OfferAction onBuy, const std::string& price, OfferAction infoButtonCallback) {
    if (ui::Text* text = m_Price.Get()) text->SetText(price);
    m_OnBuy = std::move(onBuy);
    // The listeners hold a reference that turns null with the card, so a late tap does nothing.
    engine::Ref<BattlePassOffer> self(this);
    if (ui::Button* buy = m_ButtonBuy.Get()) {
        // Old listeners go first, so a second InitOffer on the same card does not make one tap buy
        // twice.
        buy->onClick.RemoveAllListeners();
        buy->onClick.AddListener([self] {
            if (self) self->Click();
        });
    }
    if (ui::Button* info = m_InfoButton.Get()) {
        info->onClick.RemoveAllListeners();
        info->onClick.AddListener([self, infoButtonCallback] {
            // The callback was copied into the listener, while the offer is read from the card at
            // the moment of the tap.
            if (self && infoButtonCallback && self->m_OfferType) infoButtonCallback(*self->m_OfferType);
        });
    }
    SetActive();
}

void BattlePassOffer::SetSkin(const BattlePassSkin& skin) {
    if (ui::Image* back = m_Back.Get()) back->color = skin.OfferGeneralColor();
    // A skin without offer art leaves the picture chosen in Build.
    if (ui::Image* art = m_Art.Get())
        if (!skin.OfferArt().empty()) art->sprite = skin.OfferArt();
    if (ui::Text* title = m_Title.Get()) title->SetText(m_IsPack ? skin.BattlePassOfferPackWindowHeaderText() : skin.BattlePassOfferWindowHeaderText());
    if (ui::Text* text = m_Description.Get()) text->SetText(skin.BattlePassGetPremiumText());
}

// Does nothing without a buy action, which is how the developer panel's cards stay unsellable.
void BattlePassOffer::Click() {
    if (m_OnBuy && m_OfferType) m_OnBuy(*m_OfferType);
}

void BattlePassOffer::SetPrice(const std::string& price) {
    if (ui::Text* text = m_Price.Get()) text->SetText(price);
}

// Returns a reference, so a card without a price label needs a string that outlives the call. An
// empty result also tells the controller's tick to ask the store again.
const std::string& BattlePassOffer::Price() const {
    static const std::string kNone;
    return m_Price ? m_Price->GetText() : kNone;
}

void BattlePassOffer::SetTimeText(const std::string& text) {
    ui::Text* time = m_Time.Get();
    if (!time) return;
    time->SetText(text);
    // A card without a countdown (the developer panel's, of a pass that is not running) shows no plate.
    if (engine::GameObject* plate = time->GetGameObject()->GetParent()) plate->SetActive(!text.empty());
}

GameObject* BattlePassOffer::Build(GameObject* parent, const std::string& name, const ::BattlePassReward& offer, bool pack) {
    GameObject* root = TopNode(name, parent, {900, 280});
    auto* card = root->AddComponent<BattlePassOffer>();
    card->m_OfferType = offer;
    card->m_IsPack = pack;
    card->m_Back = Picture("Back", root, "shop_card_wide", {900, 280}, {}, true);
    // The background hangs from the middle of its parent's top edge. With a centred pivot, 140
    // down is half of its 280 height, so its top meets that edge.
    card->m_Back->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    card->m_Back->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -140});
    GameObject* body = card->m_Back->GetGameObject();
    Picture("Pattern", body, "offer_pattern", {880, 260}, {}, false)->color = {1, 1, 1, 0.25f};
    // Provisional art: a pass other than the booster pass, the weekend pass included, starts with
    // the training icon until SetSkin brings its own.
    card->m_Art = Picture("Art", body, offer.IndexBattlePass() == "booster_pass" ? "booster_pass_icon" : "training_pass_icon", {220, 220}, {-320, 0}, false);
    card->m_Title = Label("Title", body, {460, 56}, {25, 92}, 32, "", ScreenPalette::kWhiteBoldLeft);
    card->m_Description = Label("Description", body, {460, 80}, {25, 28}, 24, "", kLightLeftPlain);
    ui::Image* plateImage = Picture("TimePlate", body, "offer_ribbon", {300, 56}, {-70, -85}, false);
    plateImage->color = {0.1f, 0.08f, 0.14f, 0.7f};
    GameObject* plate = plateImage->GetGameObject();
    Picture("Clock", plate, "bp_clock", {40, 40}, {-125, 0}, false);
    // The label must stay a direct child of the plate, because SetTimeText shows and hides the
    // label's parent.
    card->m_Time = Label("Time", plate, {240, 50}, {15, 0}, 28, "", ScreenPalette::kWhiteBold);
    // Until a countdown comes.
    plate->SetActive(false);
    // TextButton hands back its label through this pointer; that label becomes the price text
    // which InitOffer and SetPrice write.
    ui::Text* price = nullptr;
    card->m_ButtonBuy = TextButton("BuyButton", body, "button_green", {230, 96}, {310, -70}, "", 36, {}, &price);
    card->m_Price = price;
    card->m_InfoButton = ImageButton("InfoButton", body, "offer_info_button", {64, 64}, {400, 100});
    return root;
}

// The templates of the shipped passes' offers; each sells the one offer of its name.
WINDOW_PREFAB(BoosterPassOffer, "BoosterPassOffer", [](GameObject* p) { return BuildCard(p, "BoosterPassOffer", "booster_pass", IAppType::BoosterPass, false); });
WINDOW_PREFAB(BoosterPassPackOffer, "BoosterPassPackOffer",
              [](GameObject* p) { return BuildCard(p, "BoosterPassPackOffer", "booster_pass", IAppType::BoosterPassPack, true); });
WINDOW_PREFAB(TrainingPassOffer, "TrainingPassOffer", [](GameObject* p) { return BuildCard(p, "TrainingPassOffer", "traning_pass", IAppType::Pass, false); });
WINDOW_PREFAB(WeekendPassOffer, "WeekendPassOffer", [](GameObject* p) { return BuildCard(p, "WeekendPassOffer", "weekend_pass", IAppType::WeekendPass, false); });
