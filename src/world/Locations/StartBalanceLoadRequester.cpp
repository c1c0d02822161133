/*
 * Asks for the balance bundle and runs the stored callback once no awaited path is left. A failed
 * request goes to StartSceneRestart instead, and the callback stays unrun.
 */
#include "world/Locations/StartBalanceLoadRequester.h"

#include <vector>

#include "platform/engine/Object.h"
#include "production/LocationsConfigController.h"
#include "world/Locations/StartSceneRestart.h"

void StartBalanceLoadRequester::StartLoad(std::function<void()> completeCallback) {
    m_CompleteCallback = std::move(completeCallback);
    m_ElementsToLoad = {LocationsConfigController::m_BalanceBundle};
    engine::Ref<StartBalanceLoadRequester> self(this);
    // A copy: an answer may come at once and shrink the set.
    const std::vector<std::string> paths(m_ElementsToLoad.begin(), m_ElementsToLoad.end());
    for (const std::string& path : paths)
        m_DataLoadRequester->RequestDataLoader(
            path,
            [self, path](std::shared_ptr<Utility::IDataLoader>) {
                if (self) self.Get()->OnLoaded(path);
            },
            [path] { StartSceneRestart::RestartPreviousStage("the bundle " + path); });
}

void StartBalanceLoadRequester::OnLoaded(const std::string& path) {
    // An answer for a path no longer in the set is dropped, so a repeated one cannot complete the
    // start twice.
    if (!m_ElementsToLoad.erase(path) || !m_ElementsToLoad.empty()) return;
    // Emptied before the call, so the callback may start a new load without losing its new
    // callback.
    if (auto complete = std::exchange(m_CompleteCallback, nullptr)) complete();
}
