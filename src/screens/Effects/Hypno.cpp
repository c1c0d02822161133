/*
 * Fits a texture window to a mask once, in the first LateUpdate after Start, then slides it along
 * x each frame. Update waits for that fit because FixSize reloads the window from the image.
 */
#include "screens/Effects/Hypno.h"

#include "platform/engine/Time.h"

void Hypno::FixSize() {
    ui::RawImage* image = img.Get();
    if (!image) return;
    rect = image->uvRect;
    rect.width = freq_mul;
    const ui::RectTransform* shape = mask.Get();
    const float width = shape ? shape->GetRect().width : 0;
    // A mask without a width keeps the window square.
    rect.height = width > 0 ? freq_mul * shape->GetRect().height / width : freq_mul;
    image->uvRect = rect;
}

void Hypno::LateUpdate() {
    if (!m_FixAtFrameEnd) return;
    m_FixAtFrameEnd = false;
    FixSize();
    inited = true;
}

void Hypno::Update() {
    if (!inited) return;
    rect.x += rotation_speed * static_cast<float>(engine::Time::DeltaTime());
    if (rect.x >= kWrapAt) rect.x = 0;
    if (ui::RawImage* image = img.Get()) image->uvRect = rect;
}
