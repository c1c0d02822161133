/*
 * Fills the info window from a pass's skin: the frame and header first, then the title images,
 * icons, panel colour and texts. SetSkinConfig hands each value to a widget through the PassPaint
 * helpers, while InitWindow only wires the close button.
 */
#include "screens/BattlePass/BattlePassInfoWindow.h"

#include "screens/BattlePass/PassPaint.h"
#include "screens/Common/WindowClose.h"

using namespace PassPaint;

void BattlePassInfoWindow::InitWindow() { WindowClose::OnlyOnTap(m_CloseButton, this); }

void BattlePassInfoWindow::SetSkinConfig(const IBattlePassSkin& skin) {
    PaintFrame(skin, skin.BattlePassWindowHeaderText());
    // The title images all share the one subtitle sprite, unlike the icons, which have a sprite
    // each.
    for (auto& image : m_TitleImages) Sprite(image, skin.Subtitle());
    Sprite(m_Icons[0], skin.InfoAtr1());
    Sprite(m_Icons[1], skin.InfoAtr2());
    Sprite(m_Icons[2], skin.InfoAtr3());
    Color(m_MiddlePanel, skin.InfoPanelColor());
    for (auto& text : m_Descriptions) TextColor(text, skin.InfoDescriptionsColor());
    Text(m_TitleTexts[0], skin.BattlePassInfoWindowHead1Text());
    Text(m_TitleTexts[1], skin.BattlePassInfoWindowHead2Text());
    Text(m_TitleTexts[2], skin.BattlePassInfoWindowHead3Text());
    const auto& f = m_TextFormatter;
    // The skin supplies a body text and its two highlighted words, but their colour comes from the
    // window.
    Text(m_Descriptions[0], f.HighlightText(skin.BattlePassInfoWindowBody1Text(), skin.BattlePassInfoWindowBody11Text(), skin.BattlePassInfoWindowBody12Text(),
                                            m_ColorSelectedText));
    Text(m_Descriptions[1], f.HighlightText(skin.BattlePassInfoWindowBody2Text(), skin.BattlePassInfoWindowBody21Text(), skin.BattlePassInfoWindowBody22Text(),
                                            m_ColorSelectedText));
    Text(m_Descriptions[2], f.HighlightText(skin.BattlePassInfoWindowBody3Text(), skin.BattlePassInfoWindowBody31Text(), skin.BattlePassInfoWindowBody32Text(),
                                            m_ColorSelectedText));
}
