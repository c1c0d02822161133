#pragma once
// Marks a place in the earlier linear tutorial: its step index there (-1: none).
#include "platform/engine/Component.h"

class TutorialIndexMarker final : public engine::Component {
public:
    int m_TutorialStateIndex = -1;
};
