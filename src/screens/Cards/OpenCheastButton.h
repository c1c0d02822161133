#pragma once
// The button that opens the stored chests, with their number.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class OpenCheastButton final : public engine::Component {
public:
    engine::Event<> OnClick;

    // ---- set in the scene ----
    engine::Ref<ui::Text> count_lbl;
    engine::Ref<ui::Button> btn;

    // Binds the button, once.
    void Init();
    void SetCount(int count);

private:
    bool m_Bound = false;
};
