#pragma once
// Reuses the scene objects of a list that repeats on screen: rows are taken with Pop, all given
// back with ReturnAllItems before the list is rebuilt, and new ones are cloned from a template
// only when no free one is left. A free item is hidden and sits under the default parent.
#include <algorithm>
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
        SmartPullNode* node = nullptr;
        for (auto& n : m_List)
            if (!n.in_pool && n.made == item && n.value) {
                node = &n;
                break;
            }
        if (!node) return;
        if (auto* hook = Hook<IPoolReturnListener>(item)) hook->BeforeReturnInPool();
        node->in_pool = true;
        SetItemActive(item, false);
        if (auto* parent = m_DefaultParent.Get()) smart_pool_detail::MoveKeepingWorldPosition(item->GetGameObject(), parent);
    }
    void ReturnAllItems() {
        // Taken items destroyed by someone else are forgotten here.
        std::erase_if(m_List, [](const SmartPullNode& n) { return !n.value; });
        std::vector<T*> taken;
        for (auto& n : m_List)
            if (!n.in_pool && n.value) taken.push_back(n.value.Get());
        for (T* item : taken) ReturnItemInPull(item);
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

    // The oldest free item, or a new one; it is taken from then on.
    std::pair<engine::Ref<T>*, bool> Take() {
        // Items destroyed by someone else are never handed out (nor counted); a free one found
        // destroyed on the way is forgotten. Only free items are looked at: a pool of small
        // pieces is asked many times a frame.
        SmartPullNode* node = nullptr;
        for (std::size_t i = 0; i < m_List.size();) {
            if (!m_List[i].in_pool) {
                ++i;
                continue;
            }
            if (m_List[i].value) {
                node = &m_List[i];
                break;
            }
            m_List.erase(m_List.begin() + static_cast<std::ptrdiff_t>(i));
        }
        bool created = false;
        if (!node) {
            ExtendPull();
            node = &m_List.back();
            created = true;
        }
        node->in_pool = false;
        return {&node->value, created};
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
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
