/*
 * Wires the close button once at init and composes the confirmation line, which ShowForLocation
 * sets before it shows the window.
 */
#include "screens/Ads/AdsFinalWindow.h"

#include <fmt/format.h>

#include "core/TextLocalizer.h"
#include "screens/Common/WindowClose.h"

void AdsFinalWindow::AtInit() {
    WindowClose::OnTap(m_CloseButton, this);
}

AdsFinalWindow& AdsFinalWindow::SetLocation(const std::string& location_name) {
    if (ui::Text* label = m_Label.Get()) label->SetText(fmt::format(m_TemplateText, TextLocalizer::Localize(m_BottomText), location_name));
    return *this;
}
