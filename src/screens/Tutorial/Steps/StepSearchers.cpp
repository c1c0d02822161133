/*
 * Looks up the button or tile a tutorial step points at, inside windows whose cards and lines
 * exist only at run time. Init only fetches the window early; a search asks for it again if it was
 * not there yet. GetButton usually answers from its cached button while that object lives, and
 * otherwise walks the window's current content and caches the pick. A search that finds nothing
 * returns nullptr, and a later call starts afresh. CardsWindowSearcher also switches the window's
 * tab as it looks, and SearcherIslandPrestigeButton caches nothing.
 */
#include "screens/Tutorial/Steps/StepSearchers.h"

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "screens/Boosters/BoosterCard.h"
#include "screens/Boosters/BoostersWindow.h"
#include "screens/Cards/CardsWindow.h"
#include "core/CustomEventTrigger.h"
#include "platform/engine/Engine.h"
#include "screens/Continents/ContinentButtonManager.h"
#include "screens/Continents/ContinentMinesWindow.h"
#include "screens/Continents/SuperManagerShopWindow.h"
#include "screens/Expeditions/ExpeditionWindow.h"
#include "screens/Managers/ManagersWindow.h"
#include "screens/Prestige/PrestigeWindow.h"
#include "ui/Prestige/PrestigeLine.h"
#include "ui/Windows/WindowController.h"
#include "world/Prestige/PrestigeController.h"
#include "world/Prestige/PrestigeDescription.h"

namespace Common::Tutorial::Searcher {

namespace {
// Takes the caller's pointer by reference, so a found window is stored in the searcher's own
// member. A null result is not remembered as a failure: the next call asks the controller again.
template <typename T>
T* Fetch(T*& known) {
    if (!known)
        if (WindowController* windows = WindowController::Instance()) known = windows->GetWindow<T>();
    return known;
}
// The cached button while it still exists and stands in the scene.
ui::Button* Cached(const engine::Ref<ui::Button>& button) { return button && !button->GetGameObject()->IsDestroyed() ? button.Get() : nullptr; }
}  // namespace

void BoosterWindowCardSearcher::Init() { Fetch(m_Window); }

ui::Button* BoosterWindowCardSearcher::GetButton() {
    // While the cached button exists the list is not walked again, so the step keeps pointing at
    // the same card even if the list changes.
    if (ui::Button* known = Cached(m_TagetButton)) return known;
    if (BoostersWindow* window = Fetch(m_Window)) {
        for (const auto& card : window->NotActivatedBoosts()) {
            // Only an owned booster can be used; the daily pool's cards are for sale.
            if (!card || !card->description || !card->description->Obtained()) continue;
            // The card's own button comes first; the search through its children is the fallback
            // for a card without one.
            ui::Button* button = card->btn ? card->btn.Get() : card->GetGameObject()->GetComponentInChildren<ui::Button>(true);
            if (!button) continue;
            m_TagetButton = engine::Ref<ui::Button>(button);
            return button;
        }
    }
    // Reached with no window as well as with a window in which no card qualifies.
    DebugExtension::LogError(*this, "There are no active cards in the window, apparently there is a checkpoint on the state");
    return nullptr;
}

void CardsWindowSearcher::Init() { Fetch(m_Window); }

// Fills the tile and its button together for both getters, so they always speak of the same card,
// whichever is called first.
void CardsWindowSearcher::Search() {
    // The tile decides whether the last result still holds, not the button, because a card without
    // a button is a valid find too.
    if (m_TargetTile && !m_TargetTile->IsDestroyed()) return;
    // Both are dropped before the search, so one that fails leaves no remains of the previous
    // card.
    m_TagetButton = {};
    m_TargetTile = {};
    CardsWindow* window = Fetch(m_Window);
    if (!window) return;
    for (ProductionGroup group : {ProductionGroup::Mine, ProductionGroup::Lift, ProductionGroup::Trade}) {
        // The tab is switched before Cards() is read, since the loop needs that group's cards.
        // With the window on Trade and the first usable card under Lift, it swaps to Mine, finds
        // none, swaps to Lift and stops there.
        if (window->GetSelectGroup() != group) window->ListenSwap(group);
        for (const auto& card : window->Cards()) {
            // Slots beyond the group's cards stand hidden.
            if (!card || !card->GetGameObject()->ActiveSelf() || !card->IsActive || card->m_Selected) continue;
            // May be null; the button reference is then empty while the tile below is still set.
            ui::Button* button = card->GetGameObject()->GetComponentInChildren<ui::Button>(true);
            m_TagetButton = engine::Ref<ui::Button>(button);
            // A tile is tapped on its own zone when it carries no button.
            engine::GameObject* zone = card->click_catcher ? card->click_catcher->GetGameObject() : card->GetGameObject();
            m_TargetTile = engine::Ref<engine::GameObject>(button ? button->GetGameObject() : zone);
            return;
        }
    }
}

// A nullptr here does not mean that no card was found: GetTarget can still give the zone of a card
// that has no button.
ui::Button* CardsWindowSearcher::GetButton() {
    Search();
    return Cached(m_TagetButton);
}

engine::GameObject* CardsWindowSearcher::GetTarget() {
    Search();
    return m_TargetTile && !m_TargetTile->IsDestroyed() ? m_TargetTile.Get() : nullptr;
}

void ExpeditionWindowExpeditionSearcher::Init() { Fetch(m_Window); }

ui::Button* ExpeditionWindowExpeditionSearcher::GetButton() {
    if (ui::Button* known = Cached(m_TagetButton)) return known;
    if (ExpeditionWindow* window = Fetch(m_Window)) {
        for (ExpeditionObject* card : window->Cards()) {
            if (!card->GetGameObject()->ActiveSelf()) continue;
            // An active card without a button is passed over, and the search goes on to the next
            // one.
            if (auto* button = card->GetGameObject()->GetComponentInChildren<ui::Button>(true)) {
                m_TagetButton = engine::Ref<ui::Button>(button);
                return button;
            }
        }
    }
    DebugExtension::LogError(*this, "There are no active expedition in the window, apparently there is a checkpoint on the state");
    return nullptr;
}

void ManagerLineSearcher::Init() { Fetch(m_Window); }

// The cached line outlives a change of m_Index or m_ManagerType, so after setting either one call
// ClearTargetButton to have the new values used. A line not found is stored as an empty reference,
// which Cached rejects, so the next call searches again; nothing is logged.
ui::Button* ManagerLineSearcher::GetButton() {
    if (ui::Button* known = Cached(m_TargetButton)) return known;
    Windows::Managers::ManagersWindow* window = Fetch(m_Window);
    ui::Button* button = window ? window->GetButtonManagerLine(m_ManagerType, m_Index) : nullptr;
    m_TargetButton = engine::Ref<ui::Button>(button);
    return button;
}

// Works out the cheapest prestige anew on every call, as the answer can move to another location
// between calls. Its window comes from the m_PrestigeWindow reference, which must be set
// beforehand, and not from the window controller.
ui::Button* SearcherIslandPrestigeButton::GetButton() {
    auto* prestige = PrestigeController::Instance();
    const PrestigeDescription* description = prestige ? prestige->CheapestDescription() : nullptr;
    if (!description) {
        DebugExtension::LogError(*this, "SearcherIslandPrestigeButton >>> description is null");
        return nullptr;
    }
    // Config is tested before Key() is compared, so lines without one are skipped. The first line
    // with the matching key ends the search, whatever its PrestigeButton() returns.
    if (PrestigeWindow* window = m_PrestigeWindow.Get())
        for (const auto& line : window->ActiveLines())
            if (line && line->Config && line->Key() == description->Key) return line->PrestigeButton();
    // An unset window ends here too, not only a missing line.
    DebugExtension::LogError(*this, "SearcherIslandPrestigeButton >>> doesn't find Prestige line with location key " + description->Key.ToString());
    return nullptr;
}

void ContinentMinePanelSearcher::Init() { Fetch(m_Window); }

ui::Button* ContinentMinePanelSearcher::GetButton() {
    if (ui::Button* known = Cached(m_TagetButton)) return known;
    ContinentMinesWindow* window = Fetch(m_Window);
    // The window logs an index outside its shown panels itself.
    MinePanel* panel = window ? window->GetElementPool(m_IndexPanel) : nullptr;
    // A missing window, a missing panel and a panel without a buy button all come out as null
    // here, and share the log below.
    if (ui::Button* button = panel ? panel->BuyButton() : nullptr) {
        m_TagetButton = engine::Ref<ui::Button>(button);
        return button;
    }
    DebugExtension::LogError(*this, "There are no active element pool in the window, apparently there is a checkpoint on the state");
    return nullptr;
}

void SuperManagerShopWindowBuyCardSearcher::Init() { Fetch(m_Window); }

ui::Button* SuperManagerShopWindowBuyCardSearcher::GetButton() {
    if (ui::Button* known = Cached(m_TargetButton)) return known;
    SuperManagerShopWindow* window = Fetch(m_Window);
    SuperManagerPurchaseCard* card = window ? window->ButtonBuySuperManager() : nullptr;
    // Only a real button is cached; without a window, card or button the call logs and returns
    // nullptr.
    if (ui::Button* button = card ? card->m_Button.Get() : nullptr) {
        m_TargetButton = engine::Ref<ui::Button>(button);
        return button;
    }
    DebugExtension::LogError(*this, "m_TargetButton == null");
    return nullptr;
}

// Searches the scene for the button's manager instead of asking a window, so the cache also spares
// a scene-wide search on each call. Until the manager exists and has its m_OpenButton set, every
// call logs and returns nullptr.
ui::Button* ContinentButtonSearcher::GetButton() {
    if (ui::Button* known = Cached(m_TargetButton)) return known;
    auto* continent = engine::Engine::Get().FindObjectOfType<ContinentButtonManager>(true);
    if (ui::Button* button = continent ? continent->m_OpenButton.Get() : nullptr) {
        m_TargetButton = engine::Ref<ui::Button>(button);
        return button;
    }
    DebugExtension::LogError(*this, "There is no continent button on the map yet, apparently the map has not opened");
    return nullptr;
}

}  // namespace Common::Tutorial::Searcher
