#pragma once
// The entry point of equipment: reads the tables, builds what the windows, crafting and the
// effects share, and carries out receiving reagents and items, putting an item on a super
// manager or taking it off, and the confirmed craft, upgrade and deletion. Started by the
// super managers; before that (feature off, tables missing) it does nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "equipment/EquipmentAnalytic.h"
#include "equipment/Effects/EquipmentEffectController.h"
#include "equipment/Effects/IEffect.h"
#include "equipment/IEquipmentSuperManagersView.h"
#include "equipment/Items/EquipmentSuperManagersDataController.h"
#include "equipment/ParametersEquipment.h"
#include "production/ILocationsState.h"
#include "supermanagers/ISuperManagerEquipment.h"

class EquipmentSuperManagersController final : public Hollin::Injectable, public ISuperManagerEquipment {
public:
    void Init(SuperManagersController& superManagers, ManagerController* managers) override;
    bool IsReady() const { return m_Parameters != nullptr; }
    // The windows; without them no item slot shows on the cards.
    void SetView(IEquipmentSuperManagersView* view) { m_View = view; }

    void ShowWindow();
    void ShowListAllEquipmentAndUsedManagerWindow(int indexManager);
    void OnClickItem(int indexEquipment);

    // Reagents received (the count may be negative; a count never falls below 0).
    void AddResource(const std::string& type, const std::string& nameResource, int count);
    // An item received; false (logged, nothing added) for a name and rarity the table lacks.
    bool AddEquipment(const std::string& nameEquipment, const std::string& rarityEquipment);
    void CraftEquipment(const EquipmentSuperManagers& definition);
    void UpdateEquipment(int index);
    void RemoveEquipment(int index);
    // Choosing the item a manager already wears takes it off; an item worn by another manager
    // moves to this one.
    void EquipItem(int indexManager, int indexEquipment);
    void RemoveItem(int indexManager);

    std::optional<ButtonState> GetIEquipmentButtonStateConfig(int indexManager) override;
    ParametersEquipment* GetParametersEquipment() { return m_Parameters.get(); }
    EquipmentEffectController* Effects() { return m_Effects.Get(); }

private:
    void Refresh();

    Hollin::Inject<EquipmentSuperManagersDataController> m_Data{this};
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_Configs{this};
    Hollin::Inject<EquipmentEffectController> m_Effects{this};
    Hollin::InjectList<equipment_effects::IEffectCreator> m_Creators{this};
    Hollin::InjectOptional<ILocationsState> m_Locations{this};

    std::unique_ptr<ParametersEquipment> m_Parameters;
    std::unique_ptr<EquipmentAnalytic> m_Analytic;
    IEquipmentSuperManagersView* m_View = nullptr;
};

HOLLIN_CLASS(EquipmentSuperManagersController, .Controller().Implements<ISuperManagerEquipment>());
