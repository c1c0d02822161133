#pragma once
// The imbalance hint on the mine: a pointer that stands over the upgrade button of the lift or
// the warehouse while that line lags behind, and does what a tap on that button does.
#include <map>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "production/LocationKeys.h"
#include "tutorial/ClueImbalance/IClueImbalanceView.h"

namespace Tutorial::ClueImbalance {

class ClueImbalanceViewController final : public engine::Component, public IClueImbalanceView {
public:
    void ShowAnimation(IProductionController* controller) override;
    void HideAnimationImbalance(IProductionController* controller) override;
    void ResetPosition() override;
    // Binds the two pointers' taps to the events below.
    void InitMapsRectTransform();
    bool IsShown(ProductionGroup group) const;

    engine::Event<> OnClickLift;
    engine::Event<> OnClickTrade;
    engine::Ref<engine::GameObject> m_RectTransformLift;
    engine::Ref<engine::GameObject> m_RectTransformTrade;

private:
    engine::GameObject* Icon(ProductionGroup group) const;
    void PlaceOnTarget(ProductionGroup group);

    std::map<ProductionGroup, engine::Ref<engine::GameObject>> m_MapTargetRectTransform;
};

HOLLIN_CLASS(ClueImbalanceViewController, .MonoController("", "InitMapsRectTransform")
                                             .Implements<IClueImbalanceView>()
                                             .Method("InitMapsRectTransform", &ClueImbalanceViewController::InitMapsRectTransform));

}  // namespace Tutorial::ClueImbalance
