#pragma once
// Where the imbalance hint is drawn: a pointer over the upgrade button of a lagging line.
class IProductionController;

namespace Tutorial::ClueImbalance {

class IClueImbalanceView {
public:
    virtual ~IClueImbalanceView() = default;
    virtual void ShowAnimation(IProductionController* controller) = 0;
    virtual void HideAnimationImbalance(IProductionController* controller) = 0;
    // Puts the pointers back on their buttons (a new location's lines).
    virtual void ResetPosition() = 0;
};

}  // namespace Tutorial::ClueImbalance
