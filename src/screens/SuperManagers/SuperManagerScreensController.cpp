/*
 * Connects the super managers' data with their windows. PostInit subscribes to the controllers and
 * hands the windows their callbacks; after that the class reacts to events, rebuilding the
 * collection cards, refilling the upgrade window or showing the shortage popup. New managers are
 * found by comparing the owned ones with a remembered set of ids, and are then unveiled one at a
 * time from a queue. The queue moves on when the reveal window has finished closing, and it can be
 * held back until ShowReveals releases it.
 */
#include "screens/SuperManagers/SuperManagerScreensController.h"

#include <algorithm>

#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "platform/engine/Log.h"
#include "supermanagers/Effects/SuperManagersEffectsParser.h"
#include "supermanagers/ISuperManagerFragments.h"
#include "supermanagers/SuperManagersController.h"
#include "world/Currency/ContinentCurrencyController.h"

namespace {

// A missing provider gives null silently, a missing table gives null with a log entry. Nothing is
// cached, so each refresh of the upgrade window asks again.
std::shared_ptr<const SuperManagersEffectsConfig> EffectsTable(Common::ConfigsProviding::IConfigsProvider* provider) {
    if (!provider) return nullptr;
    auto result = provider->TryGetConfig<SuperManagersEffectsConfig>();
    if (!result.Success) engine::Debug::LogError("SuperManagerScreensController >>> no ConfigEffectSuperManagers: the star shares read 100%");
    return result.Success ? std::shared_ptr<const SuperManagersEffectsConfig>(result.Value) : nullptr;
}
}  // namespace

MasterFSM::OperationStatus SuperManagerScreensController::PostInit() {
    engine::Ref<SuperManagerScreensController> self(this);
    // The configurator gets two ways back into this class. Like the other callbacks here they hold
    // a Ref and test it, so a late call after destruction does nothing.
    m_Configurator = std::make_unique<UpGradeManagerSettingsConfigurator>(
        [self](int index) {
            if (self) self->UpdateUpGradeManagerWindow(index);
        },
        [self] {
            if (self) self->LevelUp();
        });
    // Starts from an empty list so that running this again would not leave each event with two
    // handlers.
    m_Subscriptions.clear();
    auto* supers = SuperManagersController::Instance();
    if (m_HudButton) m_HudButton->SetActive(supers && supers->IsEnableModule());
    if (auto* gems = ContinentCurrencyController::Instance())
        m_Subscriptions.push_back(gems->OnShortage.Subscribe([self](const GemsShortagePopupSettings& settings) {
            if (self) self->ViewShortage(settings);
        }));
    if (supers) {
        // Remembers who is owned already. Without this, the first OnAddSuperManager would queue a
        // reveal for each manager the player has had all along.
        m_KnownOwned.clear();
        for (const auto& manager : supers->AllSuperManagers())
            if (manager->IsBuy()) m_KnownOwned.insert(manager->Data()->Id());
        engine::Ref<SuperManagerAlreadyAssignedPopup> popup = m_AlreadyAssignedPopup;
        supers->m_AlreadyAssignedPopup = [popup](const ManagerViewSettings& settings, std::function<void()> confirm, const std::string& icon) {
            // With no popup in the scene the question counts as answered yes, so the assignment
            // goes through instead of waiting forever.
            if (!popup) {
                if (confirm) confirm();
                return;
            }
            popup->InitWindow(&settings, std::move(confirm), icon);
            popup->Show();
        };
        m_Subscriptions.push_back(supers->OnAddSuperManager.Subscribe([self] {
            if (self) self->CheckNewManagers();
        }));
    }
    if (m_UnlockSuperManagerAnimation)
        // The next one once this one has closed: showing it while the close plays would lose it.
        m_Subscriptions.push_back(m_UnlockSuperManagerAnimation->OnEndClose.Subscribe([self](Window*) {
            if (!self) return;
            self->m_Revealing = false;
            self->ShowNextReveal();
        }));
    if (m_SuperManagersWindow) {
        m_SuperManagersWindow->m_Refresh = [self] {
            if (self) self->UpdateCollection();
        };
        if (m_InfoWindow) {
            m_InfoWindow->InitWindow();
            engine::Ref<SuperManagerInfoWindow> info = m_InfoWindow;
            BindOnly(m_SuperManagersWindow->m_Info.Get(), [info] {
                if (info) info->Show();
            });
        }
    }
    return MasterFSM::kDone;
}

void SuperManagerScreensController::Update() {
    if (!m_HudButton) return;
    auto* supers = SuperManagersController::Instance();
    // Asked each frame because the module can be switched on or off during play; the comparison
    // below keeps SetActive for real changes.
    const bool on = supers && supers->IsEnableModule();
    if (m_HudButton->ActiveSelf() != on) m_HudButton->SetActive(on);
}

void SuperManagerScreensController::ShowSuperManagersWindow() {
    if (m_SuperManagersWindow) m_SuperManagersWindow->Show();
}

void SuperManagerScreensController::ShowUpGradeManagerWindow(int index) {
    if (!m_UpGradeManagerWindow) return engine::Debug::LogError("SuperManagerScreensController >>> m_UpGradeManagerWindow == null");
    // Filled before it is shown, so the window does not open on the previous manager.
    UpdateUpGradeManagerWindow(index);
    m_UpGradeManagerWindow->Show();
}

void SuperManagerScreensController::UpdateUpGradeManagerWindow(int index) {
    if (!m_UpGradeManagerWindow || !m_Configurator) return engine::Debug::LogError("SuperManagerScreensController >>> m_UpGradeManagerWindow == null");
    ISuperManagerFragments* fragments = m_Fragments.Get();
    // Without a fragment store each count reads as 0. An index that yields no settings is logged
    // and leaves the window's contents untouched.
    auto settings = m_Configurator->GetSettings(index, EffectsTable(m_Configs.Get()), [fragments](int id) { return fragments ? fragments->GetFragments(id) : 0; });
    if (!settings) return engine::Debug::LogError("SuperManagerScreensController >>> no super manager " + std::to_string(index));
    auto* supers = SuperManagersController::Instance();
    // Looks the manager up at the time of the call, so the rows follow its current state. An
    // unknown id gives no rows.
    m_UpGradeManagerWindow->m_PassiveRowsGetter = [](int id) {
        auto* controller = SuperManagersController::Instance();
        auto manager = controller ? controller->GetSuperManager(id) : nullptr;
        return manager ? controller->GetPassiveBoostsDescription(manager.get()) : std::vector<SuperManagerDescriptionSetting>{};
    };
    engine::Ref<SuperManagerScreensController> self(this);
    // Stays empty when no source is set, so the window can tell that there is nowhere to send the
    // player.
    std::function<void()> openSource;
    if (m_OpenFragmentsSource)
        openSource = [self] {
            if (self && self->m_OpenFragmentsSource) self->m_OpenFragmentsSource();
        };
    m_UpGradeManagerWindow->SetSettings(
        std::move(*settings), std::move(openSource),
        [self](int id, int count) {
            // Answers whether the fragments were really taken; without a store the answer is no.
            ISuperManagerFragments* store = self ? self->m_Fragments.Get() : nullptr;
            return store && store->TrySpendFragments(id, count);
        },
        [supers](int id) {
            // Checks no cost: payment is the callback before this one, and its result tells
            // whether it went through.
            if (auto manager = supers ? supers->GetSuperManager(id) : nullptr) manager->Data()->AddStar();
        },
        [self](std::function<void()> callback) {
            if (self) self->SubscribeToUpdateSupermengerProfileInfo(std::move(callback));
        });
    UpdateCollection();
}

void SuperManagerScreensController::SubscribeToUpdateSupermengerProfileInfo(std::function<void()> callback) {
    // There is one slot: a new callback replaces the previous one.
    m_ProfileCallback = std::move(callback);
}

void SuperManagerScreensController::LevelUp() {
    OnLevelUp.Invoke();
}

void SuperManagerScreensController::ViewShortage(const GemsShortagePopupSettings& settings) {
    if (!m_GemsShortagePopup) return engine::Debug::LogError("SuperManagerShopViewController >>> m_GemsShortagePopup == null");
    m_GemsShortagePopup->InitWindow(&settings);
    m_GemsShortagePopup->Show();
}

// Cards follow the order of the config. Entries without a manager are skipped, so a card's
// position is not its config index; use the id.
std::vector<SuperManagerCardSettings> SuperManagerScreensController::BuildCards() {
    std::vector<SuperManagerCardSettings> cards;
    auto* supers = SuperManagersController::Instance();
    if (!supers || !supers->ManagersConfig()) return cards;
    for (const SuperManagerConfig& config : supers->ManagersConfig()->Configs())
        if (auto card = BuildCard(config.m_Id)) cards.push_back(std::move(*card));
    return cards;
}

std::optional<SuperManagerCardSettings> SuperManagerScreensController::BuildCard(int id) {
    auto* supers = SuperManagersController::Instance();
    const SuperManagerConfig* found = supers ? supers->FindConfigById(id) : nullptr;
    auto manager = found ? supers->GetSuperManager(id) : nullptr;
    // A manager implies a found config, which implies the controller, so this one test covers the
    // uses of all three below.
    if (!manager) return std::nullopt;
    const SuperManagerConfig& config = *found;
    ISuperManagerFragments* fragments = m_Fragments.Get();
    auto* gems = ContinentCurrencyController::Instance();
    engine::Ref<SuperManagerScreensController> self(this);
    const SuperManagerData& data = *manager->Data();
    const int stars = data.Stars();
    std::vector<std::string> passives;
    // Boosts open with stars: at 2 stars the icons of levels up to 2 are listed, and a level 3
    // boost is left out.
    for (const auto& boost : manager->BoostsHolder().BoostConfigs())
        if (boost.m_Level <= stars) passives.push_back(supers->GetPassiveBoostIcon(boost.m_TypeBoost));
    // True only for an owned manager below the top level whose next price exists and can be paid
    // now.
    bool canLevel = false;
    if (manager->IsBuy() && gems && data.Level() < SuperManagerConstant::MaxLevel)
        if (auto price = supers->GetUpdatePrice(data.Level(), data.Rarity())) canLevel = gems->CanBuy(price->Value, price->Type);
    // The fragment goal depends on ownership: an owned manager counts towards its next star, any
    // other towards being unlocked.
    return SuperManagerCardSettings(
        supers->GetIcon(id),
        [self, id] {
            if (self) self->ShowUpGradeManagerWindow(id);
        },
        config.m_ProductionGroup, config.m_Rarity, std::move(passives), data.Level(), stars, config.m_ManagerName, manager->IsBuy(), canLevel, false,
        config.m_inOffer, supers->GetMiniIcon(&data), fragments ? fragments->GetFragments(id) : 0,
        manager->IsBuy() ? SuperManagerConstant::FragmentsForNextStar(stars) : SuperManagerConstant::FragmentsToUnlock, supers->GetCloseIcon(&data));
}

void SuperManagerScreensController::UpdateCollection() {
    // Also while it waits behind the upgrade window, which gives it back without showing it anew.
    if (m_SuperManagersWindow) m_SuperManagersWindow->SetCards(BuildCards());
}

void SuperManagerScreensController::CheckNewManagers() {
    auto* supers = SuperManagersController::Instance();
    if (!supers) return;
    for (const auto& manager : supers->AllSuperManagers()) {
        const int id = manager->Data()->Id();
        // The event names no manager, so the newcomer is found by comparison: with 1 and 4 known
        // and 1, 4 and 7 owned, only 7 is queued. It is marked as known at once, so a second event
        // cannot queue it again while it waits.
        if (!manager->IsBuy() || m_KnownOwned.count(id)) continue;
        m_KnownOwned.insert(id);
        m_Reveals.push_back(id);
    }
    UpdateCollection();
    // The profiles the upgrade window shows may have changed with the newcomer.
    if (m_ProfileCallback && m_UpGradeManagerWindow && m_UpGradeManagerWindow->IsOpen()) m_ProfileCallback();
    ShowNextReveal();
}

// Lifts the hold until the queue has run dry, then calls `done`. With nothing queued or playing,
// `done` runs inside this very call; with a reveal on screen, it waits for that one to close.
void SuperManagerScreensController::ShowReveals(std::function<void()> done) {
    m_Releasing = true;
    m_RevealsDone = std::move(done);
    ShowNextReveal();
}

void SuperManagerScreensController::FinishReveals() {
    // An empty queue also leads here outside ShowReveals; then there is nobody to notify.
    if (!m_Releasing) return;
    m_Releasing = false;
    // Taken out and cleared before the call, because `done` may start ShowReveals again and store
    // a new callback, which clearing afterwards would wipe.
    auto done = std::move(m_RevealsDone);
    m_RevealsDone = nullptr;
    if (done) done();
}

void SuperManagerScreensController::ShowNextReveal() {
    if (m_Revealing) return;
    // The hold is asked only outside a release, so ShowReveals gets through even while
    // m_HoldReveals still says yes.
    if (!m_Releasing && m_HoldReveals && m_HoldReveals()) return;
    if (m_Reveals.empty() || !m_UnlockSuperManagerAnimation) return FinishReveals();
    auto* supers = SuperManagersController::Instance();
    const int id = m_Reveals.front();
    // Removed before the lookup, so an id without a manager is dropped and the recursion below
    // always shortens the queue.
    m_Reveals.pop_front();
    auto manager = supers ? supers->GetSuperManager(id) : nullptr;
    if (!manager) return ShowNextReveal();
    // Blocks further reveals until the window's OnEndClose handler from PostInit clears it and
    // asks for the next one.
    m_Revealing = true;
    m_UnlockSuperManagerAnimation->PlayAnimation(*manager, supers->GetImage(id));
}
