/*
 * Keeps the tree of game objects and the life of their components: creation, activation, moving,
 * lookup, cloning and destruction. The parent's child list or the scene's root list owns an
 * object, so moving one means taking it out of one list and putting it into another. SetActive and
 * SetParent refresh the cached flags of the whole subtree first and run the hooks afterwards.
 * Component classes also get numbers, and an object's m_Classes gathers those found in it and
 * below it, for comparison with the mask that Wanted::Now builds for a searched type.
 */
#include "platform/engine/GameObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

namespace engine {

namespace {

// A numbered class with the type information of itself and of every class it derives from,
// each with its name's hash so that most comparisons end at a number.
struct NumberedClass {
    class_index::Entry entry;
    std::vector<std::pair<std::size_t, const std::type_info*>> lineage;
};

// Adds `type` and its bases, read from the type information the compiler leaves for dynamic
// casts (the Itanium C++ ABI's: a class with one base, or with a list of them).
void AddLineage(const std::type_info& type, std::vector<std::pair<std::size_t, const std::type_info*>>& lineage) {
    lineage.emplace_back(type.hash_code(), &type);
    // The dynamic type of the type information tells which kind of class it describes. A class
    // without bases matches neither branch, which ends the recursion.
    if (typeid(type) == typeid(abi::__si_class_type_info)) {
        AddLineage(*static_cast<const abi::__si_class_type_info&>(type).__base_type, lineage);
    } else if (typeid(type) == typeid(abi::__vmi_class_type_info)) {
        const auto& multiple = static_cast<const abi::__vmi_class_type_info&>(type);
        for (unsigned i = 0; i < multiple.__base_count; ++i) AddLineage(*multiple.__base_info[i].__base_type, lineage);
    }
}

struct Registry {
    // Classes numbered past the casts' tables are found by every search.
    static constexpr std::size_t kIndexed = class_index::Answers<Component, Component>::kChunk * class_index::Answers<Component, Component>::kChunks;
    std::mutex lock;
    std::unordered_map<const std::type_info*, const class_index::Entry*> byType;
    std::deque<NumberedClass> classes;  // never moves a class
    std::atomic<const NumberedClass*> byIndex[kIndexed]{};
    std::atomic<std::uint32_t> count{0};
};

// Kept past exit: components may be cast while the last scenes are torn down.
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

// Numbers run from 0 in the order in which classes are first asked for; a repeated call with the
// same type information returns the entry made the first time.
const class_index::Entry& class_index::Of(const std::type_info& type) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    auto [it, fresh] = registry.byType.try_emplace(&type, nullptr);
    if (fresh) {
        const auto index = static_cast<std::uint32_t>(registry.classes.size());
        NumberedClass& numbered = registry.classes.emplace_back();
        numbered.entry.type = &type;
        numbered.entry.index = index;
        AddLineage(type, numbered.lineage);
        it->second = &numbered.entry;
        // The class is stored before the count that covers it. Now loads the count first, with
        // acquire, so it finds finished entries below that count without taking the registry's
        // lock.
        if (index < Registry::kIndexed) registry.byIndex[index].store(&numbered, std::memory_order_release);
        registry.count.store(index + 1, std::memory_order_release);
    }
    return *it->second;
}

class_index::Mask class_index::Wanted::Now(const std::type_info& asked) {
    std::unique_lock<std::mutex> guard(m_Lock, std::try_to_lock);
    // When another thread is scanning, the caller doesn't wait but takes the mask of all classes,
    // which rules nothing out.
    if (!guard) return Mask::All();
    Registry& registry = TheRegistry();
    const std::size_t hash = asked.hash_code();
    // m_Scanned is kept between calls, so only new classes are looked at: with 12 scanned and 15
    // numbered, this call checks 12, 13 and 14.
    for (const std::uint32_t count = registry.count.load(std::memory_order_acquire); m_Scanned < count; ++m_Scanned) {
        const NumberedClass* numbered = m_Scanned < Registry::kIndexed ? registry.byIndex[m_Scanned].load(std::memory_order_acquire) : nullptr;
        bool may = !numbered;
        // Different types can share a hash, so equal hashes are confirmed by comparing the types
        // themselves.
        if (numbered)
            for (const auto& [known, type] : numbered->lineage)
                if (known == hash && *type == asked) {
                    may = true;
                    break;
                }
        if (may) m_Classes.Set(m_Scanned);
    }
    return m_Classes;
}

// The list the object is put into owns it; the returned pointer doesn't. A child takes its scene
// and active state from the parent, while an object without a parent becomes a root of the active
// scene.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>();
    object->m_Name = std::move(name);
    object->MarkChanged();
    if (parent) {
        object->m_Parent = parent;
        object->m_Scene = parent->m_Scene;
        object->m_ActiveInHierarchy = parent->m_ActiveInHierarchy;
        parent->m_Children.push_back(object);
    } else {
        Scene& scene = Engine::Get().ActiveScene();
        object->m_Scene = &scene;
        scene.m_Roots.push_back(object);
    }
    return object.get();
}

bool GameObject::IsGone(const Component* c) { return c->IsDestroyed(); }

void GameObject::RefreshActiveInHierarchy() {
    // The parent's flag is read, not recomputed, so it must already be right; that is why an
    // object is updated before its children.
    m_ActiveInHierarchy = m_ActiveSelf && !m_Destroyed && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    for (auto& child : m_Children) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    bool before = ActiveInHierarchy();
    m_ActiveSelf = active;
    RefreshActiveInHierarchy();
    bool after = ActiveInHierarchy();
    // Under an inactive parent only m_ActiveSelf changes and no hook runs; the new value takes
    // effect once the parent becomes active.
    if (before != after) PropagateActivation(after);
}

void GameObject::PropagateActivation(bool active) {
    // Iterate by index: a hook may add components or children.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (c->IsDestroyed()) continue;
        if (active) {
            Engine::CallAwake(c);
            // The awake hook may have switched this object off again, so the state is read anew
            // before enabling.
            if (c->m_Enabled && ActiveInHierarchy()) Engine::CallEnable(c);
        } else {
            Engine::CallDisable(c);
            Engine::Get().StopRoutines(c);
        }
    }
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
        GameObject* child = m_Children[i].get();
        // A child switched off by itself was inactive before and stays so, hence its whole subtree
        // is skipped.
        if (child->m_ActiveSelf && !child->m_Destroyed) child->PropagateActivation(active);
    }
}

// Takes ownership of the component. The owner pointer, the class mask and the registration with
// Engine are set before the first hook, so a hook already finds the component in place. On an
// inactive object no hook runs here; PropagateActivation calls them later.
void GameObject::Attach(std::shared_ptr<Component> component) {
    Component* c = component.get();
    c->m_GameObject = this;
    m_Components.push_back(std::move(component));
    const class_index::Entry& entry = class_index::Of(*c);
    // An ancestor that has the bit passed it on to its own ancestors earlier, so the walk can stop
    // there.
    for (GameObject* o = this; o && !o->m_Classes.Has(entry.index); o = o->m_Parent) o->m_Classes.Set(entry.index);
    MarkChanged();
    Engine::Get().RegisterComponent(c);
    if (ActiveInHierarchy()) {
        Engine::CallAwake(c);
        if (c->m_Enabled && !c->IsDestroyed() && ActiveInHierarchy()) Engine::CallEnable(c);
    }
}

// Takes the object out of its owning list and hands that ownership to the caller; dropping the
// result may delete the object. m_Parent and m_Scene stay as they were. Null means that the object
// wasn't in the list.
std::shared_ptr<GameObject> GameObject::DetachSelf() {
    auto& siblings = m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    if (it == siblings.end()) return nullptr;
    auto self = *it;
    siblings.erase(it);
    return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    m_Scene = scene;
    for (auto& child : m_Children) child->SetSceneRecursive(scene);
}

// Moves the object with its subtree. The local position, scale and rotation are kept, so the world
// position generally changes with the new parent. Its own parent, itself or one of its descendants
// as the target changes nothing.
void GameObject::SetParent(GameObject* parent) {
    if (parent == m_Parent || parent == this) return;
    for (GameObject* g = parent; g; g = g->m_Parent)
        if (g == this) return;  // would make a cycle
    bool before = ActiveInHierarchy();
    // This must come before m_Parent changes, since DetachSelf finds the owning list through it;
    // self keeps the object alive between the two lists.
    auto self = DetachSelf();
    if (!self) return;
    m_Parent = parent;
    MarkChanged();
    RefreshActiveInHierarchy();
    // The new ancestors take over the classes of the subtree. The former ones keep their bits, so
    // a mask may name a class that has left but doesn't lack one that is present.
    for (GameObject* o = parent; o && !o->m_Classes.Holds(m_Classes); o = o->m_Parent) o->m_Classes |= m_Classes;
    if (parent) {
        parent->m_Children.push_back(self);
        SetSceneRecursive(parent->m_Scene);
    } else {
        // Without a parent the object joins the active scene, even if it came from another one.
        Scene& scene = Engine::Get().ActiveScene();
        scene.m_Roots.push_back(self);
        SetSceneRecursive(&scene);
    }
    bool after = ActiveInHierarchy();
    if (before != after) PropagateActivation(after);
}

// Follows child names separated by slashes: "a/b" is the child b of the child a. An empty path
// gives the object itself, and inactive children are found too. Only the first live child of a
// name is followed, so a b under a second a isn't found.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : current->m_Children)
            if (child->m_Name == name && !child->m_Destroyed) {
                next = child.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

int GameObject::GetSiblingIndex() const {
    auto& siblings = m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
    auto self = DetachSelf();
    if (!self) return;
    // The size no longer counts the object itself: of three siblings two remain, so an index of 5
    // becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, self);
}

// Carries the local position up through the parents, each applying scale, then rotation in
// degrees, then its own offset. With a parent at (10, 0), scale 2 and turned by 90, a local (1, 0)
// becomes (2, 0), then (0, 2), then (10, 2).
Vector3 GameObject::GetPosition() const {
    Vector3 p = localPosition;
    for (const GameObject* g = m_Parent; g; g = g->m_Parent) {
        Vector3 s{p.x * g->localScale.x, p.y * g->localScale.y, p.z * g->localScale.z};
        // Most objects are not turned: their parents' sines and cosines are 0 and 1.
        if (g->localRotation == 0) {
            p = s + g->localPosition;
            continue;
        }
        float rad = g->localRotation * 3.14159265358979f / 180.f;
        float cs = std::cos(rad), sn = std::sin(rad);
        p = Vector3{s.x * cs - s.y * sn, s.x * sn + s.y * cs, s.z} + g->localPosition;
    }
    return p;
}

void GameObject::SetPosition(Vector3 world) {
    if (!m_Parent) {
        localPosition = world;
        return;
    }
    Vector3 origin = m_Parent->GetPosition();
    // Undo the parents' rotation and scale, outermost last.
    float rotation = 0;
    Vector3 scale = Vector3::One();
    for (const GameObject* g = m_Parent; g; g = g->m_Parent) {
        rotation += g->localRotation;
        scale = {scale.x * g->localScale.x, scale.y * g->localScale.y, scale.z * g->localScale.z};
    }
    // The steps of GetPosition are taken back in reverse: offset, rotation, scale. With an
    // unturned parent at x = 10 and scale 2, a world x of 14 leaves 4 and gives a local x of 2.
    Vector3 d = world - origin;
    Vector3 r = d;
    if (rotation != 0) {
        float rad = -rotation * 3.14159265358979f / 180.f;
        float cs = std::cos(rad), sn = std::sin(rad);
        r = {d.x * cs - d.y * sn, d.x * sn + d.y * cs, d.z};
    }
    // A scale of 0 can't be undone; dividing by 1 instead keeps the result free of infinities.
    auto safe = [](float v) { return v == 0 ? 1.f : v; };
    localPosition = {r.x / safe(scale.x), r.y / safe(scale.y), r.z / safe(scale.z)};
}

void GameObject::DontDestroyOnLoad() {
    if (m_Parent) return;  // only root objects can be kept
    Scene& kept = Engine::Get().KeptScene();
    if (m_Scene == &kept) return;
    auto self = DetachSelf();
    if (!self) return;
    // Only the owning list and the scene pointers change; the active state stays the same, so no
    // hooks run.
    kept.m_Roots.push_back(self);
    SetSceneRecursive(&kept);
}

// Only queues the object; its hooks don't run here. The flag keeps a second call from queuing it
// again, and the queue's shared pointer keeps it alive until then.
void GameObject::MarkForDestroy() {
    if (m_PendingDestroy || m_Destroyed) return;
    m_PendingDestroy = true;
    Engine::Get().QueueDestroy(shared_from_this());
}

// Destroys the subtree from the bottom up: children are finished before the components of their
// parent get their hooks. A second call does nothing.
void GameObject::DestroyNow() {
    if (m_Destroyed) return;
    bool wasActive = ActiveInHierarchy();
    // Each child takes itself out of m_Children, so walk a copy.
    auto children = m_Children;
    for (auto& child : children) child->DestroyNow();
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (c->IsDestroyed()) continue;
        // Components of an inactive object skip the disable hook and get only the destroy hook.
        if (wasActive) Engine::CallDisable(c);
        Engine::CallDestroy(c);
    }
    m_Destroyed = true;
    MarkChanged();
    RefreshActiveInHierarchy();
    // Ownership passes to Engine until the end of the frame, so plain pointers still held by
    // running code don't dangle at once.
    if (auto self = DetachSelf()) Engine::Get().KeepUntilEndOfFrame(std::move(self));
}

}  // namespace engine

namespace engine {

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    return Instantiate(original, parent, map);
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent, CloneMap& map) {
    // The copy is built inactive so no component wakes before every reference is remapped.
    std::vector<Component*> copies;
    GameObject* root = CloneTree(original, parent, map, copies);
    // This waits until the whole tree is copied, because a component may refer to an object or
    // component that is cloned after it.
    for (Component* c : copies) c->OnCloned(map);
    // A copy of an inactive original stays inactive, and its hooks wait for a later SetActive.
    if (original.m_ActiveSelf) {
        root->m_ActiveSelf = true;
        root->RefreshActiveInHierarchy();
        if (root->ActiveInHierarchy()) root->PropagateActivation(true);
    }
    return root;
}

GameObject* GameObject::CloneTree(const GameObject& original, GameObject* parent, CloneMap& map, std::vector<Component*>& copies) {
    GameObject* copy = Create(original.m_Name, parent);
    // Create may have taken over an active parent's state; clearing it before Attach holds back
    // the hooks.
    copy->m_ActiveSelf = false;
    copy->RefreshActiveInHierarchy();
    copy->localPosition = original.localPosition;
    copy->localScale = original.localScale;
    copy->localRotation = original.localRotation;
    // Original and copy are paired for objects here and for components below, which lets OnCloned
    // look up the counterpart of a reference.
    map.Add(&original, copy);
    for (auto& component : original.m_Components) {
        if (component->IsDestroyed()) continue;
        auto clone = component->Clone();
        if (!clone) {
            Debug::LogError("Instantiate >>> " + ShortTypeNameOf(*component) + " on '" + original.m_Name + "' cannot be cloned");
            // The rest of the object is still copied, without this component and without an entry
            // for it in the map.
            continue;
        }
        map.Add(component.get(), clone.get());
        copies.push_back(clone.get());
        copy->Attach(std::move(clone));  // inactive: no hooks yet
    }
    for (auto& child : original.m_Children) {
        if (child->m_Destroyed) continue;
        GameObject* childCopy = CloneTree(*child, copy, map, copies);
        // The child's own flag can be restored already: the root of the copy is still inactive, so
        // the child remains inactive in the hierarchy until Instantiate switches the root on.
        childCopy->m_ActiveSelf = child->m_ActiveSelf;
        childCopy->RefreshActiveInHierarchy();
    }
    return copy;
}

}  // namespace engine
