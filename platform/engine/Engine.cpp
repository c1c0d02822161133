#include "platform/engine/Engine.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeName.h"

namespace engine {

void Object::Destroy(Object* object) {
    if (object) object->MarkForDestroy();
}

void Object::DestroyImmediate(Object* object) {
    if (object) object->DestroyNow();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : m_Roots)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

Engine::Engine()
    : m_Clock(Clock::Current()), m_Active(std::make_unique<Scene>("Untitled")), m_Kept(std::make_unique<Scene>("DontDestroyOnLoad")) {
    m_LastSeconds = m_Clock->Seconds();
}

void Engine::Reset(std::shared_ptr<Clock> clock) {
    for (auto& entry : m_Routines) entry->stopped = true;
    DestroySceneObjects(*m_Active);
    DestroySceneObjects(*m_Kept);
    Flush();
    m_Routines.clear();
    m_Components.clear();
    m_Updaters.clear();
    m_LateUpdaters.clear();
    m_Unstarted.clear();
    m_MayStart = false;
    m_DestroyedThisFrame = 0;
    m_Graveyard.clear();
    m_PendingLoads.clear();
    m_Active = std::make_unique<Scene>("Untitled");
    m_Kept = std::make_unique<Scene>("DontDestroyOnLoad");
    Clock::Set(std::move(clock));
    m_Clock = Clock::Current();
    m_LastSeconds = m_Clock->Seconds();
    Time::s_DeltaTime = Time::s_UnscaledDeltaTime = Time::s_Time = Time::s_UnscaledTime = 0;
    Time::s_FrameCount = 0;
    Time::s_TimeScale = 1;
    m_OnReset.Invoke();
}

Subscription Engine::AddSystem(FramePhase phase, std::function<void()> system) {
    return m_Systems[static_cast<int>(phase)].Subscribe(std::move(system));
}

void Engine::AddSystemForever(FramePhase phase, std::function<void()> system) {
    m_Systems[static_cast<int>(phase)].SubscribeForever(std::move(system));
}

void Engine::CallAwake(Component* c) {
    if (c->m_Awoken || c->IsDestroyed()) return;
    c->m_Awoken = true;
    c->Awake();
}

void Engine::CallEnable(Component* c) {
    if (c->m_EnableCalled || c->IsDestroyed()) return;
    c->m_EnableCalled = true;
    // Every way to become active and enabled comes through here: the start pass looks at
    // nothing else.
    if (!c->m_Started) {
        Engine& engine = Get();
        engine.m_Unstarted.push_back(c);
        engine.m_MayStart = true;
    }
    c->OnEnable();
}

void Engine::CallDisable(Component* c) {
    if (!c->m_EnableCalled) return;
    c->m_EnableCalled = false;
    c->OnDisable();
}

void Engine::CallDestroy(Component* c) {
    if (c->IsDestroyed()) return;
    c->m_Destroyed = true;
    if (c->m_GameObject) c->m_GameObject->MarkChanged();
    ++Get().m_DestroyedThisFrame;
    Get().StopRoutines(c);
    if (c->m_Awoken) c->OnDestroy();
}

template <typename F>
void Engine::ForEachLive(F&& f) {
    // Components added during the pass wait for the next one; destroyed ones stay in the
    // list (flagged) until the end of the frame, so indices stay valid.
    const std::size_t n = m_Components.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_Components[i];
        if (c->IsActiveAndEnabled()) f(c);
    }
}

void Engine::RunFrame() {
    double now = m_Clock->Seconds();
    // In the background the game stands still: no frame runs and no time passes in it. The
    // time away is what the game settles as offline time when the focus comes back.
    if (!Application::IsFocused() && !Application::RunInBackground()) {
        m_LastSeconds = now;
        return;
    }
    double raw = std::max(0.0, now - m_LastSeconds);
    m_LastSeconds = now;
    double unscaled = std::min(raw, Time::s_MaximumDeltaTime);
    Time::s_UnscaledDeltaTime = unscaled;
    Time::s_DeltaTime = unscaled * Time::s_TimeScale;
    Time::s_Time += Time::s_DeltaTime;
    Time::s_UnscaledTime += unscaled;
    ++Time::s_FrameCount;

    m_Systems[static_cast<int>(FramePhase::PreUpdate)].Invoke();
    StartNewComponents();
    RunPass(m_Updaters, [](Component* c) {
        c->Update();
        return !c->m_NoUpdate;
    });
    m_Systems[static_cast<int>(FramePhase::Update)].Invoke();
    AdvanceRoutines();
    RunPass(m_LateUpdaters, [](Component* c) {
        c->LateUpdate();
        return !c->m_NoLateUpdate;
    });
    m_Systems[static_cast<int>(FramePhase::LateUpdate)].Invoke();
    Flush();
    ProcessLoads();
    m_Systems[static_cast<int>(FramePhase::EndOfFrame)].Invoke();
}

template <typename F>
void Engine::RunPass(std::vector<Component*>& list, F&& call) {
    // As ForEachLive, and the list is compacted on the way: a component whose call says its
    // type has no such hook is dropped. Components added during the pass are kept after it.
    const std::size_t n = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->IsActiveAndEnabled() && !call(c)) continue;
        list[kept++] = c;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(n));
}

void Engine::AddToFramePasses(Component* c) {
    // Components mostly start in the order they came, so this is nearly always an append.
    auto insert = [c](std::vector<Component*>& list) {
        if (list.empty() || list.back()->m_Serial < c->m_Serial) {
            list.push_back(c);
            return;
        }
        auto at = std::upper_bound(list.begin(), list.end(), c->m_Serial, [](std::uint64_t serial, const Component* other) {
            return serial < other->m_Serial;
        });
        list.insert(at, c);
    };
    insert(m_Updaters);
    insert(m_LateUpdaters);
}

void Engine::StartNewComponents() {
    if (!m_MayStart) return;
    m_MayStart = false;
    // The queue holds every component that came or was enabled since the last pass and has
    // not started; one that is not active and enabled now comes back when it is. They start
    // in the order they came, and one enabled by a Start starts in this pass when it comes
    // after the one that enabled it, as a walk over every component in order would have it.
    // Components added during the pass, and those enabled behind it, wait for the next one.
    // The queue is sorted once and read in turn; the few that a Start enables wait in a heap
    // of their own, and each step takes the earliest of the two.
    const std::uint64_t last = m_LastSerial;
    const auto earlier = [](const Component* a, const Component* b) { return a->m_Serial < b->m_Serial; };
    const auto later = [](const Component* a, const Component* b) { return a->m_Serial > b->m_Serial; };
    std::vector<Component*> queue;
    queue.swap(m_Unstarted);
    if (!std::is_sorted(queue.begin(), queue.end(), earlier)) std::sort(queue.begin(), queue.end(), earlier);
    std::size_t next = 0;
    std::vector<Component*> enabledByStarts;  // a heap, earliest on top
    std::vector<Component*> waiting;
    while (next < queue.size() || !enabledByStarts.empty()) {
        Component* c = nullptr;
        if (!enabledByStarts.empty() && (next == queue.size() || enabledByStarts.front()->m_Serial < queue[next]->m_Serial)) {
            std::pop_heap(enabledByStarts.begin(), enabledByStarts.end(), later);
            c = enabledByStarts.back();
            enabledByStarts.pop_back();
        } else {
            c = queue[next++];
        }
        if (c->IsDestroyed() || c->m_Started) continue;
        if (c->m_Serial > last) {
            waiting.push_back(c);
            continue;
        }
        if (!c->IsActiveAndEnabled()) continue;
        c->m_Started = true;
        AddToFramePasses(c);
        c->Start();
        for (Component* enabled : m_Unstarted) {
            if (enabled->m_Serial > c->m_Serial && enabled->m_Serial <= last) {
                enabledByStarts.push_back(enabled);
                std::push_heap(enabledByStarts.begin(), enabledByStarts.end(), later);
            } else {
                waiting.push_back(enabled);
            }
        }
        m_Unstarted.clear();
    }
    m_Unstarted = std::move(waiting);
    m_MayStart = !m_Unstarted.empty();
}

void Engine::RunFrames(int frames, double dt) {
    auto manual = std::dynamic_pointer_cast<ManualClock>(m_Clock);
    for (int i = 0; i < frames; ++i) {
        if (manual) manual->Advance(dt);
        RunFrame();
    }
}

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    auto entry = std::make_unique<RoutineEntry>(RoutineEntry{m_NextRoutine++, owner, Ref<Component>(owner), std::move(routine)});
    RoutineEntry* raw = entry.get();
    m_Routines.push_back(std::move(entry));
    try {
        if (raw->routine.Advance()) raw->stopped = true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("routine of ") + ShortTypeNameOf(*owner) + " failed: " + e.what());
        raw->stopped = true;
    }
    return raw->id;
}

void Engine::StopRoutine(RoutineHandle handle) {
    for (auto& entry : m_Routines)
        if (entry->id == handle) entry->stopped = true;
}

void Engine::StopRoutines(const Component* owner) {
    for (auto& entry : m_Routines)
        if (entry->owner == owner) entry->stopped = true;
}

std::size_t Engine::RoutineCount() const {
    return static_cast<std::size_t>(std::count_if(m_Routines.begin(), m_Routines.end(), [](auto& e) { return !e->stopped; }));
}

void Engine::AdvanceRoutines() {
    const std::size_t n = m_Routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry* entry = m_Routines[i].get();
        if (entry->stopped) continue;
        if (!entry->ownerRef) {
            entry->stopped = true;
            continue;
        }
        try {
            if (entry->routine.Advance()) entry->stopped = true;
        } catch (const std::exception& e) {
            Debug::LogError(std::string("routine of ") + ShortTypeNameOf(*entry->owner) + " failed: " + e.what());
            entry->stopped = true;
        }
    }
    std::erase_if(m_Routines, [](auto& e) { return e->stopped; });
}

void Engine::QueueDestroy(std::shared_ptr<Object> object) { m_DestroyQueue.push_back(std::move(object)); }

void Engine::Flush() {
    while (!m_DestroyQueue.empty()) {
        auto queue = std::move(m_DestroyQueue);
        m_DestroyQueue.clear();
        for (auto& object : queue) object->DestroyNow();
    }
    if (m_DestroyedThisFrame > 0) {
        auto destroyed = [](Component* c) { return c->IsDestroyed(); };
        std::erase_if(m_Components, destroyed);
        std::erase_if(m_Updaters, destroyed);
        std::erase_if(m_LateUpdaters, destroyed);
        std::erase_if(m_Unstarted, destroyed);
        m_DestroyedThisFrame = 0;
    }
    m_Graveyard.clear();
}

void Engine::DestroySceneObjects(Scene& scene) {
    auto roots = scene.m_Roots;
    for (auto& root : roots) root->DestroyNow();
}

void Engine::ProcessLoads() {
    if (m_PendingLoads.empty()) return;
    // One load at a time, in the order asked for. An asynchronous load reports 0.9 at the end
    // of the frame that asked for it and activates, when allowed, at the end of a later one.
    PendingLoad& load = m_PendingLoads.front();
    AsyncOperation& op = *load.op;
    op.progress = 0.9f;
    if (!load.immediate && load.framesWaited++ == 0) return;
    if (!op.allowSceneActivation) return;
    auto keep = load.op;
    m_PendingLoads.erase(m_PendingLoads.begin());
    ActivateScene(*keep);
}

void Engine::ActivateScene(AsyncOperation& op) {
    auto it = m_Builders.find(op.sceneName);
    for (auto& entry : m_Routines)
        if (entry->owner && entry->owner->GetGameObject() && entry->owner->GetGameObject()->GetScene() == m_Active.get()) entry->stopped = true;
    DestroySceneObjects(*m_Active);
    Flush();
    m_Active = std::make_unique<Scene>(op.sceneName);
    if (it != m_Builders.end()) it->second(*m_Active);
    op.progress = 1.0f;
    op.isDone = true;
    m_SceneLoaded.Invoke(*m_Active);
    op.completed.Invoke();
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) { Engine::Get().Builders()[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return Engine::Get().Builders().count(name) != 0; }

static std::shared_ptr<AsyncOperation> Load(const std::string& name, bool immediate) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!SceneManager::IsRegistered(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        op->isDone = true;
        return op;
    }
    Engine::Get().QueueLoad(op, immediate);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) { return Load(name, false); }
std::shared_ptr<AsyncOperation> SceneManager::LoadScene(const std::string& name) { return Load(name, true); }

Scene& SceneManager::GetActiveScene() { return Engine::Get().ActiveScene(); }

std::vector<Scene*> SceneManager::GetLoadedScenes() { return {&Engine::Get().ActiveScene(), &Engine::Get().KeptScene()}; }

Event<Scene&>& SceneManager::OnSceneLoaded() { return Engine::Get().SceneLoaded(); }

void Engine::SendApplicationFocus(bool hasFocus) {
    ForEachLive([hasFocus](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void Engine::SendApplicationPause(bool paused) {
    ForEachLive([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::SendApplicationQuit() {
    ForEachLive([](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace engine
