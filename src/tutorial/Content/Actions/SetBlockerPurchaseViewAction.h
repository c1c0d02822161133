#pragma once
// Shows the panel that covers a locked screen and offers to unlock it.
#include "platform/engine/GameObject.h"
#include "tutorial/Content/Actions/ActionBase.h"

namespace Content::Actions {

class SetBlockerPurchaseViewAction final : public ActionBase {
public:
    void Execute() override {
        if (m_BlockerPanel) m_BlockerPanel->SetActive(true);
    }

    engine::Ref<engine::GameObject> m_BlockerPanel;
};

}  // namespace Content::Actions
