#include "core/Hollin/Beans.h"
#include "core/Hollin/BeansList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/Engine.h"

namespace Hollin {

namespace {

struct Entry {
    std::uint64_t id;
    void* ptr;
    const engine::Object* object;
    std::weak_ptr<const engine::Object> weak;
    bool live;
    std::type_index owner;

    bool Alive() const { return !object || (!weak.expired() && !object->IsDestroyed()); }
};

// A found answer remembered by the address of its type's name: the same address is the same
// type, and a type met under another address just goes the long way. The answer holds until
// the table changes (the generation) or its entry dies, as entries never come back to life;
// a type lookup hashes and compares the type's name, and some are asked every frame.
struct CachedAnswer {
    const char* name = nullptr;
    std::uint64_t generation = 0;
    const Entry* entry = nullptr;
};

struct Index {
    std::unordered_map<std::type_index, std::vector<Entry>> byType;
    std::unordered_set<std::type_index> missed;
    std::uint64_t nextId = 1;
    // Bumped by every change of byType.
    std::uint64_t generation = 1;
    std::array<CachedAnswer, 128> answers{};
};

// Never destroyed: subscriptions held by statics may end after the program's exit began.
Index& Table() {
    static Index* index = [] {
        auto* made = new Index();
        engine::Engine::Get().OnReset().SubscribeForever([made] {
            ++made->generation;
            made->byType.clear();
            made->missed.clear();
        });
        return made;
    }();
    return *index;
}

}  // namespace

namespace {
const Entry* Answer(Index& index, std::type_index type) {
    auto it = index.byType.find(type);
    if (it == index.byType.end()) return nullptr;
    const Entry* bean = nullptr;
    for (auto entry = it->second.rbegin(); entry != it->second.rend(); ++entry) {
        if (!entry->Alive()) continue;
        if (entry->live) return &*entry;
        if (!bean) bean = &*entry;
    }
    return bean;
}
}  // namespace

void* Beans::FindRaw(std::type_index type) {
    Index& index = Table();
    const char* name = type.name();
    CachedAnswer& cached = index.answers[(reinterpret_cast<std::uintptr_t>(name) >> 3) % index.answers.size()];
    if (cached.name == name && cached.generation == index.generation && cached.entry->Alive()) return cached.entry->ptr;
    if (const Entry* entry = Answer(index, type)) {
        cached = {name, index.generation, entry};
        return entry->ptr;
    }
    index.missed.insert(type);
    return nullptr;
}

std::vector<void*> FindAllBeansRaw(std::type_index type) {
    std::vector<void*> out;
    Index& index = Table();
    auto it = index.byType.find(type);
    if (it == index.byType.end()) return out;
    // A scene controller enters itself at its preload and again as a bean of the container.
    for (const Entry& entry : it->second)
        if (entry.Alive() && std::find(out.begin(), out.end(), entry.ptr) == out.end()) out.push_back(entry.ptr);
    return out;
}

std::type_index Beans::AnsweredBy(std::type_index type) {
    const Entry* entry = Answer(Table(), type);
    return entry ? entry->owner : std::type_index(typeid(void));
}

std::vector<std::type_index> Beans::Missed() {
    const auto& missed = Table().missed;
    return {missed.begin(), missed.end()};
}

engine::Subscription Beans::Enter(std::vector<std::pair<std::type_index, void*>> types, Life life, bool live,
                                  std::type_index owner) {
    Index& index = Table();
    ++index.generation;
    const std::uint64_t id = index.nextId++;
    std::vector<std::type_index> entered;
    for (auto& [type, ptr] : types) {
        if (!ptr || std::find(entered.begin(), entered.end(), type) != entered.end()) continue;
        index.byType[type].push_back(Entry{id, ptr, life.object, life.weak, live, owner});
        entered.push_back(type);
    }
    return engine::Subscription([id, entered = std::move(entered)] {
        Index& index = Table();
        ++index.generation;
        for (std::type_index type : entered) {
            auto it = index.byType.find(type);
            if (it == index.byType.end()) continue;
            std::erase_if(it->second, [id](const Entry& e) { return e.id == id; });
            if (it->second.empty()) index.byType.erase(it);
        }
    });
}

engine::Subscription Beans::EnterBean(const BeanObject& bean) {
    void* self = bean.Raw();
    if (!self || bean.IsSupplier()) return {};
    std::vector<std::pair<std::type_index, void*>> types{{bean.Type(), self}};
    if (auto& info = bean.Class())
        for (auto& cast : info->casts) types.emplace_back(cast.type, cast.fn(self));
    Life life;
    if (const engine::Object* object = bean.EngineObject()) {
        life.object = object;
        life.weak = object->weak_from_this();
    }
    return Enter(std::move(types), std::move(life), false, bean.Type());
}

}  // namespace Hollin
