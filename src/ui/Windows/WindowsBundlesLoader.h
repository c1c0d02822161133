#pragma once
// Loads the window bundle once for everyone who waits for it. A request that fails is made
// again on the next Load or Subscribe, so one bad download does not cost the windows of the
// bundle for the rest of the session.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "data/IDataLoadRequester.h"
#include "ui/Windows/IWindowsBundlesLoader.h"

class WindowsBundlesLoader final : public IWindowsBundlesLoader, public Hollin::Injectable {
public:
    static constexpr const char* m_WindowsPath = "windows/windows";

    WindowsBundlesLoader();
    WindowsBundlesLoader(const WindowsBundlesLoader&) = delete;
    WindowsBundlesLoader& operator=(const WindowsBundlesLoader&) = delete;

    void Load() override;
    void Subscribe(const void* subscriber, std::function<void()> callback) override;
    void Unsubscribe(const void* subscriber) override;
    std::shared_ptr<Utility::IDataLoader> GetLoader() override { return m_DataLoader; }

    bool IsBundlesLoaded() const { return m_IsBundlesLoaded; }
    bool IsLoading() const { return m_IsLoading; }

private:
    void OnLoaded(std::shared_ptr<Utility::IDataLoader> dataLoader);
    void OnFailed();

    std::vector<std::pair<const void*, std::function<void()>>> m_Subscribers;
    bool m_IsBundlesLoaded = false;
    // Without a requester in the scene nothing is asked, and the windows wait.
    Hollin::InjectOptional<IDataLoadRequester> m_DataLoadRequester{this};
    std::shared_ptr<Utility::IDataLoader> m_DataLoader;
    bool m_IsLoading = false;
    // Answers that arrive after this loader is gone are dropped.
    std::shared_ptr<WindowsBundlesLoader*> m_Self;
};

HOLLIN_CLASS(WindowsBundlesLoader, .Controller().Implements<IWindowsBundlesLoader>());
