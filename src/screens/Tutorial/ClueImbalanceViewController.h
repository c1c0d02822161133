#pragma once
// The imbalance hint on the mine: a pointer that stands over the upgrade button of the lift or
// the warehouse while that line lags behind, and does what a tap on that button does. While
// the button is scrolled up past a height of the screen (three quarters for the lift, 87 %
// for the warehouse), the pointer stays at that height, so the hint remains in view.
#include <map>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "production/LocationKeys.h"
#include "tutorial/ClueImbalance/IClueImbalanceView.h"

class CameraMovement;

namespace Tutorial::ClueImbalance {

class ClueImbalanceViewController final : public engine::Component, public IClueImbalanceView {
public:
    void ShowAnimation(IProductionController* controller) override;
    void HideAnimationImbalance(IProductionController* controller) override;
    void ResetPosition() override;
    // Binds the two pointers' taps to the events below.
    void InitMapsRectTransform();
    bool IsShown(ProductionGroup group) const;
    // Pins the shown pointers below their heights; the scroll offset itself is not needed.
    void UpdatePosition(float offset);

    engine::Event<> OnClickLift;
    engine::Event<> OnClickTrade;
    engine::Ref<engine::GameObject> m_RectTransformLift;
    engine::Ref<engine::GameObject> m_RectTransformTrade;
    // The mine camera's drag, whose moves re-place the pointers while one shows.
    engine::Ref<CameraMovement> m_CameraMovement;
    // Each pointer's pinning height, a share of the screen's height from its bottom.
    std::map<ProductionGroup, float> m_MapDefaultHeight{{ProductionGroup::Lift, 0.75f}, {ProductionGroup::Trade, 0.87f}};

private:
    engine::GameObject* Icon(ProductionGroup group) const;
    void PlaceOnTarget(ProductionGroup group);

    std::map<ProductionGroup, engine::Ref<engine::GameObject>> m_MapTargetRectTransform;
    engine::Subscription m_Scroll;
};

HOLLIN_CLASS(ClueImbalanceViewController, .MonoController("", "InitMapsRectTransform")
                                             .Implements<IClueImbalanceView>()
                                             .Method("InitMapsRectTransform", &ClueImbalanceViewController::InitMapsRectTransform));

}  // namespace Tutorial::ClueImbalance
