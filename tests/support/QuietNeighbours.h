#pragma once
// Neighbours that stay out of a test's way: a mine that has never prestiged and a windows
// bundle that never arrives. Each is given as a bean where the class under test asks for one.
#include <functional>
#include <memory>
#include <optional>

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

}  // namespace testing_support
