#include "content/startup/CoreSceneLoadScreenController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Common::AssetBundles {

LoadScreen* LoadScreen::Create(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("LoadScreen", parent);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 1000;  // over everything the scene draws while it starts
    canvas->FitToScreen();
    auto* rt = engine::GameObject::Create("Background", root)->AddComponent<ui::RectTransform>();
    rt->SetSizeDelta({1080, 1920});
    auto* image = rt->GetGameObject()->AddComponent<ui::Image>();
    // The start screen's colour, so the change of scene does not flash.
    image->color = {0.16f, 0.12f, 0.09f, 1};
    return root->AddComponent<LoadScreen>();
}

}  // namespace Common::AssetBundles
