/*
 * Gathers participants into a list keyed by full class name, then hands them to a machine's
 * stages. Init rebuilds the list from the scene and Add extends it, so extra participants must be
 * added after Init, which clears it. SetByAttributes comes last and leaves the stages sorted. The
 * list keeps the order of discovery and holds plain pointers, so the participants must outlive its
 * use.
 */
#include "core/MasterFSM/MasterStartManager.h"

#include <climits>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace MasterFSM {

void MasterStartManager::Init() {
    m_ControlEntitiesMap.clear();
    for (engine::Component* component : engine::Engine::Get().FindObjectsOfType<engine::Component>(false))
        if (auto* entity = dynamic_cast<IControlEntity*>(component)) Add(entity);
}

void MasterStartManager::Add(IControlEntity* entity) {
    if (!entity) return;
    std::string key = EntityKey(*entity);
    // The linear search over a vector keeps insertion order, which later settles ties between
    // equal orders in a stage.
    for (auto& [k, e] : m_ControlEntitiesMap)
        if (k == key) {
            engine::Debug::LogError("controlEntity with name " + key + " already exists in context");
            return;
        }
    m_ControlEntitiesMap.emplace_back(std::move(key), entity);
}

void MasterStartManager::SetByAttributes(IMachine& machine) {
    for (auto& [key, entity] : m_ControlEntitiesMap) {
        // By the participant's own class only, never a base class.
        auto entry = Hollin::ClassTable::Find(typeid(*entity));
        // A class without registered stages goes to the machine's last stage with the highest
        // order number, behind participants with a lower one; a machine with no stages leaves it
        // out.
        if (!entry || entry->stages.empty()) {
            engine::Debug::LogError("controllEntity: " + key + " marked as UNSTAGED. Is it really what you want?");
            if (IStage* last = machine.GetLastStage()) last->AddControlEntity(entity, INT_MAX);
            continue;
        }
        bool placed = false;
        // The first listed stage that this machine has wins. With stages A and B registered and
        // only B in the machine, the entity joins B with B's order.
        for (const Stage& attribute : entry->stages) {
            IStage* stage = machine.GetStage(attribute.GetName());
            if (!stage) continue;
            IControlEntity* participant = entity;
            if (attribute.GetProxy()) {
                auto proxyObject = attribute.GetProxy()();
                if (auto* proxy = dynamic_cast<IProxyEntity*>(proxyObject.get())) {
                    proxy->SetEntity(entity);
                    participant = proxy;
                    // The stage's lists hold plain pointers, so the stage takes ownership to keep
                    // the proxy alive past this block.
                    if (auto* master = dynamic_cast<MasterStage*>(stage)) master->m_OwnedProxies.push_back(std::move(proxyObject));
                }
            }
            stage->AddControlEntity(participant, attribute.GetOrder());
            placed = true;
            break;
        }
        if (!placed && !entry->ignoreOtherStages)
            engine::Debug::LogError("for controlEntity: " + key + " couldn't be found stage. Check it please!");
    }
    // A MasterStage shows the entities added above in GetControlEntities only after this sort.
    machine.SortControllersOnEachStage();
}

std::vector<IControlEntity*> MasterStartManager::GetControlEntities() const {
    std::vector<IControlEntity*> out;
    for (auto& [k, e] : m_ControlEntitiesMap) out.push_back(e);
    return out;
}

IControlEntity* MasterStartManager::GetControlEntity(const std::string& key) const {
    for (auto& [k, e] : m_ControlEntitiesMap)
        if (k == key) return e;
    engine::Debug::LogError("entity with name: " + key + " does not exist in context!");
    return nullptr;
}

IControlEntity* MasterStartManager::GetControlEntityByName(const std::string& name) const {
    // Keys are full names and are shortened for the comparison; when two keys shorten to the same
    // name, the first one added is returned.
    for (auto& [k, e] : m_ControlEntitiesMap)
        if (engine::ShortTypeName(k) == name) return e;
    engine::Debug::LogError("ControlEntity with name " + name + " doesnt exists in context");
    return nullptr;
}

std::string MasterStartManager::GetStagesTree(const IMachine& machine) const {
    std::string tree;
    for (auto& stage : machine.GetStages()) {
        tree += "<color=yellow>" + stage->GetName() + "</color>:\n";
        // Reads the pairs, not the run list, because they carry the order number.
        for (auto& [order, entity] : stage->GetControlEntitiesWithOrder()) {
            auto* proxy = dynamic_cast<IProxyEntity*>(entity);
            std::string name = proxy ? proxy->GetEntityName() : engine::ShortTypeName(typeid(*entity));
            // Source paths exist only in the development project.
            engine::Debug::LogError("error: " + name + " not found in project");
            tree += "    <a href=\"\" line=\"0\">" + name + " " + std::to_string(order) + "</a>\n";
        }
    }
    return tree;
}

}  // namespace MasterFSM
