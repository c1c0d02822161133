#pragma once
// The frame loop. One frame: time, Start of new components, Update, the Update systems
// (tweens, task continuations), routines, LateUpdate, the LateUpdate systems, destruction
// of what was destroyed during the frame, scene activation, the end-of-frame systems.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace engine {

enum class FramePhase { PreUpdate, Update, LateUpdate, EndOfFrame };

class Engine {
public:
    static Engine& Get();

    // Destroys every object, routine and scene, restarts time on `clock` and raises OnReset
    // so the other platform services drop their state. Tests call it between cases.
    void Reset(std::shared_ptr<Clock> clock);
    void RunFrame();
    // Advances a manual clock by `dt` before each of `frames` frames.
    void RunFrames(int frames, double dt = 1.0 / 60.0);

    // Per-frame hooks of the platform services; they survive Reset.
    [[nodiscard]] Subscription AddSystem(FramePhase phase, std::function<void()> system);
    void AddSystemForever(FramePhase phase, std::function<void()> system);
    Event<>& OnReset() { return m_OnReset; }

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        const class_index::Mask wanted = class_index::WantedOf<T>();
        for (Scene* scene : SceneManager::GetLoadedScenes())
            for (auto& root : scene->m_Roots)
                if (!root->IsDestroyed()) root->CollectInChildren(out, includeInactive, wanted);
        return out;
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        // The first of FindObjectsOfType, without walking the rest of the scenes.
        const class_index::Mask wanted = class_index::WantedOf<T>();
        for (Scene* scene : SceneManager::GetLoadedScenes())
            for (auto& root : scene->m_Roots)
                if (!root->IsDestroyed())
                    if (T* found = root->FirstInChildren<T>(includeInactive, wanted)) return found;
        return nullptr;
    }

    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    std::size_t ComponentCount() const { return m_Components.size(); }
    std::size_t RoutineCount() const;

    // Called by GameObject and Component; not for game code.
    void RegisterComponent(Component* c) {
        c->m_Serial = ++m_LastSerial;
        m_Components.push_back(c);
        m_Unstarted.push_back(c);
        m_MayStart = true;
    }
    void QueueDestroy(std::shared_ptr<Object> object);
    void KeepUntilEndOfFrame(std::shared_ptr<Object> object) { m_Graveyard.push_back(std::move(object)); }
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(const Component* owner);
    static void CallAwake(Component* c);
    static void CallEnable(Component* c);
    static void CallDisable(Component* c);
    static void CallDestroy(Component* c);

    // Scene bookkeeping, used by SceneManager.
    Scene& ActiveScene() { return *m_Active; }
    Scene& KeptScene() { return *m_Kept; }
    struct PendingLoad {
        std::shared_ptr<AsyncOperation> op;
        bool immediate = false;
        int framesWaited = 0;
    };
    void QueueLoad(std::shared_ptr<AsyncOperation> op, bool immediate) { m_PendingLoads.push_back({std::move(op), immediate}); }
    std::map<std::string, SceneManager::Builder>& Builders() { return m_Builders; }
    Event<Scene&>& SceneLoaded() { return m_SceneLoaded; }

private:
    Engine();
    struct RoutineEntry {
        RoutineHandle id;
        Component* owner;
        Ref<Component> ownerRef;
        Routine routine;
        bool stopped = false;
    };
    void AdvanceRoutines();
    void Flush();
    void ProcessLoads();
    void ActivateScene(AsyncOperation& op);
    void DestroySceneObjects(Scene& scene);
    template <typename F>
    void ForEachLive(F&& f);
    template <typename F>
    void RunPass(std::vector<Component*>& list, F&& call);
    void StartNewComponents();
    void AddToFramePasses(Component* c);

    std::shared_ptr<Clock> m_Clock;
    double m_LastSeconds = 0;
    std::vector<Component*> m_Components;
    // The components not started yet that came or were enabled since the last start pass:
    // one not started is active and enabled only after one of those, so the pass looks at
    // these alone. Destroyed ones leave the lists at the end of the frame.
    std::vector<Component*> m_Unstarted;
    // Whether m_Unstarted holds anything for the next start pass.
    bool m_MayStart = false;
    // The started components of the Update and LateUpdate passes, in the order they came;
    // one whose type keeps the empty hook leaves its list after its first call. Many
    // components never start (parts of windows not shown yet) and are never looked at.
    std::vector<Component*> m_Updaters;
    std::vector<Component*> m_LateUpdaters;
    std::uint64_t m_LastSerial = 0;
    std::size_t m_DestroyedThisFrame = 0;
    std::vector<std::unique_ptr<RoutineEntry>> m_Routines;
    RoutineHandle m_NextRoutine = 1;
    std::vector<std::shared_ptr<Object>> m_DestroyQueue;
    std::vector<std::shared_ptr<Object>> m_Graveyard;
    std::unique_ptr<Scene> m_Active;
    std::unique_ptr<Scene> m_Kept;
    std::vector<PendingLoad> m_PendingLoads;
    std::map<std::string, SceneManager::Builder> m_Builders;
    Event<Scene&> m_SceneLoaded;
    Event<> m_Systems[4];
    Event<> m_OnReset;
};

}  // namespace engine
