/*
 * Builds the bar from code: a canvas object under the worker, with the track and then the fill as
 * its children, wired into the returned slider. The slider belongs to the new object, not to the
 * caller.
 */
#include "production/Widgets/WorkerProgressPrefab.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "production/Views/SceneLook.h"

namespace WorkerProgressPrefab {

ProgressSlider* Build(engine::GameObject* worker, ui::Vector2 at, float width) {
    using namespace SceneLook;
    constexpr float kHeight = 0.13f;
    engine::GameObject* root = engine::GameObject::Create("progress_slider", worker);
    root->localPosition = {at.x, at.y, 0};
    MakeWorldCanvas(root, {width, kHeight}, kLabels);
    // The child rectangles are measured in canvas units: a width of 0.8 gives a track of 80 by 13
    // and a fill of 76 by 9.
    const ui::Vector2 size{width * kCanvasUnitsPerWorldUnit, kHeight * kCanvasUnitsPerWorldUnit};
    auto* slider = root->AddComponent<ProgressSlider>();
    slider->m_CanvasGroup = root->AddComponent<ui::CanvasGroup>();
    auto* track = Rect(root, "track", {0, 0}, size)->AddComponent<ui::Image>();
    track->sprite = kTrack;
    track->raycastTarget = false;
    // The fill sits inside the track's rim.
    auto* fill = Rect(root, "fill", {0, 0}, {size.x - 4, size.y - 4})->AddComponent<ui::Image>();
    fill->sprite = kFill;
    fill->raycastTarget = false;
    // The filled type is what makes the fill amount crop the image, here along its width.
    fill->type = ui::ImageType::Filled;
    fill->fillMethod = ui::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    slider->m_Fill = fill;
    root->SetActive(false);
    return slider;
}

}  // namespace WorkerProgressPrefab
