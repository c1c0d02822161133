#pragma once
// Collects the live participants of the loaded scenes and places them into a machine's
// stages by the stages their class registrations name.
#include <string>
#include <utility>
#include <vector>

#include "core/MasterFSM/MasterMachine.h"

namespace MasterFSM {

class MasterStartManager {
public:
    // Every active scene component that takes part, in the engine's order.
    void Init();
    // Adds participants found some other way (plain objects); the same duplicate rule holds.
    void Add(IControlEntity* entity);
    void SetByAttributes(IMachine& machine);
    std::vector<IControlEntity*> GetControlEntities() const;
    IControlEntity* GetControlEntity(const std::string& key) const;
    IControlEntity* GetControlEntityByName(const std::string& name) const;
    std::string GetStagesTree(const IMachine& machine) const;

private:
    std::vector<std::pair<std::string, IControlEntity*>> m_ControlEntitiesMap;
};

}  // namespace MasterFSM
