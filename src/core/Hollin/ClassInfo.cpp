#include "core/Hollin/ClassInfo.h"

#include <algorithm>
#include <mutex>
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
// Answers of ByType by the address of the type's description, a null entry for a type not
// in the table. A type_index hashes the type's whole name; the container asks this of every
// component of a scene as it takes the scene in, and one class has one description, so its
// address finds the answer without reading the name. Emptied whenever the table changes;
// a lookup fills it, so it has a lock of its own where the table is only read.
struct AddressCache {
    std::mutex lock;
    std::unordered_map<const std::type_info*, std::shared_ptr<const ClassInfo>> answers;
};
AddressCache& ByAddress() {
    static AddressCache cache;
    return cache;
}
void ForgetAddresses() {
    std::lock_guard guard(ByAddress().lock);
    ByAddress().answers.clear();
}
}  // namespace

void ClassTable::Add(std::shared_ptr<const ClassInfo> info) {
    if (!info) return;
    if (Find(info->type)) {
        engine::Debug::LogError("ClassTable >>> " + info->qualifiedName + " is registered twice; the first entry stays");
        return;
    }
    ByType().emplace(info->type, info);
    ForgetAddresses();
    Registrations().push_back(std::move(info));
}

void ClassTable::AddOnce(std::type_index type, std::shared_ptr<const ClassInfo> (*describe)()) {
    if (Find(type)) return;
    Add(describe());
}

void ClassTable::Remove(std::type_index type) {
    ByType().erase(type);
    ForgetAddresses();
    std::erase_if(Registrations(), [type](auto& info) { return info->type == type; });
}

std::shared_ptr<const ClassInfo> ClassTable::Find(std::type_index type) {
    auto it = ByType().find(type);
    return it == ByType().end() ? nullptr : it->second;
}

std::shared_ptr<const ClassInfo> ClassTable::Find(const std::type_info& type) {
    AddressCache& cache = ByAddress();
    std::lock_guard guard(cache.lock);
    if (auto known = cache.answers.find(&type); known != cache.answers.end()) return known->second;
    auto info = Find(std::type_index(type));
    cache.answers.emplace(&type, info);
    return info;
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
    ForgetAddresses();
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
