#pragma once
// The closing note of an event: how many tasks were done and the event coins left. Closing it
// hides it and tells whoever listens.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

class CloseEventWindow final : public Window {
public:
    engine::Event<> OnCloseEventWindow;

    // ---- set in the scene ----
    engine::Ref<ui::Button> closeButton;
    engine::Ref<ui::Text> amountCurrency;
    engine::Ref<ui::Text> amountCompliteQuests;

    // The done tasks' count, and the event island's coins as they are now.
    CloseEventWindow* SetWindow(int amountTask);

protected:
    void AtInit() override;
    void AtClose() override;
    void OnDestroy() override { m_Close.Reset(); }

private:
    engine::Subscription m_Close;
};

HOLLIN_CLASS(CloseEventWindow, .MonoController());
