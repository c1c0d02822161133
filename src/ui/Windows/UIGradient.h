#pragma once
// A two-colour gradient laid over a UI image (first colour at the top, second at the bottom).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class UIGradient : public engine::Component {
public:
    ENGINE_CLONEABLE(UIGradient)

    engine::Color m_Color1{1, 1, 1, 1};
    engine::Color m_Color2{0, 0, 0, 1};
};
