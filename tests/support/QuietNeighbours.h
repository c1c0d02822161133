#pragma once
// Neighbours that stay out of a test's way: a mine that has never prestiged, a location without
// a bought shaft, no config tables, bundles that never arrive. Each is given as a bean where the
// class under test asks for one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/IDataLoadRequester.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "ui/Windows/IWindowsBundlesLoader.h"

namespace testing_support {

// No prestige anywhere: every bonus is one and every mine is at level 0.
class NoPrestige final : public IPrestigeController {
public:
    float GetPrestigeBonus(const LocationKey&) const override { return 1; }
    int GetPrestigeLevel() const override { return 0; }
    std::optional<int> FindPrestigeLevel(const LocationKey&) const override { return 0; }
};

// Never has the windows bundle, so nothing waiting on it ever opens its window.
class NoWindowsBundle final : public IWindowsBundlesLoader {
public:
    void Load() override {}
    void Subscribe(const void*, std::function<void()>) override {}
    void Unsubscribe(const void*) override {}
    std::shared_ptr<Utility::IDataLoader> GetLoader() override { return nullptr; }
};

// No shaft bought yet; a test raises `added` itself to play a purchase, or counts the open
// shafts it needs over this.
class NoShafts : public IMinesState {
public:
    int MinesCount() const override { return 0; }
    engine::Event<int>& OnMineAdded() override { return added; }
    MineLine* GetMine(int) override { return nullptr; }
    engine::GameObject* GetLiftAnchor(int) override { return nullptr; }
    engine::GameObject* GetLiftBottomAnchor(int) override { return nullptr; }
    IProductContainer* GetContainer(int) override { return nullptr; }
    int GetCountOpenShaftInMine(const LocationKey&) const override { return 0; }
    void KillAnimations() override {}
    engine::Event<int> added;
};

// No config tables: the class under test goes on with its defaults and what the test sets.
class NoConfigs final : public Common::ConfigsProviding::IConfigsProvider {
public:
    Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> TryGetConfig(const std::type_info&) override { return {}; }
};

// Every bundle request fails at once.
class NoBundles final : public IDataLoadRequester {
public:
    using IDataLoadRequester::RequestDataLoader;
    void RequestDataLoader(const std::string&, RequestCallback, FailCallback fail) override {
        if (fail) fail();
    }
    std::shared_ptr<Utility::IDataLoader> GetLoadedData(const std::string&) override { return nullptr; }
};

}  // namespace testing_support
