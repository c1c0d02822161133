/*
 * Fills the gem cards, the pack cards and the delivery card from the settings passed in, and
 * builds the nodes they sit on. Build, or code that registers cards in its place, has to run
 * first, because the manager's setters write only into cards it already holds. The pack and
 * delivery setters first turn an offer's window config into an overview, keep it in the manager,
 * and give the card an info action that comes back to the manager to open it. Button actions hold
 * their own copy of the buy action, so the settings passed in need not outlive the call. The
 * delivery card also keeps its state, which its per-frame update moves from waiting to ready.
 */
#include "screens/Continents/ContinentCurrencyOfferViews.h"

#include <fmt/format.h>

#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "core/TextUtility.h"
#include "core/Timer/TimeMaster.h"
#include "platform/engine/Log.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Continents/ContinentCurrencyDeliverySettingsGenerator.h"
#include "screens/Continents/ContinentCurrencyOfferSettingsGenerator.h"
#include "screens/Offers/ManagerMainDescriptionSettingsGenerator.h"
#include "shop/Offers/IOfferWindows.h"
#include "screens/SuperManagers/SuperManagerCards.h"

using engine::GameObject;
using namespace ScreenBuilder;

namespace {

const TextStyle kBrownBoldLine{ui::TextAlignment::Center, ScreenPalette::kBrown, true, false};
const TextStyle kBrownWrapped{ui::TextAlignment::Center, ScreenPalette::kBrown, false, true};

// The second replacement runs on the result of the first, so a "{1}" inside `a` would be replaced
// too. A text "Tier {0}, mine {1}" with "3" and "45" becomes "Tier 3, mine 45".
std::string FormatKey(const std::string& key, const std::string& a, const std::string& b = {}) {
    return TextUtility::Replace(TextUtility::Replace(TextLocalizer::Localize(key), "{0}", a), "{1}", b);
}

void Show(const engine::Ref<GameObject>& node, bool show) {
    if (node) node->SetActive(show);
}

}  // namespace

// A card counts as enabled when its settings carry a buy action; there is no separate flag.
// Without one the button and the stars give way to the panel that tells the cause. `settings` is
// read only during this call.
void ShopCardGems::SetSettings(const ShopCardGemSettings* settings) {
    if (!settings) return engine::Debug::LogError("ShopCardGems >>> settings == null");
    m_Enabled = static_cast<bool>(settings->m_Buy);
    if (m_Reward) m_Reward->SetText(settings->m_RewardCount.ToShortValue());
    if (m_Price) m_Price->SetText(fmt::format("{}", settings->m_Price));
    if (m_Name) m_Name->SetText(settings->m_NameOffer);
    // An empty icon name keeps the sprite the card already has, such as the one Build gave it.
    if (m_Icon && !settings->m_Icon.empty()) m_Icon->sprite = settings->m_Icon;
    if (m_BuyButton) m_BuyButton->GetGameObject()->SetActive(m_Enabled);
    Show(m_Stars, m_Enabled);
    Show(m_DisabledPanel, !m_Enabled);
    if (!m_BuyButton) return;
    // Cleared before the enabled check: a card that has just become disabled must lose its old buy
    // action, and repeated settings must not add up to several purchases per click.
    m_BuyButton->onClick.RemoveAllListeners();
    if (!m_Enabled) {
        if (m_Cause) m_Cause->SetText(settings->m_CauseOffOffer);
        return;
    }
    // The callback given to `buy` may run long after the click, so it tests the card again before
    // it uses it. The icon name is copied for the same reason, while m_Fly is looked up only at
    // that moment, so one assigned after this call still works.
    engine::Ref<ShopCardGems> self(this);
    auto buy = settings->m_Buy;
    const std::string icon = settings->m_Icon;
    m_BuyButton->onClick.AddListener([self, buy, icon] {
        buy([self, icon] {
            if (self && self->m_Fly) self->m_Fly(self->GetGameObject(), icon);
        });
    });
}

// Cards are matched by their gem colour, not by position. A card whose colour has no entry in the
// settings keeps what it showed before.
void ContinentCurrencyGemsOfferViewManager::SetSettings(const ContinentCurrencyGemsOfferSettings* settings) {
    if (!settings) return engine::Debug::LogError("ContinentCurrencyGemsOfferViewManager >>> settings == null");
    if (m_ShopCardGems.empty()) return engine::Debug::LogError("ContinentCurrencyGemsOfferViewManager >>> Error m_ShopCardGems");
    for (auto& card : m_ShopCardGems) {
        if (!card) continue;
        auto it = settings->m_Settings.find(card->m_ContinentCurrencyType);
        if (it != settings->m_Settings.end()) card->SetSettings(&it->second);
    }
}

// The index counts from 0 and the title from 1, so index 0 is shown as tier 1.
void ShopPackContinent::Init(const ContinentCurrencyOfferSettings& settings, std::function<void()> info) {
    const int tier = settings.m_IappIndex + 1;
    if (m_Title) m_Title->SetText(FormatKey(m_TitleKey, std::to_string(tier)));
    if (m_Description) m_Description->SetText(FormatKey(m_DescriptionKey, ContinentOffersConstants::m_BoostText, std::to_string(settings.m_TargetMine)));
    if (m_PriceText) m_PriceText->SetText(settings.m_PriceText);
    auto buy = settings.m_Buy;
    BindOnly(m_BuyButton.Get(), [buy] {
        if (buy) buy({});
    });
    // A pack without its window config still sells; it only has nothing more to tell.
    if (m_InfoButton) m_InfoButton->GetGameObject()->SetActive(static_cast<bool>(info));
    // `info` is moved away here, so the test that shows or hides the button has to come before
    // this line.
    BindOnly(m_InfoButton.Get(), std::move(info));
}

// The one place that switches the card's parts. It also stores the look in m_State, which Update
// reads, so any look other than CollectWaiting stops the countdown. Both collect looks share
// m_CollectState; inside it either the button or the wait block is shown.
void DeliveryCard::ShowLook(DeliveryState::Look look) {
    m_State.m_Look = look;
    GetGameObject()->SetActive(look != DeliveryState::Look::Hidden);
    Show(m_BuyState, look == DeliveryState::Look::Buy);
    Show(m_CollectState, look == DeliveryState::Look::CollectReady || look == DeliveryState::Look::CollectWaiting);
    Show(m_WaitBlock, look == DeliveryState::Look::CollectWaiting);
    if (m_CollectButton) {
        m_CollectButton->interactable = look == DeliveryState::Look::CollectReady;
        m_CollectButton->GetGameObject()->SetActive(look == DeliveryState::Look::CollectReady);
    }
}

// Works from the full total each time and never lowers m_RemainingReward, so repeating a call
// gives the same text. If a collection were 100 and the total 3000, 4 collections would leave 3000
// - 400 = 2600. `collected` has to stay within the number of days, or the amount turns negative.
void DeliveryCard::SetRewardAmount(int collected) {
    if (m_RemainingText) m_RemainingText->SetText(FormatKey(m_LeftKey, std::to_string(m_RemainingReward - m_RewardAmount * collected)));
}

// Keeps copies of the settings and the state, because the collect button and Update need them
// after the call returns.
void DeliveryCard::SetSettings(const ContinentCurrencyOfferSettings& settings, const DeliveryState& state, std::function<void()> info) {
    m_Settings = settings;
    m_State = state;
    if (m_PriceText) m_PriceText->SetText(settings.m_PriceText);
    if (m_Description) m_Description->SetText(FormatKey(m_DescriptionKey, std::to_string(ContinentOffersConstants::m_RewardAmout)));
    SetRewardAmount(state.m_CountCollected);
    auto buy = settings.m_Buy;
    BindOnly(m_BuyButton.Get(), [buy] {
        if (buy) buy({});
    });
    // The collect action is read from m_Settings at the click, so it follows the latest settings;
    // the buy action above is the copy taken when it was bound.
    engine::Ref<DeliveryCard> self(this);
    BindOnly(m_CollectButton.Get(), [self] {
        if (!self || !self->m_Settings.m_Collect) return;
        self->m_Settings.m_Collect(self->m_RewardAmount, self->m_Settings.m_IappIndex);
    });
    if (m_InfoButton) m_InfoButton->GetGameObject()->SetActive(static_cast<bool>(info));
    BindOnly(m_InfoButton.Get(), std::move(info));
    ShowLook(state.m_Look);
    // Run at once so that a waiting card has its timer text before the next frame. If the wait is
    // already over, the card turns to ready within this call.
    Update();
}

// Does nothing unless the card is waiting. When the time has passed, the card switches itself to
// ready without asking the controller, and State() reports the new look from then on.
void DeliveryCard::Update() {
    if (m_State.m_Look != DeliveryState::Look::CollectWaiting) return;
    const DateTime now = Utils::Timer::TimeMaster::Now();
    // Tested before the subtraction below, so the seconds can't be negative. With the next
    // collection at 12:00:00, a reading of 11:58:30 gives 90 seconds, 12:00:00 itself still waits
    // with 0, and the first later reading makes the card ready.
    if (now > m_State.m_NextCollect) return ShowLook(DeliveryState::Look::CollectReady);
    const float seconds = static_cast<float>(SpanToSeconds(m_State.m_NextCollect - now));
    if (m_TimerText) m_TimerText->SetText(FormatKey(m_WaitKey, TextLib::ToDaysTime(seconds, true)));
}

void ContinentCurrencyOfferViewManager::SetGemSettings(const ContinentCurrencyGemsOfferSettings& settings) {
    if (m_Gems) m_Gems->SetSettings(&settings);
}

// Null, after an error in the log, when the product has no config; the card then works without its
// info button. The callers use the config at once and keep only the overview made from it.
const OfferInfoWindowConfig* ContinentCurrencyOfferViewManager::FindConfig(IAppType product) const {
    const auto configs = m_Configs ? m_Configs : OfferInfoWindowConfigs::BuiltIn();
    const OfferInfoWindowConfig* config = configs ? configs->Find(ToString(product)) : nullptr;
    if (!config) engine::Debug::LogError("ContinentCurrencyOfferViewManager >>> no OfferInfoWindowConfig \"" + ToString(product) + "\": its card has no info");
    return config;
}

// `index` is the card's place in m_ShopPacks. The range check also covers a call made before
// SetOfferSettings, when the list is still empty, and a hidden card's entry is null.
OverviewSettingsPtr ContinentCurrencyOfferViewManager::OfferOverview(int index) const {
    if (index < 0 || index >= static_cast<int>(m_OfferOverviews.size())) return nullptr;
    return m_OfferOverviews[index];
}

// Shows the highest card that is not above m_LastAvailableIndex, or every card when `isFakeShow`
// is set. With three cards and a last index of 1, card 2 is too high, card 1 is shown, and card 0
// is hidden because one is already out. A last index of -1 shows none.
void ContinentCurrencyOfferViewManager::SetOfferSettings(const ContinentCurrencyOfferSettings& settings, bool isFakeShow) {
    if (m_ShopPacks.empty()) return engine::Debug::LogError("ContinentCurrencyOfferViewManager >>> m_ShopPacks == null || m_ShopPacks.Length == 0");
    // Drops the overviews of the previous call, so a card that is now hidden can't open an old
    // one, and gives the loop a slot for each card.
    m_OfferOverviews.assign(m_ShopPacks.size(), nullptr);
    bool shown = false;
    engine::Ref<ContinentCurrencyOfferViewManager> self(this);
    for (int i = static_cast<int>(m_ShopPacks.size()) - 1; i >= 0; --i) {
        ShopPackContinent* card = m_ShopPacks[i].Get();
        if (!card) continue;
        const bool show = isFakeShow || (i <= settings.m_LastAvailableIndex && !shown);
        card->GetGameObject()->SetActive(show);
        if (!show) continue;
        shown = true;
        // A copy per card, since a fake show gives each card its own index and mine. The price and
        // the buy action stay those of `settings`.
        ContinentCurrencyOfferSettings own = settings;
        if (isFakeShow && settings.m_IappIndex != i) own.m_IappIndex = i, own.m_TargetMine = ContinentOffersConstants::m_LevelsSettings[i];
        std::function<void()> info;
        // `pack` picks the product and its config, while `i` is the card's place. Outside a fake
        // show the two may differ, so the overview is stored under `i`, the number the info action
        // passes on.
        const int pack = own.m_IappIndex;
        if (pack >= 0 && pack < static_cast<int>(ContinentOffersConstants::InApps.size()))
            if (const OfferInfoWindowConfig* config = FindConfig(ContinentOffersConstants::InApps[pack])) {
                auto buy = own.m_Buy;
                m_OfferOverviews[i] = ContinentCurrencyOfferSettingsGenerator::ConfigureSettings(
                    *config, own.m_TargetMine,
                    [buy] {
                        if (buy) buy({});
                    },
                    own.m_PriceText);
                // Holds the card's index and not the overview, so a click opens whatever overview
                // is current at that time.
                info = [self, i] {
                    if (self) self->ShowInfoOffer(i);
                };
            }
        card->Init(own, std::move(info));
    }
}

void ContinentCurrencyOfferViewManager::SetDeliverySettings(const ContinentCurrencyOfferSettings& settings, const DeliveryState& state, int) {
    if (!m_EveryDayDelivery) return engine::Debug::LogError("ContinentCurrencyOfferViewManager >>> m_EveryDayDelivery == null");
    // Cleared before the lookup; otherwise a missing config would leave the previous overview open
    // to ShowInfoDelivery.
    m_DeliveryOverview.reset();
    std::function<void()> info;
    if (const OfferInfoWindowConfig* config = FindConfig(IAppType::DayVIPDelivery)) {
        auto buy = settings.m_Buy;
        m_DeliveryOverview = ContinentCurrencyDeliverySettingsGenerator::ConfigureSettings(
            *config,
            [buy] {
                if (buy) buy({});
            },
            settings.m_PriceText);
        engine::Ref<ContinentCurrencyOfferViewManager> self(this);
        info = [self] {
            if (self) self->ShowInfoDelivery();
        };
    }
    m_EveryDayDelivery->SetSettings(settings, state, std::move(info));
    // Has to follow SetSettings, which writes the card's own description; the overview's main text
    // then replaces it, so that card and window read the same.
    if (m_DeliveryOverview && m_DeliveryOverview->MainDescription() && m_EveryDayDelivery->m_Description)
        m_EveryDayDelivery->m_Description->SetText(m_DeliveryOverview->MainDescription()->m_DescriptionText);
}

void ContinentCurrencyOfferViewManager::ShowInfoOffer(int index) {
    IOfferWindows* windows = m_Windows.Get();
    OverviewSettingsPtr settings = OfferOverview(index);
    if (!windows || !settings) return engine::Debug::LogError("ContinentCurrencyOfferViewManager >>> no overview of gem pack " + std::to_string(index));
    windows->ShowOverview(std::move(settings));
}

// Adds the manager's description to a copy, so the stored overview stays as it was made and each
// opening reads the manager afresh.
void ContinentCurrencyOfferViewManager::ShowInfoDelivery() {
    IOfferWindows* windows = m_Windows.Get();
    if (!windows || !m_DeliveryOverview) return engine::Debug::LogError("ContinentCurrencyOfferViewManager >>> no overview of the delivery");
    // The super manager it adds, as the player's collection shows it now.
    auto shown = std::make_shared<OverviewWindowSettings>(*m_DeliveryOverview);
    shown->SetManagerMainDescription(ManagerMainDescriptionSettingsGenerator().GetSettings(ContinentOffersConstants::m_IndexOfferManager));
    windows->ShowOverview(std::move(shown));
}

// Creates the whole tree and links it to the manager, but fills in no offer data; the cards get
// that from the setters.
ContinentCurrencyOfferViewManager* ContinentCurrencyOfferViewManager::Build(GameObject* parent) {
    GameObject* group = Node("GemOffers", parent, {940, 1000});
    auto* manager = group->AddComponent<ContinentCurrencyOfferViewManager>();
    auto* heading = Picture("Heading", group, "sm_banner", {600, 70}, {0, 460}, false);
    heading->color = ScreenPalette::kPurpleHeader;
    Label("Text", heading->GetGameObject(), {580, 60}, {}, 36, TextLocalizer::Localize("mainland/shop/offer_gems/title"), ScreenPalette::kWhiteBold);

    auto* gems = group->AddComponent<ContinentCurrencyGemsOfferViewManager>();
    manager->m_Gems = gems;
    // Both arrays are read with the same index, so their order must match. The pack cards below
    // take their pictures from `sprites` too.
    const ContinentCurrencyType types[] = {ContinentCurrencyType::BlueGems, ContinentCurrencyType::PurpleGems, ContinentCurrencyType::YellowGems};
    const char* sprites[] = {"Icons/Currency/Continent/BlueGems", "Icons/Currency/Continent/PurpleGems", "Icons/Currency/Continent/YellowGems"};
    for (int i = 0; i < 3; ++i) {
        // The centres come out at -304, 0 and 304; with cards 290 wide that leaves a gap of 14.
        GameObject* cardNode = Picture("GemCard", group, "cards_card_back", {290, 380}, {-304.f + 304.f * static_cast<float>(i), 210}, true)->GetGameObject();
        auto* card = cardNode->AddComponent<ShopCardGems>();
        card->m_ContinentCurrencyType = types[i];
        card->m_Name = Label("Name", cardNode, {270, 50}, {0, 150}, 30, {}, kBrownBoldLine);
        GameObject* stars = Picture("Glow", cardNode, "sm_glow", {200, 200}, {0, 50}, false)->GetGameObject();
        card->m_Stars = stars;
        card->m_Icon = Picture("Icon", cardNode, sprites[i], {140, 140}, {0, 50}, false);
        card->m_Reward = Label("Reward", cardNode, {270, 50}, {0, -50}, 36, {}, kBrownBoldLine);
        auto* buy = Picture("Buy", cardNode, "button_green", {240, 90}, {0, -135}, true);
        card->m_BuyButton = buy->GetGameObject()->AddComponent<ui::Button>();
        card->m_BuyButton->targetGraphic = buy;
        Picture("Hard", buy->GetGameObject(), "hard_currency", {56, 56}, {-70, 0}, false);
        card->m_Price = Label("Price", buy->GetGameObject(), {150, 80}, {30, 0}, 34, {}, ScreenPalette::kWhiteBold);
        // Covers about the same place as the buy button. SetSettings shows only one of the two.
        auto* disabled = Picture("Disabled", cardNode, "continent_task_line", {270, 110}, {0, -120}, false);
        card->m_DisabledPanel = disabled->GetGameObject();
        card->m_Cause = Label("Cause", disabled->GetGameObject(), {250, 100}, {}, 24, {}, kBrownWrapped);
        gems->m_ShopCardGems.emplace_back(card);
    }

    // All packs lie on one spot and start inactive until SetOfferSettings picks. They must be
    // added from the lowest tier to the highest, because that choice walks the list from its end.
    for (int i = 0; i < 3; ++i) {
        GameObject* packNode = Picture("GemPack", group, "cards_card_back", {450, 400}, {-230, -220}, true)->GetGameObject();
        auto* pack = packNode->AddComponent<ShopPackContinent>();
        Picture("Art", packNode, sprites[i], {130, 130}, {0, 90}, false);
        // The pack's details, on the picture's corner.
        pack->m_InfoButton = ImageButton("InfoButton", packNode, "offer_info_button", {64, 64}, {85, 50});
        pack->m_Title = Label("Title", packNode, {420, 50}, {0, 170}, 32, {}, kBrownBoldLine);
        pack->m_Description = Label("Description", packNode, {400, 90}, {0, -35}, 26, {}, kBrownWrapped);
        ui::Text* caption = nullptr;
        // The button's own caption serves as the price text, which Init fills.
        pack->m_BuyButton = TextButton("Buy", packNode, "button_green", {260, 90}, {0, -140}, "", 34, {}, &caption);
        pack->m_PriceText = caption;
        packNode->SetActive(false);
        manager->m_ShopPacks.emplace_back(pack);
    }

    // Its centre is 460 from that of the packs, so two cards 450 wide stand side by side with 10
    // between them.
    GameObject* deliveryNode = Picture("Delivery", group, "cards_card_back", {450, 400}, {230, -220}, true)->GetGameObject();
    auto* delivery = deliveryNode->AddComponent<DeliveryCard>();
    Label("Title", deliveryNode, {420, 50}, {0, 170}, 32, TextLocalizer::Localize("mainland/shop/delivery/title"), kBrownBoldLine);
    Picture("Art", deliveryNode, "shop_delivery", {130, 130}, {0, 90}, false);
    delivery->m_InfoButton = ImageButton("InfoButton", deliveryNode, "offer_info_button", {64, 64}, {85, 70});
    delivery->m_Description = Label("Description", deliveryNode, {400, 80}, {0, -10}, 26, {}, kBrownWrapped);
    // Shares its place and size with CollectState below; ShowLook never shows both.
    GameObject* buyState = Node("BuyState", deliveryNode, {450, 130}, {0, -130});
    delivery->m_BuyState = buyState;
    ui::Text* caption = nullptr;
    delivery->m_BuyButton = TextButton("Buy", buyState, "button_green", {260, 90}, {0, -10}, "", 34, {}, &caption);
    delivery->m_PriceText = caption;
    GameObject* collectState = Node("CollectState", deliveryNode, {450, 130}, {0, -130});
    delivery->m_CollectState = collectState;
    delivery->m_RemainingText = Label("Left", collectState, {420, 40}, {0, 45}, 24, {}, kBrownBoldLine);
    delivery->m_CollectButton =
        TextButton("Collect", collectState, "button_green", {260, 80}, {0, -20}, TextLocalizer::Localize("mainland/shop/delivery/collect"), 34);
    // Sits where the collect button is and takes its place while the card waits. As a child of
    // CollectState it also disappears with it.
    GameObject* wait = Node("Wait", collectState, {420, 80}, {0, -20});
    delivery->m_WaitBlock = wait;
    delivery->m_TimerText = Label("Timer", wait, {420, 70}, {}, 28, {}, kBrownBoldLine);
    manager->m_EveryDayDelivery = delivery;
    return manager;
}
