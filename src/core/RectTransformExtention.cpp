/*
 * Each setter reads the current pair, puts in one new coordinate and writes the whole pair back,
 * so the other coordinate keeps its value.
 */
#include "core/RectTransformExtention.h"

void RectTransformExtention::SetSizeX(ui::RectTransform& rt, float value) { rt.SetSizeDelta({value, rt.GetSizeDelta().y}); }
void RectTransformExtention::SetSizeY(ui::RectTransform& rt, float value) { rt.SetSizeDelta({rt.GetSizeDelta().x, value}); }
void RectTransformExtention::SetAnchoerdPosX(ui::RectTransform& rt, float value) { rt.SetAnchoredPosition({value, rt.GetAnchoredPosition().y}); }
void RectTransformExtention::SetAnchoerdPosY(ui::RectTransform& rt, float value) { rt.SetAnchoredPosition({rt.GetAnchoredPosition().x, value}); }
