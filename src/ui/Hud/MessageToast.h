#pragma once
// A toast with a message of the moment: how a store purchase ended, why a locked button does
// not open yet. It plays like the other HUD toasts, on their canvas over the windows.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MessageToast final : public engine::Component {
public:
    // ---- set in the template ----
    engine::Ref<ui::Image> back;
    engine::Ref<engine::GameObject> body;
    engine::Ref<ui::Text> message;
    float show_time = 0.2f;
    float wait_time = 1.8f;

    // Shows `text` on the game UI root's toast; logged when there is none.
    static void ShowText(const std::string& text);
    void Show(const std::string& text);
    bool IsShowing() const;
    std::string Text() const { return message ? message->GetText() : std::string(); }

protected:
    void OnDestroy() override;

private:
    tween::TweenPtr m_Tween;
};
