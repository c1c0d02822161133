#pragma once
// Reuses the scene objects of a list that repeats on screen: rows are taken with Pop, all given
// back with ReturnAllItems before the list is rebuilt, and new ones are cloned from a template
// only when no free one is left. A free item is hidden and sits under the default parent.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/IPoolActivatable.h"
#include "core/IPoolBeforePopListener.h"
#include "core/IPoolCreationable.h"
#include "core/IPoolPopListener.h"
#include "core/IPoolReturnListener.h"
#include "core/IPoolReturner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"

namespace smart_pool_detail {
// Components of the engine itself rather than game behaviours; a pool of them is never cleared.
bool IsBuiltInComponent(const engine::Component* component);
// Moves `object` under `parent` (the scene's top when null) where it is in the world now.
void MoveKeepingWorldPosition(engine::GameObject* object, engine::GameObject* parent);
}  // namespace smart_pool_detail

template <typename T>
class SmartPool {
public:
    struct SmartPullNode {
        engine::Ref<T> value;
        bool in_pool = true;
        // The item as it was made, to find a given-back one by address before asking whether
        // it is alive.
        T* made = nullptr;
    };

    SmartPool(T* prefab, engine::GameObject* parent) : m_Prefab(prefab), m_DefaultParent(parent) {}
    // Takes and gives back one item `startSize` times: the same free item each pass, so one
    // free item is left when startSize is at least 1.
    SmartPool(T* prefab, engine::GameObject* parent, int startSize) : SmartPool(prefab, parent) {
        for (int i = 0; i < startSize; ++i) ReturnItemInPull(Pop());
    }
    explicit SmartPool(T* prefab) : SmartPool(prefab, nullptr) {}
    SmartPool(const SmartPool&) = delete;
    SmartPool& operator=(const SmartPool&) = delete;

    engine::Event<T*> OnItemCreated;
    // Only for items that listen to being popped (IPoolPopListener).
    engine::Event<T*> OnItemPop;
    bool UseDefaultTransformValidation = false;

    SmartPool& ActivateDefaultTransformValidation() {
        UseDefaultTransformValidation = true;
        return *this;
    }

    T* Pop() {
        auto [node, created] = Take();
        (void)created;
        T* item = node->Get();
        if (auto* hook = Hook<IPoolBeforePopListener>(item)) hook->BeforePopFromPool();
        return Show(item);
    }
    // Takes an item as Pop does but leaves it hidden, for an item that shows itself (its own
    // SetActive) once it is first seen, or goes back unseen. Items with pop or activation hooks
    // need Pop.
    T* PopHidden() {
        static_assert(!std::is_base_of_v<IPoolPopListener, T> && !std::is_base_of_v<IPoolActivatable, T>,
                      "an item with pop or activation hooks is shown by Pop");
        auto [node, created] = Take();
        (void)created;
        T* item = node->Get();
        if (auto* hook = Hook<IPoolBeforePopListener>(item)) hook->BeforePopFromPool();
        return item;
    }
    T* Pop(engine::GameObject* parent) {
        T* item = Pop();
        PlaceUnder(item, parent);
        return item;
    }
    // Without the before-pop hook; true when the item had to be made for this call.
    bool Pop(T*& item) {
        auto [node, created] = Take();
        item = Show(node->Get());
        return created;
    }
    bool Pop(engine::GameObject* parent, T*& item) {
        bool created = Pop(item);
        PlaceUnder(item, parent);
        return created;
    }
    // `initValidation` sees each item made for this call before it joins the list.
    std::vector<T*> Pop(int count, const std::function<void(T*)>& initValidation = {}) {
        std::vector<T*> out;
        for (int i = 0; i < count; ++i) {
            T* item = nullptr;
            bool created = Pop(item);
            if (created && initValidation) initValidation(item);
            out.push_back(item);
        }
        return out;
    }

    // Gives one taken item back; an item that is free already or not from this pool is ignored.
    void ReturnItemInPull(T* item) {
        if (!item) return;
        const std::size_t at = IndexOf(item);
        if (at == kNone) return;
        SmartPullNode* node = &m_List[at];
        if (node->in_pool || !node->value) return;
        if (auto* hook = Hook<IPoolReturnListener>(item)) hook->BeforeReturnInPool();
        MarkFree(at, true);
        SetItemActive(item, false);
        if (auto* parent = m_DefaultParent.Get()) smart_pool_detail::MoveKeepingWorldPosition(item->GetGameObject(), parent);
    }
    void ReturnAllItems() {
        // Taken items destroyed by someone else are forgotten here.
        Compact();
        std::vector<T*> taken;
        for (auto& n : m_List)
            if (!n.in_pool && n.value) taken.push_back(n.value.Get());
        for (T* item : taken) ReturnItemInPull(item);
    }
    // Calls `visit` with each taken item, in creation order, as ActiveElements lists them; the
    // visit may give the item back.
    template <typename Visit>
    void ForEachTaken(Visit&& visit) {
        for (std::size_t i = 0; i < m_List.size(); ++i)
            if (!m_List[i].in_pool)
                if (T* item = m_List[i].value.Get()) visit(item);
    }

    // Taken items, in creation order.
    std::vector<T*> ActiveElements() const {
        std::vector<T*> out;
        for (auto& n : m_List)
            if (!n.in_pool && n.value) out.push_back(n.value.Get());
        return out;
    }
    std::vector<T*> AllElement() const {
        std::vector<T*> out;
        for (auto& n : m_List)
            if (n.value) out.push_back(n.value.Get());
        return out;
    }
    // Items made and not destroyed since.
    int TotalCount() const {
        return static_cast<int>(std::count_if(m_List.begin(), m_List.end(), [](const SmartPullNode& n) { return static_cast<bool>(n.value); }));
    }
    // Free items.
    int ActiveCount() const {
        return static_cast<int>(
            std::count_if(m_List.begin(), m_List.end(), [](const SmartPullNode& n) { return n.in_pool && static_cast<bool>(n.value); }));
    }
    engine::GameObject* CurrentParent() const { return m_DefaultParent.Get(); }
    T* CurrentPrefab() const { return m_Prefab.Get(); }

    SmartPullNode ExtendPull() {
        T* item = nullptr;
        if (auto* creator = dynamic_cast<IPoolCreationable*>(m_Prefab.Get())) {
            engine::Component* made = creator->Create();
            item = dynamic_cast<T*>(made);
            if (!item)
                throw std::logic_error("SmartPool >>> Create() made " + (made ? engine::ShortTypeNameOf(*made) : std::string("nothing")) + ", not " +
                                       engine::ShortTypeName(typeid(T)));
        } else {
            item = CreateDefault();
            if (!item) throw std::logic_error("SmartPool >>> the template of " + engine::ShortTypeName(typeid(T)) + " is gone");
        }
        SetItemActive(item, false);
        if (auto* returner = dynamic_cast<IPoolReturner*>(item)) {
            // An item may outlive its pool (both die with the window, the item at the end of
            // the frame); its action then does nothing.
            engine::Ref<T> ref(item);
            std::weak_ptr<bool> alive = m_Alive;
            returner->ReturnInPool = [this, ref, alive] {
                if (alive.lock() && ref) ReturnItemInPull(ref.Get());
            };
        }
        m_List.push_back({engine::Ref<T>(item), true, item});
        m_Free.resize((m_List.size() + 63) / 64);
        MarkFree(m_List.size() - 1, true);
        Index(item, m_List.size() - 1);
        OnItemCreated.Invoke(item);
        return m_List.back();
    }
    std::vector<SmartPullNode> ExtendPull(int size) {
        std::vector<SmartPullNode> out;
        for (int i = 0; i < size; ++i) out.push_back(ExtendPull());
        return out;
    }

    T* CreateDefault() {
        T* prefab = m_Prefab.Get();
        if (!prefab || !prefab->GetGameObject()) return nullptr;
        engine::Vector3 world = prefab->GetGameObject()->GetPosition();
        T* clone = engine::GameObject::Instantiate(*prefab, m_DefaultParent.Get());
        if (!clone) return nullptr;
        engine::GameObject* go = clone->GetGameObject();
        go->SetPosition(world);
        if (UseDefaultTransformValidation) {
            go->localPosition = {0, 0, 0};
            go->localScale = engine::Vector3::One();
        }
        return clone;
    }

    // Destroys every item (at the end of the frame) and starts over; a pool of engine
    // components such as rectangles keeps its items.
    void ClearPool() {
        T* first = nullptr;
        for (auto& n : m_List)
            if ((first = n.value.Get())) break;
        if (!first || smart_pool_detail::IsBuiltInComponent(first)) return;
        for (auto& n : m_List)
            if (auto* item = n.value.Get()) engine::Object::Destroy(item->GetGameObject());
        m_List.clear();
        m_Free.clear();
        m_ByAddress.clear();
        m_Forgotten = 0;
    }

    void SetItemActive(T* item, bool active) {
        if (!item) return;
        if (auto* activatable = Hook<IPoolActivatable>(item)) activatable->SetActiveForPool(active);
        else if (auto* go = item->GetGameObject()) go->SetActive(active);
    }

private:
    // The item as one of the hook interfaces, or null. A final item type that does not derive
    // the interface cannot have it, so it is not looked for at run time: small pieces are
    // popped and given back many times a frame.
    template <typename Interface>
    static Interface* Hook(T* item) {
        if constexpr (std::is_final_v<T> && !std::is_base_of_v<Interface, T>) {
            (void)item;
            return nullptr;
        } else {
            return dynamic_cast<Interface*>(item);
        }
    }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The oldest free item, or a new one; it is taken from then on.
    std::pair<engine::Ref<T>*, bool> Take() {
        // Items destroyed by someone else are never handed out (nor counted); a free one found
        // destroyed on the way is forgotten. The free items are found through their bits, not
        // by walking the list: a pool of small pieces is asked many times a frame.
        std::size_t at = kNone;
        for (std::size_t word = 0; word < m_Free.size() && at == kNone;) {
            if (!m_Free[word]) {
                ++word;
                continue;
            }
            const std::size_t i = word * 64 + static_cast<std::size_t>(std::countr_zero(m_Free[word]));
            if (m_List[i].value) at = i;
            else Forget(i);
        }
        bool created = false;
        if (at == kNone) {
            if (m_Forgotten > 32 && m_Forgotten * 2 > m_List.size()) Compact();
            ExtendPull();
            at = m_List.size() - 1;
            created = true;
        }
        MarkFree(at, false);
        return {&m_List[at].value, created};
    }
    void MarkFree(std::size_t at, bool free) {
        m_List[at].in_pool = free;
        const std::uint64_t bit = std::uint64_t{1} << (at % 64);
        if (free) m_Free[at / 64] |= bit;
        else m_Free[at / 64] &= ~bit;
    }
    // A destroyed free item stays in the list, taken and dead, until the list is compacted.
    void Forget(std::size_t at) {
        MarkFree(at, false);
        m_List[at].value = nullptr;
        ++m_Forgotten;
    }
    // Drops the items destroyed by someone else, keeping the others' order.
    void Compact() {
        std::erase_if(m_List, [](const SmartPullNode& n) { return !n.value; });
        m_Forgotten = 0;
        m_Free.assign((m_List.size() + 63) / 64, 0);
        m_ByAddress.clear();
        for (std::size_t i = 0; i < m_List.size(); ++i) {
            if (m_List[i].in_pool) MarkFree(i, true);
            Index(m_List[i].made, i);
        }
    }
    // The items by the address they were made at, sorted; a new item made where a destroyed one
    // was takes its entry (the destroyed one could never be given back).
    void Index(T* made, std::size_t at) {
        auto it = std::lower_bound(m_ByAddress.begin(), m_ByAddress.end(), made,
                                   [](const std::pair<T*, std::size_t>& entry, T* key) { return entry.first < key; });
        if (it != m_ByAddress.end() && it->first == made) it->second = at;
        else m_ByAddress.insert(it, {made, at});
    }
    std::size_t IndexOf(T* item) const {
        auto it = std::lower_bound(m_ByAddress.begin(), m_ByAddress.end(), item,
                                   [](const std::pair<T*, std::size_t>& entry, T* key) { return entry.first < key; });
        if (it == m_ByAddress.end() || it->first != item || m_List[it->second].made != item) return kNone;
        return it->second;
    }
    T* Show(T* item) {
        SetItemActive(item, true);
        if (auto* hook = Hook<IPoolPopListener>(item)) {
            hook->OnPopFromPool();
            OnItemPop.Invoke(item);
        }
        return item;
    }
    void PlaceUnder(T* item, engine::GameObject* parent) {
        if (!item) return;
        engine::GameObject* go = item->GetGameObject();
        smart_pool_detail::MoveKeepingWorldPosition(go, parent);
        go->localScale = engine::Vector3::One();
    }

    engine::Ref<T> m_Prefab;
    engine::Ref<engine::GameObject> m_DefaultParent;
    std::vector<SmartPullNode> m_List;
    // A bit per item of m_List, set while it is free.
    std::vector<std::uint64_t> m_Free;
    std::vector<std::pair<T*, std::size_t>> m_ByAddress;
    // Destroyed free items found by Take and left in the list.
    std::size_t m_Forgotten = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
