#pragma once
// Making, upgrading and deleting items: whether the held reagents cover a recipe, what is
// paid, and what a deleted item gives back. Keeps nothing of its own.
#include <vector>

#include "equipment/Items/EquipmentDefinitions.h"

struct ParametersEquipment;
class EquipmentSuperManagersData;

class EquipmentSuperManagersCraftController {
public:
    // Whether the held reagents cover the recipe; a reagent named in several slots must be
    // held for all of them together.
    static bool CheckRecipe(const RecipeEquipment& recipe, const ParametersEquipment& parameters);
    static void RemoveResource(const RecipeEquipment& recipe, EquipmentSuperManagersData& data);
    // A new item of that definition, paid for; false (nothing changed) without the reagents.
    static bool TryCraft(const EquipmentSuperManagers& definition, ParametersEquipment& parameters);
    // The item one rarity up, paid with the recipe of that rarity; false at the top, without the
    // reagents or for an index not held.
    static bool TryUpdate(int index, ParametersEquipment& parameters);
    // Half (rounded down) of what the recipes of the item's rarity and all below cost, per
    // reagent, the highest reagent rarity first.
    static std::vector<RecipeElementEquipment> GetRestoreResource(int index, const ParametersEquipment& parameters);
    // Pays out the list, takes the item off its wearer and deletes it.
    static bool TryRemove(int index, const std::vector<RecipeElementEquipment>& refund, ParametersEquipment& parameters);
    static void RestoreResource(const std::vector<RecipeElementEquipment>& refund, ParametersEquipment& parameters);
    static std::vector<RecipeElementEquipment> SortRecipe(const std::vector<RecipeElementEquipment>& list, const ParametersEquipment& parameters);
};
