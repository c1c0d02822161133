#pragma once
// What a gate does to the scene while it is closed or once it opens.
#include "platform/engine/Component.h"

namespace Content::Actions {

class ActionBase : public engine::Component {
public:
    virtual void Execute() = 0;
};

}  // namespace Content::Actions
