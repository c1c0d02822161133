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
};

HOLLIN_CLASS(TicketInfoWindow, .MonoController());
