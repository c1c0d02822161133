#pragma once
// Done when the current location is (or is not) a given one; it can also wait for a switch.
#include "tutorial/Listeners/TutorialListener.h"
#include "production/LocationKeys.h"

namespace Common::Tutorial {

class LocationChecker final : public TutorialListener {
public:
    void Init() override;

    LocationKey m_TargetLocation;
    bool m_IsEqual = true;
    bool m_IsCheckChangeLocation = false;

private:
    void Check(const LocationKey& key);
};

}  // namespace Common::Tutorial
