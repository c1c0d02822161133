#pragma once
// The animated background of a location: starts its animated elements and clouds, and stops the
// clouds when it goes.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "production/Scenery/ICloudsAnimator.h"
#include "production/Scenery/ILocationAnimator.h"

class LocationBack final : public engine::Component {
public:
    // Optional; none: a backdrop without clouds.
    std::shared_ptr<ICloudsAnimator> m_CloudsAnimator;
    // Not read.
    std::vector<int> posibleIDCloud;

    // Collects the animated elements of the direct children (in child order), initialises them,
    // starts the clouds, then plays every element.
    void PlayAnimations();
    const std::vector<ILocationAnimator*>& Animators() const { return m_Animators; }

protected:
    void OnDestroy() override;

private:
    std::vector<ILocationAnimator*> m_Animators;
};
