#pragma once
// A developers' window that adds one booster to the stock per tap.
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Boosters/BoosterDescription.h"
#include "ui/Windows/Window.h"

class GetBoostWindow final : public Window {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> label;
    engine::Ref<ui::Button> btn;
    std::string prefix = "Owned:";

    BoosterDescriptionPtr desc;

    void Show(const BoosterDescriptionPtr& description);

protected:
    void AtInit() override;

private:
    void WriteLabel();
};
