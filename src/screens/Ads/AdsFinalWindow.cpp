#include "screens/Ads/AdsFinalWindow.h"

#include <fmt/format.h>

#include "core/TextLocalizer.h"

void AdsFinalWindow::AtInit() {
    if (ui::Button* close = m_CloseButton.Get()) {
        engine::Ref<AdsFinalWindow> self(this);
        close->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
}

AdsFinalWindow& AdsFinalWindow::SetLocation(const std::string& location_name) {
    if (ui::Text* label = m_Label.Get()) label->SetText(fmt::format(m_TemplateText, TextLocalizer::Localize(m_BottomText), location_name));
    return *this;
}
