/*
 * Checks recipes against the held reagents, then crafts, upgrades, refunds or deletes through the
 * data that ParametersEquipment carries. Crafting and upgrading follow one path: check the recipe,
 * pay it, report it, then change the item. Deletion takes two calls: the refund is computed first,
 * so it can be shown, and the same list is later handed back to be paid out. Missing save data
 * makes an operation refuse, while missing analytics only skips the report.
 */
#include "equipment/EquipmentSuperManagersCraftController.h"

#include <algorithm>
#include <map>
#include <string>

#include "equipment/EquipmentAnalytic.h"
#include "equipment/Items/EquipmentSuperManagersConstants.h"
#include "equipment/ParametersEquipment.h"
#include "supermanagers/SuperManagersController.h"

using C = EquipmentSuperManagersConstants;

bool EquipmentSuperManagersCraftController::CheckRecipe(const RecipeEquipment& recipe, const ParametersEquipment& parameters) {
    if (!parameters.Data) return false;
    // Slots are summed per reagent before comparing: slots of 3 and 4 of one reagent need 7, so 5
    // held fails although either slot alone would pass. The sum is wider than the int counts so
    // that adding them cannot overflow.
    std::map<std::string, long long> needed;
    for (const RecipeElementEquipment& element : recipe.RecipeElementEquipments) {
        // A slot without a reagent can't be paid for, so it fails the whole recipe. A recipe with
        // no slots passes and costs nothing.
        if (!element.Resource) return false;
        needed[element.Resource->Index] += element.Count;
    }
    for (const auto& [name, count] : needed)
        if (parameters.Data->Data().GetCount(name) < count) return false;
    return true;
}

// Pays slot by slot and does no check of its own, so CheckRecipe must have accepted the same
// recipe just before. A reagent named twice is simply subtracted twice.
void EquipmentSuperManagersCraftController::RemoveResource(const RecipeEquipment& recipe, EquipmentSuperManagersData& data) {
    for (const RecipeElementEquipment& element : recipe.RecipeElementEquipments)
        if (element.Resource) data.AddCountResource(element.Resource->Index, -element.Count);
}

bool EquipmentSuperManagersCraftController::TryCraft(const EquipmentSuperManagers& definition, ParametersEquipment& parameters) {
    if (!CheckRecipe(definition.Recipe(), parameters)) return false;
    // Data needs no null test here, because CheckRecipe already returned false without it.
    RemoveResource(definition.Recipe(), parameters.Data->Data());
    if (parameters.Analytic) parameters.Analytic->SendItem(C::EventItemCraft, definition.Name);
    parameters.Data->Data().AddEquipment(definition);
    return true;
}

bool EquipmentSuperManagersCraftController::TryUpdate(int index, ParametersEquipment& parameters) {
    if (!parameters.Data || !parameters.RarityManager) return false;
    const EquipmentData* held = parameters.Data->Data().GetEquipment(index);
    if (!held) return false;
    // Empty at the top of the ladder, which ends the upgrade before anything is paid.
    const std::optional<std::string> next = parameters.RarityManager->TryGetNextRarity(held->m_Rarity);
    if (!next) return false;
    // The price is the recipe of the rarity being reached, not of the one held. The table may lack
    // that rarity for this item, hence the null test before the recipe is read.
    EquipmentPtr target = parameters.Find(held->m_NameEquipment, *next);
    if (!target || !CheckRecipe(target->Recipe(), parameters)) return false;
    RemoveResource(target->Recipe(), parameters.Data->Data());
    if (parameters.Analytic) parameters.Analytic->SendItem(C::EventItemUpgrade, target->Name);
    parameters.Data->Data().UpdateEquipment(index, *target);
    return true;
}

// Adds up the cost of the whole upgrade path by walking down from the held rarity, then merges it
// per reagent and halves it. It changes nothing, so it can be called just to display the refund.
std::vector<RecipeElementEquipment> EquipmentSuperManagersCraftController::GetRestoreResource(int index, const ParametersEquipment& parameters) {
    if (!parameters.Data || !parameters.RarityManager) return {};
    const EquipmentData* held = parameters.Data->Data().GetEquipment(index);
    if (!held) return {};
    std::vector<RecipeElementEquipment> working;
    std::optional<std::string> rarity = held->m_Rarity;
    // Ends after the lowest rarity, which has none below it. A rarity the table lacks for this
    // item adds nothing, but the walk goes on to those beneath it.
    while (rarity) {
        if (EquipmentPtr definition = parameters.Find(held->m_NameEquipment, *rarity))
            for (const RecipeElementEquipment& element : definition->Recipe().RecipeElementEquipments) working.push_back(element);
        rarity = parameters.RarityManager->TryGetBackRarity(*rarity);
    }
    std::vector<RecipeElementEquipment> sums;
    for (const RecipeElementEquipment& element : working) {
        if (!element.Resource) continue;
        // Reading e.Resource is fine because elements without a reagent are skipped before they
        // can enter sums.
        auto same = std::find_if(sums.begin(), sums.end(), [&](const RecipeElementEquipment& e) { return e.Resource->Index == element.Resource->Index; });
        if (same == sums.end()) sums.push_back(element);
        else same->Count += element.Count;
    }
    // Halving comes after merging so that rounding loses at most one unit per reagent: costs of 3
    // and 3 give 6 / 2 = 3, while halving each first would give 1 + 1 = 2. A total of 1 becomes 0
    // and stays in the list.
    for (RecipeElementEquipment& element : sums) element.Count /= 2;
    return SortRecipe(sums, parameters);
}

// Goes through the ladder from the top and picks the matching elements, so those of equal rarity
// keep their order in the list. Elements without a reagent, or with a rarity not on the ladder,
// are left out of the result.
std::vector<RecipeElementEquipment> EquipmentSuperManagersCraftController::SortRecipe(const std::vector<RecipeElementEquipment>& list,
                                                                                      const ParametersEquipment& parameters) {
    std::vector<RecipeElementEquipment> sorted;
    if (!parameters.RarityManager) return sorted;
    const std::vector<std::string>& ladder = parameters.RarityManager->Rarity();
    for (auto rarity = ladder.rbegin(); rarity != ladder.rend(); ++rarity)
        for (const RecipeElementEquipment& element : list)
            if (element.Resource && element.Resource->Rarity == *rarity) sorted.push_back(element);
    return sorted;
}

void EquipmentSuperManagersCraftController::RestoreResource(const std::vector<RecipeElementEquipment>& refund, ParametersEquipment& parameters) {
    if (!parameters.Data) return;
    for (const RecipeElementEquipment& element : refund) {
        if (!element.Resource) continue;
        if (parameters.Analytic) parameters.Analytic->SendReagentsAdd(C::TypeRestoreResource, element.Resource->Rarity, element.Count);
        parameters.Data->Data().AddCountResource(element.Resource->Index, element.Count);
    }
}

// Pays exactly the list it is given and doesn't recompute it, so the refund must have been made
// for this same index.
bool EquipmentSuperManagersCraftController::TryRemove(int index, const std::vector<RecipeElementEquipment>& refund, ParametersEquipment& parameters) {
    if (!parameters.Data) return false;
    const EquipmentData* held = parameters.Data->Data().GetEquipment(index);
    // An item already gone pays nothing: a second confirmation must not refund twice.
    if (!held) return false;
    RestoreResource(refund, parameters);
    if (parameters.Analytic) parameters.Analytic->SendItem(C::EventItemDelete, held->m_NameEquipment);
    // The wearer is looked up by the item's index, so this has to happen while the item still
    // exists. Taking it off first keeps the manager from pointing at a deleted item.
    if (parameters.SuperManagers && parameters.RemoveManagerItem)
        if (auto wearer = parameters.SuperManagers->GetSuperManagerToEquipment(index)) parameters.RemoveManagerItem(wearer->ManagerConfig().m_Id);
    parameters.Data->Data().RemoveEquipment(index);
    return true;
}
