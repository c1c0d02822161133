#pragma once
// The notice that greets the player the first time they arrive at a newly opened mine: its
// picture, its name and that it is open now.
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/IOpenLocationWindow.h"
#include "production/OpenNewLocationController.h"
#include "ui/Windows/Window.h"

class OpenLocationWindow final : public Window, public IOpenLocationWindow, public Hollin::Injectable {
public:
    static constexpr const char* m_LocationMainKey = "Mine_Name_{0}_{1}";
    static constexpr const char* m_IsOpenString = "Mine_Open";

    // ---- set in the scene ----
    engine::Ref<ui::Button> continueButton;
    engine::Ref<ui::Text> titlePopap;
    // The mine's picture (its map icon).
    engine::Ref<ui::Image> icon;

    OpenLocationWindow& Set(const LocationKey& key) override;
    // A little later: the notice waits until the switch of location is over and the map has
    // finished closing; shown over the map it would wait on a window that never comes back.
    void Show() override;

protected:
    void AtInit() override;

private:
    void ShowWhenFree();

    engine::Subscription m_Continue;
    Hollin::Inject<CoreGameplay::Mine::OpenNewLocationController> m_OpenNewLocationController{this};
};

HOLLIN_CLASS(OpenLocationWindow, .MonoController().Implements<IOpenLocationWindow>());
