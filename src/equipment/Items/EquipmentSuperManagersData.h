#pragma once
// The player's equipment: the items held (name, rarity, an index that is never reused), the
// reagents held, the counters of the equipment offer, the next item index and how many items
// were added or upgraded.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Data.h"
#include "data/JsonOptional.h"

class EquipmentSuperManagers;

struct EquipmentData {
    std::string m_NameEquipment;
    std::string m_Rarity;
    int m_Index = 0;
};

struct ResourceData {
    std::string m_NameResource;
    int m_Count = 0;
};

struct OfferData {
    std::string m_IndexOffer;
    int m_CountShow = 0;
    int m_BuyCount = 0;
    int m_BuyCurrentCount = 0;
    // Clock seconds at which the offer was first shown; 0 when never.
    double m_TimeStartShowOffer = 0;
};

void to_json(nlohmann::json& j, const EquipmentData& value);
void from_json(const nlohmann::json& j, EquipmentData& value);
void to_json(nlohmann::json& j, const ResourceData& value);
void from_json(const nlohmann::json& j, ResourceData& value);
void to_json(nlohmann::json& j, const OfferData& value);
void from_json(const nlohmann::json& j, OfferData& value);

class EquipmentSuperManagersData final : public Data {
public:
    std::vector<EquipmentData> m_EquipmentsData;
    std::vector<ResourceData> m_ResourcesData;
    std::optional<std::vector<OfferData>> m_OfferData;
    int m_LastIndexEquipment = 1;
    int m_CountCraftUpgrade = 0;

    EquipmentSuperManagersData() { SetDefault(); }
    Data& SetDefault() override;

    // ---- items ----
    // Appends the item under the next index; returns that index.
    int AddEquipment(const EquipmentSuperManagers& definition);
    // The entry of that index becomes the definition's name and rarity, in its place.
    bool UpdateEquipment(int index, const EquipmentSuperManagers& definition);
    void RemoveEquipment(int index);
    const EquipmentData* GetEquipment(int index) const;
    int GetIndexEquipment(int index) const;
    // Raises the next index past `index` when it is not already.
    void ReserveIndex(int index);
    int HighestIndex() const;

    // ---- reagents ----
    // Amounts may be negative; a count never falls below 0.
    void AddCountResource(const std::string& name, int amount);
    int GetCount(const std::string& name) const;
    int GetCountCraftUpgrade() const { return m_CountCraftUpgrade; }

    // ---- offer counters ----
    int ValidateGetIndexOffer(const std::string& indexOffer);
    int GetIndexOffer(const std::string& indexOffer);
    void AddOfferCountShow(const std::string& indexOffer);
    void AddOfferCountBuy(const std::string& indexOffer);
    void AddCurrentCountBuy(const std::string& indexOffer);
    void ResetCurrentCountBuy(const std::string& indexOffer);
    int GetCurrentCountBuy(const std::string& indexOffer);
    double GetStatOfferTime(const std::string& indexOffer);
    void SetStatOfferTime(const std::string& indexOffer, double time);
    void ResetOfferData() { m_OfferData = std::vector<OfferData>(); }

    DATA_RECORD(EquipmentSuperManagersData, "EquipmentSuperManagersData", m_EquipmentsData, m_ResourcesData, m_OfferData, m_LastIndexEquipment,
                m_CountCraftUpgrade)

protected:
    void AfterReadFields() override;
};
REGISTER_DATA_RECORD(EquipmentSuperManagersData);
