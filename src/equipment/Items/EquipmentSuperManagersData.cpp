/*
 * Converts the entries of the player's equipment record to and from JSON and carries out the
 * changes made to that record. Items are identified by m_Index, not by their position, so lookups
 * search the list and new items draw their index from m_LastIndexEquipment. The offer counters go
 * through ValidateGetIndexOffer, which adds a missing entry, so even reading a counter can change
 * the record. AfterReadFields brings the next index and the reagent counts back into their valid
 * ranges.
 */
#include "equipment/Items/EquipmentSuperManagersData.h"

#include <algorithm>
#include <type_traits>

#include "equipment/Items/EquipmentDefinitions.h"

namespace {
// Each stored item's keys and the members they go to, listed once for writing and reading;
// `Item` is the item's type, const or not.
template <typename Item, typename Visit>
void Fields(Item& v, Visit visit) {
    // Write passes a const item and Read a mutable one; dropping the const lets one branch serve
    // both.
    if constexpr (std::is_same_v<std::remove_const_t<Item>, EquipmentData>) {
        visit("m_NameEquipment", v.m_NameEquipment);
        visit("m_Rarity", v.m_Rarity);
        visit("m_Index", v.m_Index);
    } else if constexpr (std::is_same_v<std::remove_const_t<Item>, ResourceData>) {
        visit("m_NameResource", v.m_NameResource);
        visit("m_Count", v.m_Count);
    } else {
        // A type without a branch of its own stops the build here instead of being taken for an
        // offer.
        static_assert(std::is_same_v<std::remove_const_t<Item>, OfferData>);
        visit("m_IndexOffer", v.m_IndexOffer);
        visit("m_CountShow", v.m_CountShow);
        visit("m_BuyCount", v.m_BuyCount);
        visit("m_BuyCurrentCount", v.m_BuyCurrentCount);
        visit("m_TimeStartShowOffer", v.m_TimeStartShowOffer);
    }
}

template <typename Item>
void Write(nlohmann::json& j, const Item& v) {
    // Starting from an empty object drops whatever j held before.
    j = nlohmann::json::object();
    Fields(v, [&j](const char* name, const auto& field) { j[name] = field; });
}

// A member left out keeps the item's default.
template <typename Item>
void Read(const nlohmann::json& j, Item& v) {
    // Looking up a key in a value that is not an object finds nothing, so without this check a
    // number or a list would quietly read as a default item.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "an equipment entry must be an object", &j);
    v = Item();
    Fields(v, [&j](const char* name, auto& field) {
        // A key that is present with an unsuitable type makes get_to throw; only an absent key is
        // tolerated.
        if (auto it = j.find(name); it != j.end()) it->get_to(field);
    });
}
}  // namespace

// These overloads stay in the global namespace, beside their types, because the JSON library finds
// them by argument-dependent lookup.
void to_json(nlohmann::json& j, const EquipmentData& v) { Write(j, v); }
void from_json(const nlohmann::json& j, EquipmentData& v) { Read(j, v); }
void to_json(nlohmann::json& j, const ResourceData& v) { Write(j, v); }
void from_json(const nlohmann::json& j, ResourceData& v) { Read(j, v); }
void to_json(nlohmann::json& j, const OfferData& v) { Write(j, v); }
void from_json(const nlohmann::json& j, OfferData& v) { Read(j, v); }

Data& EquipmentSuperManagersData::SetDefault() {
    m_EquipmentsData.clear();
    m_ResourcesData.clear();
    m_OfferData = std::vector<OfferData>();
    return *this;
}

// With items 3 and 7 and a stored next index of 5, the next index becomes 8; a stored 12 stays 12.
void EquipmentSuperManagersData::AfterReadFields() {
    // A stored next index at or below an item it holds would hand that index out again.
    ReserveIndex(HighestIndex());
    for (ResourceData& resource : m_ResourcesData) resource.m_Count = std::max(resource.m_Count, 0);
}

// Gives 0 for an empty list, which ReserveIndex turns into a next index of at least 1.
int EquipmentSuperManagersData::HighestIndex() const {
    int highest = 0;
    for (const EquipmentData& item : m_EquipmentsData) highest = std::max(highest, item.m_Index);
    return highest;
}

// Only ever raises the next index, and keeps it at 1 or more.
void EquipmentSuperManagersData::ReserveIndex(int index) {
    m_LastIndexEquipment = std::max({m_LastIndexEquipment, index + 1, 1});
}

// Growing the list can move its entries, so pointers from GetEquipment must not be kept across
// this call.
int EquipmentSuperManagersData::AddEquipment(const EquipmentSuperManagers& definition) {
    const int index = m_LastIndexEquipment;
    m_EquipmentsData.push_back({definition.Name, definition.Rarity, index});
    ++m_LastIndexEquipment;
    ++m_CountCraftUpgrade;
    return index;
}

// The index survives the change, so whoever refers to the item by index still finds it. An unknown
// index returns false and leaves the upgrade count alone.
bool EquipmentSuperManagersData::UpdateEquipment(int index, const EquipmentSuperManagers& definition) {
    const int position = GetIndexEquipment(index);
    if (position < 0) return false;
    m_EquipmentsData[static_cast<std::size_t>(position)] = {definition.Name, definition.Rarity, index};
    ++m_CountCraftUpgrade;
    return true;
}

// An unknown index removes nothing. The next index is not lowered, so a removed item's index is
// not handed out again.
void EquipmentSuperManagersData::RemoveEquipment(int index) {
    std::erase_if(m_EquipmentsData, [index](const EquipmentData& item) { return item.m_Index == index; });
}

// The pointer leads into the list itself and holds only until items are added or removed; null
// when no item has the index.
const EquipmentData* EquipmentSuperManagersData::GetEquipment(int index) const {
    const int position = GetIndexEquipment(index);
    return position < 0 ? nullptr : &m_EquipmentsData[static_cast<std::size_t>(position)];
}

// Translates an item's lasting index into its current position in the list, or -1. Positions shift
// when an earlier item is removed.
int EquipmentSuperManagersData::GetIndexEquipment(int index) const {
    for (std::size_t i = 0; i < m_EquipmentsData.size(); ++i)
        if (m_EquipmentsData[i].m_Index == index) return static_cast<int>(i);
    return -1;
}

// A count of 3 with an amount of -5 ends at 0, not -2. An unknown name gets a new entry, at 0 when
// the amount is negative.
void EquipmentSuperManagersData::AddCountResource(const std::string& name, int amount) {
    for (ResourceData& resource : m_ResourcesData)
        if (resource.m_NameResource == name) {
            resource.m_Count = std::max(resource.m_Count + amount, 0);
            return;
        }
    m_ResourcesData.push_back({name, std::max(amount, 0)});
}

int EquipmentSuperManagersData::GetCount(const std::string& name) const {
    for (const ResourceData& resource : m_ResourcesData)
        if (resource.m_NameResource == name) return resource.m_Count;
    return 0;
}

// Creates the offer list when there is none, which is why it cannot be const; returns -1 for an
// unknown offer.
int EquipmentSuperManagersData::GetIndexOffer(const std::string& indexOffer) {
    if (!m_OfferData) m_OfferData = std::vector<OfferData>();
    for (std::size_t i = 0; i < m_OfferData->size(); ++i)
        if ((*m_OfferData)[i].m_IndexOffer == indexOffer) return static_cast<int>(i);
    return -1;
}

// The lookup has to come first: it also guarantees that the list exists before push_back uses it.
int EquipmentSuperManagersData::ValidateGetIndexOffer(const std::string& indexOffer) {
    int position = GetIndexOffer(indexOffer);
    if (position >= 0) return position;
    OfferData fresh;
    fresh.m_IndexOffer = indexOffer;
    m_OfferData->push_back(fresh);
    return static_cast<int>(m_OfferData->size()) - 1;
}

// The floor repairs a negative stored count: -5 becomes 0 rather than -4.
void EquipmentSuperManagersData::AddOfferCountShow(const std::string& indexOffer) {
    OfferData& offer = (*m_OfferData)[static_cast<std::size_t>(ValidateGetIndexOffer(indexOffer))];
    offer.m_CountShow = std::max(offer.m_CountShow + 1, 0);
}
void EquipmentSuperManagersData::AddOfferCountBuy(const std::string& indexOffer) {
    OfferData& offer = (*m_OfferData)[static_cast<std::size_t>(ValidateGetIndexOffer(indexOffer))];
    offer.m_BuyCount = std::max(offer.m_BuyCount + 1, 0);
}
// Counts apart from m_BuyCount, so resetting this one leaves the total of purchases intact.
void EquipmentSuperManagersData::AddCurrentCountBuy(const std::string& indexOffer) {
    OfferData& offer = (*m_OfferData)[static_cast<std::size_t>(ValidateGetIndexOffer(indexOffer))];
    offer.m_BuyCurrentCount = std::max(offer.m_BuyCurrentCount + 1, 0);
}
void EquipmentSuperManagersData::ResetCurrentCountBuy(const std::string& indexOffer) {
    (*m_OfferData)[static_cast<std::size_t>(ValidateGetIndexOffer(indexOffer))].m_BuyCurrentCount = 0;
}
int EquipmentSuperManagersData::GetCurrentCountBuy(const std::string& indexOffer) {
    return (*m_OfferData)[static_cast<std::size_t>(ValidateGetIndexOffer(indexOffer))].m_BuyCurrentCount;
}
// An offer not met before gets an entry here and reports 0.
double EquipmentSuperManagersData::GetStatOfferTime(const std::string& indexOffer) {
    return (*m_OfferData)[static_cast<std::size_t>(ValidateGetIndexOffer(indexOffer))].m_TimeStartShowOffer;
}
void EquipmentSuperManagersData::SetStatOfferTime(const std::string& indexOffer, double time) {
    (*m_OfferData)[static_cast<std::size_t>(ValidateGetIndexOffer(indexOffer))].m_TimeStartShowOffer = time;
}
