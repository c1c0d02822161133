/*
 * Starts the equipment feature and carries out the player's actions on items: adding, crafting,
 * upgrading, dismantling and wearing them. Init builds the shared parameters from the tables and
 * stores them last, so a null m_Parameters means the feature is off, and the actions check for it.
 * The actions change the equipment record or the super managers, keep the effect registry in step
 * through m_Effects, and then refresh the view. Crafting, upgrading and dismantling open a window
 * first and do their work in its callback.
 */
#include "equipment/EquipmentSuperManagersController.h"

#include <algorithm>

#include "core/TextLocalizer.h"
#include "equipment/EquipmentSuperManagersCraftController.h"
#include "equipment/Items/EquipmentSuperManagersConfigGenerator.h"
#include "equipment/Items/EquipmentSuperManagersConstants.h"
#include "platform/engine/Log.h"
#include "production/ILocationsState.h"
#include "production/Managers/ManagerController.h"
#include "supermanagers/SuperManagersController.h"

using C = EquipmentSuperManagersConstants;

namespace {
void ControllerError(const std::string& text) { engine::Debug::LogError("EquipmentSuperManagersController >> " + text); }

// The registries hold the managers on the lines of the location on screen only (of every
// location in a scene that holds no locations).
bool InForce(const SuperManagerData& record, const ILocationsState* locations) {
    // A manager in use without a location key passes as well. The registry is changed here only
    // for records that pass, so adding and withdrawing must keep using the same test.
    return record.IsUse() && (!locations || !record.GetLocationKey() || *record.GetLocationKey() == locations->CurrentKey());
}
}  // namespace

// Must succeed before the other methods do anything. The early returns drop the half-built
// parameters, so a missing table leaves the feature off rather than partly working.
void EquipmentSuperManagersController::Init(SuperManagersController& superManagers, ManagerController* managers) {
    if (!m_Data) return ControllerError("no equipment record");
    EquipmentSuperManagersConfigGenerator generator(m_Configs.Get());
    auto parameters = std::make_unique<ParametersEquipment>();
    // Logic objects are stored under the creator's type name; a second creator with the same name
    // would replace the first one's object.
    for (equipment_effects::IEffectCreator* creator : m_Creators.Items())
        if (auto logic = creator->GetEffect()) parameters->MapLogicEffects[creator->TypeEffect()] = std::move(logic);
    parameters->ViewConfig = generator.GetViewConfig();
    // The ladder is checked for emptiness here because later code takes its first entry without
    // asking.
    if (!parameters->ViewConfig || parameters->ViewConfig->Order.empty()) return ControllerError("no rarity ladder: equipment stays off");
    parameters->RarityManager = std::make_shared<EquipmentRarityManager>(parameters->ViewConfig->Order);
    auto items = generator.GetEquipment();
    auto resources = generator.GetResources();
    auto effects = generator.GetEffects();
    if (!items || !resources || !effects) return ControllerError("the equipment tables are missing or broken: equipment stays off");
    parameters->MapConfigEquipments = items->MapConfigs;
    parameters->EquipmentNames = items->Names;
    parameters->MapConfigResources = resources->MapConfigs;
    parameters->MapConfigEffects = effects->MapConfigs;
    parameters->Data = m_Data.Get();
    parameters->SuperManagers = &superManagers;
    parameters->Managers = managers;
    // These callbacks give code that holds just the parameters a way back to this controller, so
    // that taking off an item also withdraws its bonus.
    parameters->RemoveManagerItem = [this](int indexManager) { RemoveItem(indexManager); };
    parameters->AddReagent = [this](const std::string& type, const std::string& reagent, int count) { AddResource(type, reagent, count); };
    m_Analytic = std::make_unique<EquipmentAnalytic>(*parameters);
    parameters->Analytic = m_Analytic.get();

    // A lost or unreadable record must not hand out the indices the managers still name.
    int highest = 0;
    for (const auto& manager : superManagers.AllSuperManagers())
        if (manager && manager->Data()) highest = std::max(highest, manager->Data()->IndexEquipment());
    // The stored records are scanned as well as the managers, since an index may be named in
    // either place. The const_cast serves to reach GroupsData; the loop itself only reads.
    for (const auto& group : const_cast<SuperManagersData&>(superManagers.ManagersData()).GroupsData())
        if (group)
            for (const auto& record : group->Data())
                if (record) highest = std::max(highest, record->IndexEquipment());
    // If the managers name items 4 and 9, the record is told to reserve up to 9.
    m_Data->Data().ReserveIndex(highest);

    // Moving the pointer leaves the object where it is, so the reference given to m_Analytic and
    // the pointer given to m_Effects stay good for as long as m_Parameters holds it.
    m_Parameters = std::move(parameters);
    if (m_Effects) m_Effects->Init(m_Parameters.get(), managers);
}

void EquipmentSuperManagersController::Refresh() {
    if (m_View) m_View->UpdateSuperManagerEquipmentWindow();
}

void EquipmentSuperManagersController::ShowWindow() {
    if (m_View && m_Parameters) m_View->ShowWindow();
}

void EquipmentSuperManagersController::ShowListAllEquipmentAndUsedManagerWindow(int indexManager) {
    if (m_View && m_Parameters) m_View->ShowListAllEquipmentAndUsedManagerWindow(indexManager);
}

void EquipmentSuperManagersController::OnClickItem(int indexEquipment) {
    if (m_View && m_Parameters) m_View->ShowListManagers(indexEquipment);
}

void EquipmentSuperManagersController::AddResource(const std::string& type, const std::string& nameResource, int count) {
    if (!m_Parameters) return ControllerError("not started: the reagents " + nameResource + " are not added");
    m_Data->Data().AddCountResource(nameResource, count);
    auto it = m_Parameters->MapConfigResources.find(nameResource);
    // A reagent the table does not define is still added to the record; its event then carries an
    // empty rarity.
    m_Analytic->SendReagentsAdd(type, it == m_Parameters->MapConfigResources.end() ? std::string() : it->second->Rarity, count);
    Refresh();
}

bool EquipmentSuperManagersController::AddEquipment(const std::string& nameEquipment, const std::string& rarityEquipment) {
    if (!m_Parameters) {
        ControllerError("not started: the item " + nameEquipment + " is not added");
        return false;
    }
    // The definition is looked up before the record is touched, so an unknown name and rarity pair
    // changes nothing and returns false.
    EquipmentPtr definition = m_Parameters->Find(nameEquipment, rarityEquipment);
    if (!definition) {
        ControllerError("no item " + nameEquipment + " of rarity " + rarityEquipment + " in the table: nothing is added");
        return false;
    }
    m_Data->Data().AddEquipment(*definition);
    Refresh();
    return true;
}

void EquipmentSuperManagersController::CraftEquipment(const EquipmentSuperManagers& definition) {
    if (!m_Parameters || !m_View) return;
    // The callback runs later, when the caller's reference may be gone, so it captures the entry
    // found in the table instead of the parameter.
    EquipmentPtr held = m_Parameters->Find(definition.Name, definition.Rarity);
    if (!held) return;
    m_View->ShowMakingEquipmentWindow(
        [this, held] {
            if (m_Parameters && EquipmentSuperManagersCraftController::TryCraft(*held, *m_Parameters)) Refresh();
        },
        *held);
}

void EquipmentSuperManagersController::UpdateEquipment(int index) {
    if (!m_Parameters || !m_View) return;
    const EquipmentData* item = m_Data->Data().GetEquipment(index);
    if (!item) return;
    // On the top rarity, or when the table has no such item at the next rarity, no window opens.
    const std::optional<std::string> next = m_Parameters->RarityManager->TryGetNextRarity(item->m_Rarity);
    if (!next) return;
    EquipmentPtr target = m_Parameters->Find(item->m_NameEquipment, *next);
    if (!target) return;
    // The index is captured rather than the item pointer, since the record may change while the
    // window is open.
    m_View->ShowMakingEquipmentWindow(
        [this, index] {
            if (!m_Parameters) return;
            auto wearer = m_Parameters->SuperManagers->GetSuperManagerToEquipment(index);
            // The effect is found through the item the manager wears, and the upgrade changes that
            // item's rarity. The old effect therefore has to be withdrawn before the upgrade,
            // while it can still be found.
            if (wearer && m_Effects && InForce(*wearer->Data(), m_Locations.Get())) m_Effects->RemoveEffect(*wearer->Data());
            const bool upgraded = EquipmentSuperManagersCraftController::TryUpdate(index, *m_Parameters);
            // This runs whether or not the upgrade succeeded: on success the new rarity's effect
            // is registered, on failure the old one is put back.
            if (wearer && m_Effects && InForce(*wearer->Data(), m_Locations.Get())) m_Effects->AddEffect(*wearer->Data());
            if (upgraded) Refresh();
        },
        *target);
}

void EquipmentSuperManagersController::RemoveEquipment(int index) {
    if (!m_Parameters || !m_View || !m_Data->Data().GetEquipment(index)) return;
    // The refund is worked out once, and the same value goes to the window and to TryRemove, so
    // the player receives what was shown.
    auto refund = EquipmentSuperManagersCraftController::GetRestoreResource(index, *m_Parameters);
    m_View->ShowRemovingEquipmentWindow(
        [this, index, refund] {
            if (m_Parameters && EquipmentSuperManagersCraftController::TryRemove(index, refund, *m_Parameters)) Refresh();
        },
        refund);
}

// Choosing the item already worn takes it off. If manager 3 wears item 12, a call with 12 leaves
// the manager bare, while a call with 15 swaps the items.
void EquipmentSuperManagersController::EquipItem(int indexManager, int indexEquipment) {
    if (!m_Parameters) return;
    SuperManagersController& supers = *m_Parameters->SuperManagers;
    auto manager = supers.GetSuperManager(indexManager);
    if (!manager || !manager->Data()) return ControllerError("no super manager " + std::to_string(indexManager));
    const EquipmentData* item = m_Data->Data().GetEquipment(indexEquipment);
    // Read before RemoveItem, which clears the index; read afterwards, the comparison below could
    // not recognise a repeated choice.
    const int worn = manager->Data()->IndexEquipment();
    RemoveItem(indexManager);
    if (indexEquipment != worn) {
        // By this point the previous item is already off, so an index that is not held leaves the
        // manager without one.
        if (!item) {
            ControllerError("no item " + std::to_string(indexEquipment) + " is held");
        } else {
            // An item has one wearer: if another manager has it, it is taken off there first,
            // together with its bonus.
            if (auto other = supers.GetSuperManagerToEquipment(indexEquipment)) RemoveItem(other->ManagerConfig().m_Id);
            m_Analytic->SendAssignment(item->m_NameEquipment, TextLocalizer::Localize(C::KeySupermanagerName + std::to_string(indexManager)));
            supers.EquipEquipment(indexManager, indexEquipment);
            // Only a manager on a line of this location has its bonus in force.
            if (m_Effects && InForce(*manager->Data(), m_Locations.Get())) m_Effects->AddEffect(*manager->Data());
        }
    }
    Refresh();
}

void EquipmentSuperManagersController::RemoveItem(int indexManager) {
    if (!m_Parameters) return;
    auto manager = m_Parameters->SuperManagers->GetSuperManager(indexManager);
    // An index of 0 or below means that nothing is worn, so repeated calls do no harm.
    if (!manager || !manager->Data() || manager->Data()->IndexEquipment() <= 0) return;
    // The bonus goes first, because the effect is looked up through the index that RemoveEquipment
    // then clears.
    if (m_Effects && InForce(*manager->Data(), m_Locations.Get())) m_Effects->RemoveEffect(*manager->Data());
    m_Parameters->SuperManagers->RemoveEquipment(indexManager);
}

// Gives no state before the start, without a view or for an unknown manager. Otherwise both click
// actions open the manager's item list, and the pictures depend on whether a worn item can be
// resolved.
std::optional<ButtonState> EquipmentSuperManagersController::GetIEquipmentButtonStateConfig(int indexManager) {
    if (!m_Parameters || !m_View) return std::nullopt;
    auto manager = m_Parameters->SuperManagers->GetSuperManager(indexManager);
    if (!manager || !manager->Data()) return std::nullopt;
    auto open = [this, indexManager] { ShowListAllEquipmentAndUsedManagerWindow(indexManager); };
    const EquipmentData* item = m_Data->Data().GetEquipment(manager->Data()->IndexEquipment());
    EquipmentPtr definition = item ? m_Parameters->Find(item->m_NameEquipment, item->m_Rarity) : nullptr;
    if (definition) {
        const EquipmentView* view = m_Parameters->ViewConfig->Find(definition->Rarity);
        return ButtonState(open, open, view ? view->BackgroundMiniSprite : std::string(), definition->Icon, nullptr, false);
    }
    // Reached with nothing worn, and also when the index names an item that is no longer held or
    // defined. The empty-slot pictures come from the first rarity of the ladder.
    const EquipmentView* lowest = m_Parameters->ViewConfig->Find(m_Parameters->ViewConfig->Order.front());
    return ButtonState(open, open, lowest ? lowest->BackgroundNoneSprite : std::string(), lowest ? lowest->IconNoneSprite : std::string(), nullptr,
                       true);
}
