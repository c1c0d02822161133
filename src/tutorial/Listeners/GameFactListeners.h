#pragma once
// Step listeners over single facts of the game: a manager's ability used, a scene object shown,
// the location left, a prestige made, the earlier tutorial's progress, and a price the coins
// of an island can pay.
#include <memory>

#include "platform/engine/GameObject.h"
#include "production/LocationKeys.h"
#include "tutorial/Listeners/TutorialListener.h"
#include "core/BigIntegerWrapper.h"

class TutorialData;

namespace Common::Tutorial {

// Done at the next use of a manager's ability on any line.
class ActivateManagerListener final : public TutorialListener {
public:
    void Init() override;
};

// Done at the step's start when a scene object's own active flag is the one asked for.
class CheckActiveObjectListener final : public TutorialListener {
public:
    void Init() override;

    engine::Ref<engine::GameObject> m_CheckPlomark;
    bool m_IsActive = true;
};

// Done at the step's start when the player is somewhere else than the given location.
class CheckLocation final : public TutorialListener {
public:
    void Init() override;
    void End() override {}

    LocationKey m_Target;
};

// Done when some location has (or, the other way round, no location has) a prestige level.
class HasPrestigeChecker final : public TutorialListener {
public:
    void Init() override;

    bool m_CompleteOnDoesnotHas = false;

private:
    bool Check();
};

// Done at the step's start when the earlier linear tutorial was taken past a step.
class CheckStepOldTutorialListener final : public TutorialListener {
public:
    void Init() override;

    int m_StepOldTutorial = 0;

private:
    std::shared_ptr<TutorialData> m_Data;
};

}  // namespace Common::Tutorial

namespace Common::Tutorial::Determiners {

// A price the soft-currency listener compares the wallet against, and whose wallet pays it.
class CurrencyDeterminer : public engine::Component {
public:
    virtual Utility::Datas::BigIntegerWrapper DetermineCurrency() = 0;
    virtual Island GetPriceCurrencyIsland() { return Island::Island1; }
};

// The coin price of opening a location.
class LocationPriceDeterminer final : public CurrencyDeterminer {
public:
    Utility::Datas::BigIntegerWrapper DetermineCurrency() override;

    LocationKey m_TargetLocation;
};

// The price of the cheapest prestige now, paid from its own island's coins; -1 without one.
class PrestigePriceDeterminer final : public CurrencyDeterminer {
public:
    Utility::Datas::BigIntegerWrapper DetermineCurrency() override;
    Island GetPriceCurrencyIsland() override;
};

}  // namespace Common::Tutorial::Determiners

namespace Common::Tutorial {

// Done when an island's coins cover (or, the other way round, fall short of) a price.
class SoftCurrencyListenerWithDeterminer final : public TutorialListener {
public:
    void Init() override;

    Island m_CurrencyIsland = Island::Island1;
    Determiners::CurrencyDeterminer* m_CurrencyDeteminer = nullptr;
    bool m_IsLess = false;
    bool m_UseDeterminerIsland = false;

private:
    bool Check();
};

}  // namespace Common::Tutorial
