#pragma once
// Done once a location is owned; with `m_CompleteAtNotSuccess`, while it is not (or at the
// next purchase of any location).
#include "tutorial/Listeners/TutorialListener.h"
#include "production/LocationKeys.h"

namespace Common::Tutorial {

class HasMineListener final : public TutorialListener {
public:
    void Init() override;

    LocationKey m_LocationKey;
    bool m_CheckOnStart = true;
    bool m_CompleteAtNotSuccess = false;
};

}  // namespace Common::Tutorial
