/*
 * Compares progression state with a step's condition and raises the step's completion when they
 * match. Some listeners look just once in Init, while the research, continent and window ones can
 * also subscribe and look again later. Controllers are fetched at the moment of use, and a missing
 * one means that the step does not fire.
 */
#include "tutorial/Listeners/ProgressionListeners.h"

#include <algorithm>

#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "progression/Boosters/BoosterController.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "progression/Research/ResearchController.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

namespace Common::Tutorial {

void CheckTypeBoosterListener::Init() {
    auto* boosters = BoosterController::Instance();
    if (boosters && !boosters->CheckBoosterOfType(m_BoosterType)) Fire();
}

void CheckOpenResearchListener::Init() {
    if (Check()) return;
    auto* research = ResearchController::Instance();
    if (!research) return;
    Watch(research->OnPointsAmountChanged.Subscribe([this](Island) { Check(); }));
}

// Returns true only after firing, which lets Init leave without subscribing. A change of points is
// merely the moment to look again: what counts is the number of open researches, so 0 keeps
// waiting and 1 fires.
bool CheckOpenResearchListener::Check() {
    auto* research = ResearchController::Instance();
    if (!research || research->GetCountOpenResearches() <= 0) return false;
    Fire();
    return true;
}

void CheckResearchListener::Init() {
    auto* research = ResearchController::Instance();
    if (research && research->AmountIsland(m_Island) >= m_MinCount) Fire();
}

void TutorialModeExpeditionWindowsChecker::Init() {
    auto* expeditions = ExpeditionController::Instance();
    if (!expeditions) return;
    const auto& current = expeditions->GetData().CurrentExpeditions();
    // An empty list fires as well, because none_of holds over no elements; a single entry with
    // rarity None prevents it.
    if (std::none_of(current.begin(), current.end(), [](const ExpeditionData& e) { return e.rarityObject == RarityObject::None; })) Fire();
}

void ContinentLocationChecker::Init() {
    auto* locations = LocationsController::Instance();
    if (!locations) return;
    // The watch comes first, so that an End caused by the check below also removes it.
    if (m_IsCheckChangeLocation) Watch(locations->OnLocationChange().Subscribe([this](LocationKey) { Check(); }));
    Check();
}

void ContinentLocationChecker::Check() {
    auto* locations = LocationsController::Instance();
    if (locations && locations->CheckIsContinent()) Fire();
}

Window* OpenCloseSpawnWindowListener::FindWindow(const std::string& className) {
    WindowController* windows = WindowController::Instance();
    if (!windows || className.empty()) return nullptr;
    for (Window* window : windows->Windows()) {
        if (!window) continue;
        const std::string full = engine::FullTypeNameOf(*window);
        // For a window of type Windows::Map::MapWindow both the full name and plain MapWindow
        // match. With a short name shared by several windows, the first in the list wins.
        if (full == className || engine::ShortTypeName(full) == className) return window;
    }
    return nullptr;
}

void OpenCloseSpawnWindowListener::Init() {
    // The window found is kept, so a later Init does not search again; a failed search is
    // repeated.
    if (!m_TargetTypeWindow) m_TargetTypeWindow = FindWindow(m_NameTypeWindow);
    if (!m_TargetTypeWindow) {
        engine::Debug::LogError("OpenCloseSpawnWindowListener >>> no window of the class [" + m_NameTypeWindow + "]");
        return;
    }
    if (m_CheckOnStart && m_TargetTypeWindow->IsOpen() == m_ForOpen) {
        Fire();
        return;
    }
    auto& event = m_ForOpen ? m_TargetTypeWindow->OnEndShow : m_TargetTypeWindow->OnEndClose;
    Watch(event.Subscribe([this](Window*) { Fire(); }));
}

}  // namespace Common::Tutorial
