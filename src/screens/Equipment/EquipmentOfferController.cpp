/*
 * Decides which equipment offers have a card in the shop and carries a purchase from the click to
 * the rewards. Update retries until the tables, the record and the continents are there, then Init
 * binds them and registers a delivery handler for each offer with a store product. UpdateSateOffer
 * is the centre: it creates or removes cards and starts timers whose end calls it again. A click
 * only asks the store to buy; the rewards and the purchase counts come later, through GrantOffer.
 * Outside calls go through m_Services, whose members are mostly tested before use because they may
 * be empty.
 */
#include "screens/Equipment/EquipmentOfferController.h"

#include <stdexcept>

#include "content/InternetChecker.h"
#include "content/bundles/NoInternetPopup.h"
#include "continents/ContinentController.h"
#include "core/Timer/DateTime.h"
#include "core/Timer/TimeMaster.h"
#include "data/Common/ConfigsProviding/ConfigOf.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "equipment/Items/EquipmentSuperManagersDataController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "screens/Equipment/EquipmentOffer.h"
#include "screens/Equipment/EquipmentSuperManagersView.h"
#include "screens/Offers/OverviewInappWindow.h"
#include "screens/Offers/RewardOfferWindow.h"
#include "shop/Offers/IShopBattlePassGroup.h"
#include "shop/StorePurchasesController.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowPrefab.h"
#include "world/Rewards/RewardCollectorsContainer.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

namespace {

constexpr const char* kLog = "EquipmentOfferController >> ";

// Gives null both when there is no window controller and when it has no such window, so callers
// need one test.
template <typename W>
W* FindWindow() {
    WindowController* windows = WindowController::Instance();
    return windows ? windows->GetWindow<W>() : nullptr;
}

ContinentController* Continents() { return ContinentController::Instance(); }

}  // namespace

// The lambdas that use `from` keep a reference to it and ask it for the neighbour at each call, so
// passing a temporary here would leave them dangling.
EquipmentOfferController::Services EquipmentOfferController::Services::FromGame(const Neighbours& from) {
    Services s;
    s.now = [] { return SpanToSeconds(Utils::Timer::TimeMaster::Now() - Utils::Timer::TimeMaster::Default()); };
    s.countOpenLocation = [] {
        ContinentController* continents = Continents();
        return continents ? continents->GetCountOpenLocation() : 0;
    };
    // Without a store the price is an empty string. UpdateOfferTime takes an empty price text as
    // not yet filled and asks again.
    s.price = [&from](IAppType product) {
        auto* store = from.store.Get();
        return store ? store->GetPrice(product) : std::string();
    };
    s.buy = [&from](IAppType product) {
        if (auto* store = from.store.Get()) store->Buy(product, {});
        else engine::Debug::LogError(std::string(kLog) + "no store: " + ToString(product) + " cannot be bought");
    };
    s.online = [] { return InternetChecker::IsHaveInternetConnection; };
    s.showNoInternet = [] {
        if (auto* popup = engine::Engine::Get().FindObjectOfType<Common::BundlesManagement::NoInternetPopup>(true)) popup->Show(nullptr, false);
    };
    // A missing collectors container gives the same false as a refused reward; GrantOffer logs it
    // and goes on to the next one.
    s.collect = [](const IReward& reward) {
        auto* collectors = RewardCollectorsContainer::Instance();
        return collectors && collectors->CollectReward(&reward);
    };
    s.view = [](const IReward& reward) -> std::optional<RewardView> {
        auto* views = RewardViewConfiguratorsContainer::Instance();
        return views ? views->Configure(reward) : std::nullopt;
    };
    s.showOverview = [](const OverviewSettingsPtr& settings) {
        if (auto* window = FindWindow<OverviewInappWindow>()) {
            window->SetSettings(settings);
            window->Show();
        } else {
            engine::Debug::LogError(std::string(kLog) + "no overview window");
        }
    };
    s.showReward = [](const OverviewSettingsPtr& settings) {
        if (auto* window = FindWindow<RewardOfferWindow>()) {
            window->SetSettings(settings);
            window->Show();
        } else {
            engine::Debug::LogError(std::string(kLog) + "no reward window");
        }
    };
    s.refreshEquipmentWindow = [] {
        if (auto* view = engine::Engine::Get().FindObjectOfType<EquipmentSuperManagersView>()) view->UpdateSuperManagerEquipmentWindow();
    };
    s.group = [&from] { return from.group.Get(); };
    return s;
}

// Either everything is bound or nothing is: with a table or the record missing, m_Configs stays
// null and IsInitialized stays false. The fields are set before the time manager is made, because
// it takes the tables, the clock and a callback that reads m_Record.
void EquipmentOfferController::Init(std::shared_ptr<const EquipmentOfferConfigs> configs, std::shared_ptr<const EquipmentOfferViewConfigs> views,
                                    std::function<EquipmentSuperManagersData*()> record, Services services) {
    if (!configs || !views || !record || !record()) return engine::Debug::LogError(std::string(kLog) + "no offer tables or no equipment record: no offers");
    m_Configs = std::move(configs);
    m_Views = std::move(views);
    m_Record = std::move(record);
    m_Services = std::move(services);
    // The callback dereferences the record without a test, so a record has to exist whenever the
    // time manager asks for it. UpdateSateOffer checks this before its pass.
    m_Time = std::make_unique<EquipmentOfferTimeManager>([this]() -> EquipmentSuperManagersData& { return *Record(); }, *m_Configs, m_Services.now);
    // A granted purchase, also one cut off by a kill and handed over at the next start, pays
    // its offer once.
    if (auto* store = m_Neighbours.store.Get())
        for (const auto& [index, offer] : m_Configs->MapConfigs) {
            // An offer without a store product has nothing to be delivered, so it gets no handler.
            if (offer.TypeOffer == IAppType::None) continue;
            // The handler owns a copy of the index, as it runs long after this loop has ended.
            store->RegisterDelivery(offer.TypeOffer, [this, index = index] { GrantOffer(index); });
        }
}

// Tries on the first frame, as m_NextTry starts at 0, and then about once a second. Unscaled time
// keeps the retries going while game time is slowed or stopped. Once m_Configs is set, the first
// line ends each later call.
void EquipmentOfferController::Update() {
    if (m_Configs) return;
    m_NextTry -= static_cast<float>(engine::Time::UnscaledDeltaTime());
    if (m_NextTry > 0) return;
    m_NextTry = 1;
    auto* provider = m_Neighbours.configs.Get();
    auto configs = Common::ConfigsProviding::ConfigOf<EquipmentOfferConfigs>(provider);
    auto views = Common::ConfigsProviding::ConfigOf<EquipmentOfferViewConfigs>(provider);
    ContinentController* continents = Continents();
    if (!configs || !views || !m_Neighbours.record || !continents) return;
    // The record is looked up through the neighbour at each call and not kept as a pointer, so a
    // replaced record is picked up and a missing one reads as null.
    Init(configs, views, [this] {
        auto* data = m_Neighbours.record.Get();
        return data ? &data->Data() : nullptr;
    }, Services::FromGame(m_Neighbours));
    // The event belongs to the continents and can fire independently of this component, so the
    // listener tests a reference instead of using a bare `this`.
    engine::Ref<EquipmentOfferController> self(this);
    m_ContinentMine = continents->OnBuyMineContinent.Subscribe([self] {
        if (self) self->UpdateSateOffer();
    });
    UpdateSateOffer();
}

// The timer callbacks given to m_Time hold a bare `this`, so the time manager is released together
// with the controller.
void EquipmentOfferController::OnDestroy() {
    m_ContinentMine = {};
    m_Time.reset();
}

// Makes one pass over the offers. An offer that is due gets a card and a countdown; one that is
// not due loses its card and waits for its next period, or has its timer stopped when there is
// none. It does nothing before Init, and can be repeated at will because a living card is reused.
void EquipmentOfferController::UpdateSateOffer() {
    if (!m_Configs || !m_Time) return;
    EquipmentSuperManagersData* data = Record();
    if (!data) return engine::Debug::LogError(std::string(kLog) + "no equipment record: the offers stay as they are");
    // A countdown's end re-evaluates; a nested pass is not needed.
    if (m_Updating) return;
    // The destructor clears the flag on every way out, exceptions included; a flag left set would
    // block all later passes.
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(m_Updating);
    // An offer is unlocked when its required count is below this number. With 2 started, an offer
    // asking for 1 passes, while one asking for 2 ends the loop. Without the service the number is
    // 0.
    const int started = m_Services.countOpenLocation ? m_Services.countOpenLocation() : 0;
    for (const auto& [index, offer] : m_Configs->MapConfigs) {
        // A locked offer keeps the later ones locked too.
        if (offer.CountCompletedMineContinent >= started && !m_IsFake) break;
        // Both conditions must hold: the offer is in its active time and has not been bought in
        // the current period. Fake mode skips both.
        if ((m_Time->CheckActiveTime(index) && data->GetCurrentCountBuy(index) <= 0) || m_IsFake) {
            SpawnOffer(index);
            m_Time->SetStartTime(index);
            const auto left = static_cast<float>(m_Time->ShownSecondsLeft(index));
            // Each tick rewrites the card's time text, and the end runs a new pass that normally
            // takes the card down.
            m_Time->StartTimer(
                index, left, [this](const std::string& i, const std::string& text) { UpdateOfferTime(i, text); }, [this] { UpdateSateOffer(); });
            // Writes the text at once, so a new card does not show an empty time until the first
            // tick.
            UpdateOfferTime(index, m_Time->GetTimeText(index));
        } else {
            RemoveCard(index);
            // A copy for the lambda below: a structured binding cannot be captured by name before
            // C++20, and the timer outlives the loop.
            const std::string i = index;
            if (auto next = m_Time->SecondsToNextPeriod(index))
                m_Time->StartTimer(index, static_cast<float>(*next), {}, [this, i] {
                    // The period's count must be cleared before the new pass. With a count of 1
                    // left over, the offer would fail the test above and stay hidden in its new
                    // period.
                    if (EquipmentSuperManagersData* data = Record()) data->ResetCurrentCountBuy(i);
                    UpdateSateOffer();
                });
            else
                m_Time->StopTimer(index);
        }
    }
    // The layout is updated once, after all cards have been added or removed.
    RefreshShop();
}

void EquipmentOfferController::RefreshShop() {
    if (IShopBattlePassGroup* group = m_Services.group ? m_Services.group() : nullptr) group->UpdateLayout();
}

// Shows the offer's card, creating it only when Card finds none alive. Creation needs a row in
// both tables, a registered template and a shop group to hold the card; if one is lacking, an
// error is logged and no card is stored.
void EquipmentOfferController::SpawnOffer(const std::string& indexOffer) {
    const OfferConfigCollection* offer = m_Configs ? m_Configs->Find(indexOffer) : nullptr;
    const EquipmentOfferViewConfig* view = m_Views ? m_Views->Find(indexOffer) : nullptr;
    if (!offer || !view) return engine::Debug::LogError(std::string(kLog) + "offer " + indexOffer + " has no row in both tables: no card");
    EquipmentOffer* card = Card(indexOffer);
    if (!card) {
        IShopBattlePassGroup* group = m_Services.group ? m_Services.group() : nullptr;
        engine::GameObject* parent = group ? group->BattlePassGroup() : nullptr;
        auto prefab = WindowPrefab::Find(view->EquipmentOffer);
        engine::GameObject* object = prefab && parent ? prefab->Instantiate(parent) : nullptr;
        card = object ? object->GetComponent<EquipmentOffer>() : nullptr;
        if (!card) {
            // The template was instantiated but carries no EquipmentOffer, so the object is
            // removed instead of being left in the shop.
            if (object) engine::Object::Destroy(object);
            return engine::Debug::LogError(std::string(kLog) + "no card " + view->EquipmentOffer + " for offer " + indexOffer + " (or no shop)");
        }
        // Only a warning, but the clicks will report the card's own index, while m_Cards keeps the
        // card under `indexOffer`.
        if (card->m_OfferIndex != indexOffer)
            engine::Debug::LogWarning(std::string(kLog) + "the card " + view->EquipmentOffer + " sells " + card->m_OfferIndex + ", not " + indexOffer);
        std::vector<RewardView> rewards;
        // A reward that did not read or has no view is left out, and the following ones move up,
        // so the card shows no gap.
        for (const EquipmentRewardCollection& entry : offer->EquipmentRewardCollections)
            if (entry.Reward && m_Services.view)
                if (auto shown = m_Services.view(*entry.Reward)) rewards.push_back(*shown);
        card->SetLook(*view, rewards);
        card->InitOffer([this](const std::string& i) { BuyOffer(i); }, m_Services.price ? m_Services.price(offer->TypeOffer) : std::string(),
                        [this](const std::string& i) { ShowOfferInfo(i); });
        m_Cards[indexOffer] = card;
    }
    // Reached by a reused card too, which may have been set inactive.
    card->SetActive();
}

// Hides the card first, so it disappears at once whenever the destruction takes effect. The entry
// is erased even if the card is already gone.
void EquipmentOfferController::RemoveCard(const std::string& indexOffer) {
    auto it = m_Cards.find(indexOffer);
    if (it == m_Cards.end()) return;
    if (EquipmentOffer* card = it->second.Get()) {
        card->SetInactive();
        engine::Object::Destroy(card->GetGameObject());
    }
    m_Cards.erase(it);
}

// Only starts the purchase; no reward or count changes here. If no `online` service is set, the
// connection is not checked.
void EquipmentOfferController::BuyOffer(const std::string& indexOffer) {
    const OfferConfigCollection* offer = m_Configs ? m_Configs->Find(indexOffer) : nullptr;
    if (!offer) return;
    if (m_Services.online && !m_Services.online()) {
        engine::Debug::LogWarning(std::string(kLog) + "no connection: " + indexOffer + " is not bought");
        if (m_Services.showNoInternet) m_Services.showNoInternet();
        return;
    }
    if (m_Services.buy) m_Services.buy(offer->TypeOffer);
}

// Runs when the store delivers the product. The checks that throw stand before the first reward is
// collected: a delivery repeated after a later throw would start again at the first reward and
// give some of them twice.
void EquipmentOfferController::GrantOffer(const std::string& indexOffer) {
    const OfferConfigCollection* offer = m_Configs ? m_Configs->Find(indexOffer) : nullptr;
    EquipmentSuperManagersData* data = Record();
    if (!offer || !data) throw std::runtime_error("no equipment offer " + indexOffer);
    // Reagents and items need the equipment started; until then the store keeps the purchase.
    if (auto* equipment = m_Neighbours.equipment.Get(); equipment && !equipment->IsReady() && m_Services.collect)
        throw std::runtime_error("equipment has not started");
    for (const EquipmentRewardCollection& entry : offer->EquipmentRewardCollections) {
        if (!entry.Reward) {
            engine::Debug::LogError(std::string(kLog) + indexOffer + ": a reward of " + entry.Config.Origin() + " does not read, not given");
            continue;
        }
        // A refused reward is logged and does not stop the rest, and the purchase still counts as
        // granted.
        if (m_Services.collect && !m_Services.collect(*entry.Reward))
            engine::Debug::LogError(std::string(kLog) + indexOffer + ": a reward of " + entry.Config.Origin() + " was refused");
    }
    // Both counts go up before UpdateSateOffer below, which reads the current one. At 1 the offer
    // is no longer due, so its card is removed and the wait for the next period begins, except in
    // fake mode.
    data->AddOfferCountBuy(indexOffer);
    data->AddCurrentCountBuy(indexOffer);
    if (m_Services.refreshEquipmentWindow) m_Services.refreshEquipmentWindow();
    UpdateSateOffer();
    // The settings are null when the offer lacks a view row. ShowReward then shows nothing, but
    // the rewards have already been given.
    ShowReward(GetOverviewWindowSettings(indexOffer));
}

void EquipmentOfferController::ShowOfferInfo(const std::string& indexOffer) {
    if (OverviewSettingsPtr settings = GetOverviewWindowSettings(indexOffer); settings && m_Services.showOverview) m_Services.showOverview(settings);
}

void EquipmentOfferController::ShowReward(const OverviewSettingsPtr& settings) {
    if (settings && m_Services.showReward) m_Services.showReward(settings);
}

// Runs on countdown ticks and from UpdateSateOffer. A tick for an offer without a card is ignored;
// while the price text is empty, each call asks for the price again.
void EquipmentOfferController::UpdateOfferTime(const std::string& indexOffer, const std::string& text) {
    EquipmentOffer* card = Card(indexOffer);
    if (!card) return;
    card->SetTimeText(text);
    // The store's prices may come after the card.
    if (ui::Text* price = card->m_PriceText.Get(); price && price->GetText().empty() && m_Services.price)
        if (const OfferConfigCollection* offer = m_Configs ? m_Configs->Find(indexOffer) : nullptr) price->SetText(m_Services.price(offer->TypeOffer));
}

// Handles no click: it reports whether at least one stored card is alive and active, and gives
// false when there are none.
bool EquipmentOfferController::ClickActiveOffer() const {
    for (const auto& [index, card] : m_Cards)
        if (card && card->GetGameObject()->ActiveSelf()) return true;
    return false;
}

// The flag is not cleared again in this class. If set before Init, it is kept and applies from the
// first pass on.
void EquipmentOfferController::ShowFakeOffers() {
    m_IsFake = true;
    UpdateSateOffer();
}

// Null means either that no card was stored for the offer or that the stored one has been
// destroyed.
EquipmentOffer* EquipmentOfferController::Card(const std::string& indexOffer) const {
    auto it = m_Cards.find(indexOffer);
    return it == m_Cards.end() ? nullptr : it->second.Get();
}

// Gives one entry per reward in table order. A reward without a view keeps its place, with an
// empty description and no amount.
std::vector<MainDescriptionSettings> EquipmentOfferController::GetSubMainDescriptions(const std::string& indexOffer) {
    std::vector<MainDescriptionSettings> out;
    const OfferConfigCollection* offer = m_Configs ? m_Configs->Find(indexOffer) : nullptr;
    const EquipmentOfferViewConfig* view = m_Views ? m_Views->Find(indexOffer) : nullptr;
    if (!offer || !view) return out;
    for (const EquipmentRewardCollection& entry : offer->EquipmentRewardCollections) {
        std::optional<RewardView> shown = entry.Reward && m_Services.view ? m_Services.view(*entry.Reward) : std::nullopt;
        // A reward without a logo of its own shows its picture.
        std::string logo = !entry.Prefab.empty() ? entry.Prefab : (shown ? shown->RewardIcon() : std::string());
        out.emplace_back(logo, view->MainDescriptionFonColor, view->MainDescriptionOutlineColor, shown ? shown->Description() : std::string(),
                         shown ? std::optional<std::string>("x" + std::to_string(shown->Amount())) : std::nullopt, std::nullopt, nullptr);
    }
    return out;
}

OverviewSettingsPtr EquipmentOfferController::GetOverviewWindowSettings(const std::string& indexOffer) {
    const OfferConfigCollection* offer = m_Configs ? m_Configs->Find(indexOffer) : nullptr;
    const EquipmentOfferViewConfig* view = m_Views ? m_Views->Find(indexOffer) : nullptr;
    if (!offer || !view) {
        engine::Debug::LogError(std::string(kLog) + "offer " + indexOffer + " has no row in both tables: no overview");
        return nullptr;
    }
    std::vector<MainDescriptionSettings> descriptions = GetSubMainDescriptions(indexOffer);
    std::optional<MainDescriptionSettings> main;
    // The first reward becomes the main description and leaves the list, so it is not shown twice:
    // three rewards give one main entry and two smaller ones. Without rewards there is no main
    // entry.
    if (!descriptions.empty()) {
        main = descriptions.front();
        descriptions.erase(descriptions.begin());
    }
    // A time of 0, which is also what GetTime gives without a time manager, is passed on as no
    // time at all.
    const float time = GetTime(indexOffer);
    auto settings = std::make_shared<OverviewWindowSettings>(
        time > 0 ? std::optional<float>(time) : std::nullopt, view->TitleText, view->MainIcon, view->CloseButtonColor, view->TitleRibbonColor,
        view->OutlineTitleTextColor, main, std::optional<std::vector<MainDescriptionSettings>>(std::move(descriptions)), std::nullopt,
        BottomDescriptionSettings{engine::Color{0, 0, 0, 1}, view->BottomDescription}, std::nullopt, std::nullopt, view->BottomPanelColor,
        view->GradientColor, view->BackPattern, view->BackColor, [this, indexOffer] { BuyOffer(indexOffer); },
        m_Services.price ? m_Services.price(offer->TypeOffer) : std::string());
    settings->SetCraftsmanBuy(view->OfferCraftsmanBuy);
    return settings;
}
