#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}
    const std::string& GetName() const { return m_Name; }
    std::size_t GetRootCount() const { return m_Roots.size(); }
    GameObject* GetRoot(std::size_t i) const { return m_Roots.at(i).get(); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    std::string m_Name;
    std::vector<std::shared_ptr<GameObject>> m_Roots;
};

// A scene load in progress. The scene activates once loaded and allowed to.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    Event<> completed;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Loads asynchronously: progress reaches 0.9 on the next frame, then the scene waits
    // for activation permission; on activation the previous scene's objects are destroyed
    // (those kept across loads stay) and the builder fills the new scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Loads at the end of this frame.
    static std::shared_ptr<AsyncOperation> LoadScene(const std::string& name);

    static Scene& GetActiveScene();
    // The active scene, then the scene of objects kept across loads.
    static std::vector<Scene*> GetLoadedScenes();
    static Event<Scene&>& OnSceneLoaded();
};

}  // namespace engine
