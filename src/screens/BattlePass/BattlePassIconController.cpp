/*
 * Shows a pass on the HUD in up to two places: an entry in the slider and an icon object of its
 * own. StartBattlePass looks up the skin, adds the slider entry and then asks the creator whose ID
 * matches for a spawner. m_Spawners remembers that spawner by the pass's index, so that
 * UpdateState and OffBattlePass can reach the icon later.
 */
#include "screens/BattlePass/BattlePassIconController.h"

#include "platform/engine/Log.h"
#include "screens/BattlePass/BattlePassViewManager.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/WindowPrefab.h"

void BoosterBattlePassIconSpawner::StartBattlePass(const std::string& iconAsset, engine::GameObject* parent) {
    // The previous icon goes first, so a repeated start does not leave two, and a missing template
    // leaves none.
    OffBattlePass();
    auto prefab = WindowPrefab::Find(iconAsset);
    if (!prefab) {
        engine::Debug::LogError("BattlePass >> no icon template " + iconAsset);
        return;
    }
    engine::GameObject* object = prefab->Instantiate(parent);
    m_Icon = object ? object->GetComponent<BattlePassBoosterIcon>() : nullptr;
    if (object) object->SetActive(true);
}

void BoosterBattlePassIconSpawner::OffBattlePass() {
    if (!m_Icon) return;
    // Hidden ahead of the destruction, so the icon is out of sight even if the object lives a
    // little beyond this call.
    m_Icon->GetGameObject()->SetActive(false);
    engine::Object::Destroy(m_Icon->GetGameObject());
    m_Icon = nullptr;
}

BattlePassIconController::BattlePassIconController() { m_Creators.push_back(std::make_unique<BoosterBattlePassIconSpawnerCreator>()); }

BattlePassSkin* BattlePassIconController::Skin(const std::string& index) const {
    // When m_Skins is set its answer is final: a null from it does not fall back to the view
    // manager.
    if (m_Skins) return m_Skins(index);
    // The cast gives null both for an empty m_Views and for views of another class, and callers
    // then get no skin.
    auto* view = dynamic_cast<BattlePassViewManager*>(m_Views.Get());
    return view ? view->GetBattlePassSkin(index) : nullptr;
}

engine::GameObject* BattlePassIconController::Hud() const {
    // A HUD object set on the controller takes precedence over the one found through the GUI.
    if (m_Hud) return m_Hud;
    // The GUI controller's own object is under no canvas: an icon there would never be drawn.
    auto* gui = GUIController::Instance();
    GameUI* hud = gui ? gui->GetGameUI() : nullptr;
    return hud ? hud->GetGameObject() : nullptr;
}

void BattlePassIconController::StartBattlePass(const std::string& index, std::function<void()> onClick) {
    BattlePassSkin* skin = Skin(index);
    if (!skin) {
        engine::Debug::LogError("BattlePass >> no skin for the icon of " + index);
        return;
    }
    if (auto* slider = Slider()) {
        // Without a timer, or with no time left on it, the slider entry is made without a
        // countdown.
        const float left = Timer() ? Timer()->GetTime(index) : 0;
        slider->Add(BilletInfo(index, skin->MainIcon(), onClick, left > 0 ? std::optional<RefTimer>(RefTimer(left)) : std::nullopt));
    }
    // A second start for the same index reaches the slider again but keeps the existing icon
    // object. A skin without an icon template gets the slider entry alone.
    if (m_Spawners.contains(index) || skin->IconPrefab().empty()) return;
    for (auto& creator : m_Creators)
        if (creator->ID() == index) {
            // The first creator with this ID is used; when none matches, the pass has just its
            // slider entry.
            IBattlePassIconSpawner* spawner = creator->GetSpawner();
            spawner->StartBattlePass(skin->IconPrefab(), Hud());
            m_Spawners[index] = spawner;
            return;
        }
}

void BattlePassIconController::UpdateState(const std::string& index, const std::map<std::string, IBattlePassIcon::Value>& valuesMap) {
    // Values for a pass without a spawner are dropped, not kept for a later start.
    if (auto* spawner = Spawner(index)) spawner->UpdateState(valuesMap);
}

void BattlePassIconController::OffBattlePass(const std::string& index) {
    if (auto it = m_Spawners.find(index); it != m_Spawners.end()) {
        // The icon is taken down before the entry is erased, since the entry is how this
        // controller reaches the spawner.
        it->second->OffBattlePass();
        m_Spawners.erase(it);
    }
    // Done outside the lookup, because a pass without an icon object can still have a slider
    // entry.
    if (auto* slider = Slider()) slider->Remove(index);
}

IBattlePassIconSpawner* BattlePassIconController::Spawner(const std::string& index) const {
    auto it = m_Spawners.find(index);
    return it == m_Spawners.end() ? nullptr : it->second;
}
