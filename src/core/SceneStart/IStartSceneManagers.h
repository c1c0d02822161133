#pragma once

namespace Scenes {

// What a service may ask of its scene's start manager: run the stage before the waiting one
// again (after a failed download, say).
class IStartSceneManagers {
public:
    virtual ~IStartSceneManagers() = default;
    virtual void RestartPreviousStage() = 0;
};

}  // namespace Scenes
