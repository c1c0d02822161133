#pragma once
// What the booster controller drives of its screens, which the game screens build: the
// boosters window, the row of running-booster icons on the main screen and the popup shown
// after a booster was bought.
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "progression/Boosters/BoosterDescription.h"

class IBoostersWindow {
public:
    virtual ~IBoostersWindow() = default;
    virtual bool IsWindowOpen() const = 0;
    // Open or kept in the window stack.
    virtual bool IsWindowStack() const = 0;
    // Rebuilds every card from the descriptions.
    virtual void SetBoosts(const std::vector<BoosterDescriptionPtr>& descriptions) = 0;
    // A booster was just used from the card at `startPos`: its cards and the animation.
    virtual void ActivateBooster(const BoosterDescriptionPtr& desc, engine::Vector3 startPos) = 0;
    // The combined multiplier badge.
    virtual void ValidateActiveBoost(float effect) = 0;
    // Closes every other window and shows this one.
    virtual void ShowAlone() = 0;
    virtual void CloseWindow() = 0;
    // An owned card was tapped, at that world position.
    virtual engine::Event<BoosterDescriptionPtr, engine::Vector3>& OnBoosterActivated() = 0;
};

class IBoostRoot {
public:
    virtual ~IBoostRoot() = default;
    virtual void Init() = 0;
    // A timed booster started; one icon per multiplier value.
    virtual void SpawnBoost(const BoosterConfigPtr& config) = 0;
    // The booster of that entry ended.
    virtual void ReturnInPoolBoost(const BoosterData& data) = 0;
    virtual engine::Event<>& OnClick() = 0;
};

class IActiveBoostPopup {
public:
    virtual ~IActiveBoostPopup() = default;
    // The popup's continue button: use the booster it showed.
    virtual engine::Event<BoosterDescriptionPtr>& OnGetBooster() = 0;
};
