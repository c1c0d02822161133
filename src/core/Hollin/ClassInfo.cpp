#include "core/Hollin/ClassInfo.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/Log.h"

namespace Hollin {

namespace {
// Registration order, for the container's scan.
std::vector<std::shared_ptr<const ClassInfo>>& Registrations() {
    static std::vector<std::shared_ptr<const ClassInfo>> table;
    return table;
}
// The same entries by type, for lookups.
std::unordered_map<std::type_index, std::shared_ptr<const ClassInfo>>& ByType() {
    static std::unordered_map<std::type_index, std::shared_ptr<const ClassInfo>> byType;
    return byType;
}
}  // namespace

void ClassTable::Add(std::shared_ptr<const ClassInfo> info) {
    if (!info) return;
    if (Find(info->type)) {
        engine::Debug::LogError("ClassTable >>> " + info->qualifiedName + " is registered twice; the first entry stays");
        return;
    }
    ByType().emplace(info->type, info);
    Registrations().push_back(std::move(info));
}

void ClassTable::AddOnce(std::type_index type, std::shared_ptr<const ClassInfo> (*describe)()) {
    if (Find(type)) return;
    Add(describe());
}

void ClassTable::Remove(std::type_index type) {
    ByType().erase(type);
    std::erase_if(Registrations(), [type](auto& info) { return info->type == type; });
}

std::shared_ptr<const ClassInfo> ClassTable::Find(std::type_index type) {
    auto it = ByType().find(type);
    return it == ByType().end() ? nullptr : it->second;
}

std::shared_ptr<const ClassInfo> ClassTable::FindByName(const std::string& qualifiedName) {
    for (auto& info : Registrations())
        if (info->qualifiedName == qualifiedName) return info;
    return nullptr;
}

std::vector<std::shared_ptr<const ClassInfo>> ClassTable::All() { return Registrations(); }

void ClassTable::Scoped::Register(std::shared_ptr<const ClassInfo> info) {
    if (!info || Find(info->type)) {
        if (info) engine::Debug::LogError("ClassTable >>> " + info->qualifiedName + " is registered twice; the first entry stays");
        return;
    }
    m_Types.push_back(info->type);
    ByType().emplace(info->type, info);
    Registrations().push_back(std::move(info));
}

ClassTable::Scoped::~Scoped() {
    for (auto type : m_Types) Remove(type);
}

std::shared_ptr<const ClassInfo> FindClassInfo(std::type_index type) { return ClassTable::Find(type); }

void* CastWithClass(const ClassInfo& info, void* self, std::type_index target) {
    if (!self) return nullptr;
    if (info.type == target) return self;
    for (auto& cast : info.casts)
        if (cast.type == target) return cast.fn(self);
    return nullptr;
}

}  // namespace Hollin
