/*
 * Shows one booster with its owned count and adds one to the stock on a tap; Show sets the booster
 * that the tap handler from AtInit later reads.
 */
#include "screens/Boosters/GetBoostWindow.h"

#include "progression/Boosters/BoosterController.h"

void GetBoostWindow::AtInit() {
    if (!btn) return;
    engine::Ref<GetBoostWindow> self(this);
    btn->onClick.AddListener([self] {
        if (!self || !self->desc) return;
        if (auto* boosters = BoosterController::Instance()) boosters->AddBoost(self->desc->ID(), 1, true);
        // Written again after the stock has changed, so the label shows the new count.
        self->WriteLabel();
    });
}

void GetBoostWindow::Show(const BoosterDescriptionPtr& description) {
    desc = description;
    if (icon && desc) icon->sprite = desc->config->icon;
    WriteLabel();
    Window::Show();
}

void GetBoostWindow::WriteLabel() {
    if (label && desc) label->SetText(prefix + " " + std::to_string(desc->Count()));
}
