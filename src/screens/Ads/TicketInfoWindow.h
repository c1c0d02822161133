#pragma once
// What advertising tickets are: a plain window with a text and a close button.
#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "ui/Windows/Window.h"

class TicketInfoWindow final : public Window {
public:
    engine::Ref<ui::Button> m_CloseButton;

protected:
    void AtInit() override {
        engine::Ref<TicketInfoWindow> self(this);
        if (ui::Button* close = m_CloseButton.Get())
            close->onClick.AddListener([self] {
                if (self) self->Close();
            });
    }
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }
};

HOLLIN_CLASS(TicketInfoWindow, .MonoController());
