#pragma once
// Listens, while a run is in progress, to the play that earns a pass its points.
#include <string>

class IBattlePassCounter;

class IBattlePassObserver {
public:
    virtual ~IBattlePassObserver() = default;
    virtual std::string ID() const = 0;
    // Listens once however often it is started.
    virtual void StartBattlePass() = 0;
    virtual void SetSetting(IBattlePassCounter* counter) = 0;
    virtual void OffBattlePass() = 0;
};
