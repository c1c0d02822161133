#pragma once
// The HUD's mail button, shown while a letter waits; its badge marks the waiting letter.
#include <functional>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace Meta::SupportMail {

class SupportMailButton final : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_Notify;
    engine::Ref<ui::Button> m_ButtonEntity;

    // Makes `onClick` the button's only listener.
    void SetSetting(std::function<void()> onClick);
    bool IsNotifyActive() const { return m_Notify && m_Notify->ActiveSelf(); }
    void SetIsNotifyActive(bool active) {
        if (m_Notify) m_Notify->SetActive(active);
    }
    ui::Button* ButtonEntity() const { return m_ButtonEntity.Get(); }
    void Click() {
        if (m_OnClick) m_OnClick();
    }

private:
    std::function<void()> m_OnClick;
};

}  // namespace Meta::SupportMail
