/*
 * Chooses which counters of the HUD row are visible and in what order. A stack lists types from
 * left to right: SetStack hides the indicators, then RefreshElement moves each listed one to the
 * last place and shows it, so the list order becomes the row order. The methods that set a stack
 * or the overlay end in Relayout, which restarts a short delay at each call, so a run of changes
 * costs one layout rebuild.
 */
#include "ui/Hud/CurrencyIndicators.h"

#include <algorithm>
#include <limits>

#include "core/DebugExtension.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "world/Locations/LocationsController.h"

using T = IndicatorType;

const CurrencyIndicators::Stack CurrencyIndicators::_island1{T::SoftIncome, T::Soft, T::Hard};
const CurrencyIndicators::Stack CurrencyIndicators::_island2{T::SoftIncome, T::SoftSecondIsland, T::Hard};
const CurrencyIndicators::Stack CurrencyIndicators::_island3{T::SoftIncome, T::SoftThirdIsland, T::Hard};
const CurrencyIndicators::Stack CurrencyIndicators::_island4{T::SoftIncome, T::SoftFourIsland, T::Hard};
const CurrencyIndicators::Stack CurrencyIndicators::_island5{T::SoftIncome, T::SoftFiveIsland, T::Hard};
const CurrencyIndicators::Stack CurrencyIndicators::_island6{T::SoftIncome, T::SoftSixIsland, T::Hard};
const CurrencyIndicators::Stack CurrencyIndicators::_continent1{T::SoftIncome, T::SoftContinentIsland1, T::Hard};
const CurrencyIndicators::Stack CurrencyIndicators::_continent2{T::SoftIncome, T::SoftContinentIsland2, T::Hard};
const CurrencyIndicators::Stack CurrencyIndicators::_continent3{T::SoftIncome, T::SoftContinentIsland3, T::Hard};
const CurrencyIndicators::Stack CurrencyIndicators::_event{T::EventCoinsIncome, T::EventCoins, T::Hard};
const CurrencyIndicators::Stack CurrencyIndicators::_weekend{T::SoftIncome, T::SoftWeekend, T::Hard};
const CurrencyIndicators::Stack CurrencyIndicators::_mapDefault{T::Soft, T::Hard};
// Rows for the map, with no income counter. Islands not listed here, such as the continents, get
// _mapDefault from SetMapStack.
const std::map<Island, CurrencyIndicators::Stack> CurrencyIndicators::_map{
    {Island::Island1, {T::Soft, T::Hard}},          {Island::Island2, {T::SoftSecondIsland, T::Hard}},
    {Island::Island3, {T::SoftThirdIsland, T::Hard}}, {Island::Island4, {T::SoftFourIsland, T::Hard}},
    {Island::Island5, {T::SoftFiveIsland, T::Hard}},  {Island::Island6, {T::SoftSixIsland, T::Hard}},
};

void CurrencyIndicators::Init() {
    for (auto& indicator : tepls)
        if (CurrencyIndicator* i = indicator.Get()) i->Init();
    // The booster strip has a field of its own, so the loop over tepls does not reach it.
    if (bottonBackIndicator) bottonBackIndicator->Init();
    Relayout();
}

void CurrencyIndicators::HideAll() {
    for (auto& indicator : tepls)
        if (CurrencyIndicator* i = indicator.Get()) i->GetGameObject()->SetActive(false);
    if (engine::GameObject* spacer = m_Spacer.Get()) spacer->SetActive(false);
}

void CurrencyIndicators::RefreshElement(CurrencyIndicator* indicator) {
    if (!indicator) return;
    indicator->GetGameObject()->SetSiblingIndex(std::numeric_limits<int>::max());  // the last place
    // An indicator that implements INeedRefreshElement is refreshed before it is switched on, so
    // it does not appear with old content.
    if (auto* refresh = dynamic_cast<INeedRefreshElement*>(indicator)) refresh->Refresh();
    indicator->GetGameObject()->SetActive(true);
}

void CurrencyIndicators::SetStack(const Stack& types) {
    HideAll();
    // GetIndicator gives null for a type with no indicator in tepls, and RefreshElement skips
    // null, so the row is then just shorter.
    for (IndicatorType type : types) RefreshElement(GetIndicator(type));
    Relayout();
}

void CurrencyIndicators::SetIslandStack(Island island) {
    switch (island) {
        case Island::Island1: SetDefaultStack(); break;
        case Island::Island2: SetDefaultStackIsland2(); break;
        case Island::Island3: SetDefaultStackIsland3(); break;
        case Island::Island4: SetDefaultStackIsland4(); break;
        case Island::Island5: SetDefaultStackIsland5(); break;
        case Island::Island6: SetDefaultStackIsland6(); break;
        case Island::EventLocation: SetEventStack(); break;
        case Island::WeekendIsland: SetWeekendStack(); break;
        case Island::Continent1: SetDefaultStackContinent1(); break;
        case Island::Continent2: SetDefaultStackContinent2(); break;
        case Island::Continent3: SetDefaultStackContinent3(); break;
        case Island::None:
        case Island::Island7: break;
    }
}

void CurrencyIndicators::SetMapStack(Island island) {
    auto it = _map.find(island);
    SetStack(it != _map.end() ? it->second : _mapDefault);
}

void CurrencyIndicators::SetMapStack(const Stack& types) {
    HideAll();
    LocationsController* locations = LocationsController::Instance();
    // Without a locations controller the list is empty, and the whole row stays hidden.
    const std::vector<Island> playable = locations ? locations->PlayAbleIsland() : std::vector<Island>{};
    for (IndicatorType type : types) {
        CurrencyIndicator* indicator = GetIndicator(type);
        // An indicator with no island set is left hidden as well, whatever its type.
        if (!indicator || !indicator->CurrentIsland()) continue;
        if (std::find(playable.begin(), playable.end(), *indicator->CurrentIsland()) != playable.end()) RefreshElement(indicator);
    }
    Relayout();
}

void CurrencyIndicators::SetOverlay(bool overlay) {
    if (engine::GameObject* part = main_part.Get())
        if (engine::GameObject* root = overlay ? overlay_root.Get() : normal_root.Get()) part->SetParent(root);
    if (engine::GameObject* settings = m_Settings.Get()) settings->SetActive(!overlay);
    // The delayed call reads the parent when it runs, not now, so it works on the root the row has
    // just been moved to.
    Relayout();
}

// The first match in tepls wins, hidden or not, so a second indicator of the same type would not
// be found.
CurrencyIndicator* CurrencyIndicators::GetIndicator(IndicatorType type) const {
    for (const auto& indicator : tepls)
        if (CurrencyIndicator* i = indicator.Get(); i && i->Type() == type) return i;
    return nullptr;
}

// Goes by the enum's order, not the row's. With the Island2 stack shown, SoftIncome and Hard are
// passed over and the SoftSecondIsland indicator is returned.
CurrencyIndicator* CurrencyIndicators::GetActiveSoftIndicator() const {
    for (int value = 0; value < kIndicatorTypeCount; ++value) {
        auto type = static_cast<IndicatorType>(value);
        if (type == IndicatorType::SoftIncome || type == IndicatorType::Hard) continue;
        if (CurrencyIndicator* indicator = GetIndicator(type); indicator && indicator->IsActiveAndEnabled()) return indicator;
    }
    DebugExtension::LogError(*this, "none IndicatorType");
    return nullptr;
}

CurrencyIndicators::Stack CurrencyIndicators::Shown() const {
    // Pairs sort by sibling index first, which gives the order on screen. ActiveSelf reads the
    // object's own flag, so a row under a hidden parent still reports its counters.
    std::vector<std::pair<std::size_t, IndicatorType>> shown;
    for (const auto& indicator : tepls)
        if (CurrencyIndicator* i = indicator.Get(); i && i->GetGameObject()->ActiveSelf()) shown.emplace_back(i->GetGameObject()->GetSiblingIndex(), i->Type());
    std::sort(shown.begin(), shown.end());
    Stack out;
    for (auto& [index, type] : shown) out.push_back(type);
    return out;
}

// The row's layout is rebuilt a moment later, once every change of this frame is in.
void CurrencyIndicators::Relayout() {
    if (m_Relayout) m_Relayout->Kill();
    // The call captures a reference to the object instead of this and checks it when the delay
    // ends, as the object may be gone by then. OnDestroy also kills a call that is still waiting.
    engine::Ref<engine::GameObject> object = GetGameObject();
    m_Relayout = tween::Tween::DelayedCall(0.01f, [object] {
                     if (!object) return;
                     engine::GameObject* parent = object->GetParent();
                     if (auto* rect = parent ? parent->GetComponent<ui::RectTransform>() : nullptr) ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
                 })->SetTarget(object.Get());
}

void CurrencyIndicators::OnDestroy() {
    if (m_Relayout) m_Relayout->Kill();
}
