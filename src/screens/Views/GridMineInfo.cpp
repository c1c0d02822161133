/*
 * Lays the mines out as a list in which each island owns a fixed block of slots. Set walks the
 * islands and their location records, gets or makes a slot for each record through Slot, and fills
 * or hides it. Stack then closes the gaps left by hidden slots, so it has to run after the active
 * states are settled.
 */
#include "screens/Views/GridMineInfo.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"
#include "production/Interfaces/IAdsBonusSpeedUp.h"
#include "world/Locations/LocationsController.h"

namespace {

// The mine's own picture when one is drawn, else the coin of its island.
std::string MineIcon(const LocationsController& locations, const LocationKey& key) {
    auto config = locations.GetLocationConfig(key);
    const std::string mini = config ? config->MiniIcon() : std::string();
    // The path is checked before it is used to look for the file, and an empty or unresolved name
    // falls back to the currency sprite.
    if (!mini.empty() && engine::IsSafeRelativePath(mini) && engine::Resources::Resolve("Sprites/" + mini + ".png")) return mini;
    return locations.GetSpriteCurrency(key);
}

}  // namespace

// Grows the list up to `index` and returns null if a slot cannot be made. Slots made on the way
// stay inactive: if the first island has three records, reaching index 5 also makes 3 and 4, which
// stay hidden.
MineInfo* GridMineInfo::Slot(std::size_t index, const LocationKey& key) {
    while (mineInfos.size() <= index) {
        MineInfo* made = m_SlotTemplate ? m_SlotTemplate(GetGameObject()) : nullptr;
        if (!made) return nullptr;
        made->GetGameObject()->SetActive(false);
        mineInfos.emplace_back(made);
    }
    MineInfo* slot = mineInfos[index].Get();
    // A slot made here belongs to the location at its place in the grid.
    if (slot && index >= m_SceneSlots) slot->locationKey = key;
    return slot;
}

void GridMineInfo::Set(const std::vector<Island>& mapisland) {
    const LocationsController* locations = LocationsController::Instance();
    if (!locations || !locations->Data()) return;
    // Counted once, before Slot can add any; a later count would take made slots for scene ones
    // and stop their keys being set.
    if (m_SceneSlots == kUnknown) m_SceneSlots = mineInfos.size();
    const auto* boosts = Hollin::Beans::Find<IAdsBonusSpeedUp>();
    for (std::size_t i = 0; i < mapisland.size(); ++i) {
        std::size_t j = 0;
        for (const LocationData& record : locations->Data()->datas) {
            if (record.key.island != mapisland[i]) continue;
            if (j >= static_cast<std::size_t>(kSlotsPerIsland)) break;
            // The third record of the second island gets slot 2 + 5 * 1 = 7.
            MineInfo* slot = Slot(j + kSlotsPerIsland * i, record.key);
            // Advances before the slot is tested, so a closed mine or a missing slot still uses up
            // its place.
            ++j;
            if (!slot) continue;
            if (!locations->IsLocationOpen(record.key)) {
                slot->GetGameObject()->SetActive(false);
                continue;
            }
            slot->GetGameObject()->SetActive(true);
            // Title, picture and amount follow the slot's own key, while open state, boost time
            // and the current mark follow the record's. In a made slot the two are equal.
            if (ui::Text* title = slot->m_Title.Get()) {
                auto config = locations->GetLocationConfig(slot->GetLocationKey());
                title->SetText(config ? config->Title() : slot->GetLocationKey().ToString());
            }
            slot->SetInfo(MineIcon(*locations, slot->GetLocationKey()), locations->GetLocationPassiveCollected(slot->GetLocationKey()),
                          boosts ? boosts->GetLocationTimeLeft(record.key) : 0.0f, locations->IsCurrentLocation(record.key));
        }
    }
    Stack();
}

std::vector<MineInfo*> GridMineInfo::ShownSlots() const {
    std::vector<MineInfo*> shown;
    // Tests the slot's own active flag, not that of its parents.
    for (const auto& slot : mineInfos)
        if (MineInfo* info = slot.Get(); info && info->GetGameObject()->ActiveSelf()) shown.push_back(info);
    return shown;
}

// With a step of 150, three shown slots stand at 0, -150 and -300 and the content is 450 high.
void GridMineInfo::Stack() {
    const std::vector<MineInfo*> shown = ShownSlots();
    for (std::size_t k = 0; k < shown.size(); ++k)
        if (auto* rect = shown[k]->GetGameObject()->GetComponent<ui::RectTransform>())
            rect->SetAnchoredPosition({0, -static_cast<float>(k) * m_SlotStep});
    // The content is as tall as its shown slots, so the list scrolls to the last one and no further.
    if (auto* content = GetGameObject()->GetComponent<ui::RectTransform>())
        content->SetSizeDelta({content->GetSizeDelta().x, static_cast<float>(shown.size()) * m_SlotStep});
}
