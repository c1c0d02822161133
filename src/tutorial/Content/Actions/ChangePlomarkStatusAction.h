#pragma once
// Shows or hides one scene object (a lock over a button, the button itself).
#include "platform/engine/GameObject.h"
#include "tutorial/Content/Actions/ActionBase.h"

namespace Content::Actions {

class ChangePlomarkStatusAction final : public ActionBase {
public:
    void Execute() override {
        if (m_Target) m_Target->SetActive(m_Status);
    }

    engine::Ref<engine::GameObject> m_Target;
    bool m_Status = false;
};

}  // namespace Content::Actions
