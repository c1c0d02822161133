#pragma once
// Step listeners over the meta layers: a booster kind that the configuration lacks, research
// opened or research points to spend, the expeditions on offer, and a window found by its
// class name.
#include <string>

#include "progression/Boosters/BoosterValue.h"
#include "production/LocationKeys.h"
#include "tutorial/Listeners/TutorialListener.h"

class Window;

namespace Common::Tutorial {

// Done at the step's start when no booster of the configuration has the kind: the step is
// skipped where that kind is not on sale.
class CheckTypeBoosterListener final : public TutorialListener {
public:
    void Init() override;

    BoosterValue m_BoosterType{};
};

// Done once at least one research is open, at the start or as soon as points change.
class CheckOpenResearchListener final : public TutorialListener {
public:
    void Init() override;

private:
    bool Check();
};

// Done at the step's start when an island has at least so many research points to spend.
class CheckResearchListener final : public TutorialListener {
public:
    void Init() override;

    Island m_Island = Island::Island1;
    int m_MinCount = 0;
};

// Done at the step's start when every expedition on offer has a rarity.
class TutorialModeExpeditionWindowsChecker final : public TutorialListener {
public:
    void Init() override;
};

// Done when the player is on a continent: at the step's start, or (when asked) as soon as a
// location change takes them there.
class ContinentLocationChecker final : public TutorialListener {
public:
    void Init() override;

    bool m_IsCheckChangeLocation = false;

private:
    void Check();
};

// As the window listener, with the window found by its class name among the windows the
// window manager holds ("ShopWindow", or with its namespaces "Windows::Map::MapWindow").
class OpenCloseSpawnWindowListener final : public TutorialListener {
public:
    void Init() override;
    // The window of that class name, or null.
    static Window* FindWindow(const std::string& className);

    std::string m_NameTypeWindow;
    bool m_ForOpen = true;
    bool m_CheckOnStart = false;

private:
    Window* m_TargetTypeWindow = nullptr;
};

}  // namespace Common::Tutorial
