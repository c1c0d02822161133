#pragma once
// The coins that burst out and fly into a currency counter when offline income is paid: each
// flight makes one coin under the canvas, scatters it around the canvas's middle, holds it a
// moment and sends it to the target; the coin is destroyed when it lands. Nothing here moves
// money: the amount is credited before the first coin leaves.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Geometry.h"

namespace Tweeners {

class FlyObjectTween {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> _parent;  // the canvas the coins fly over
    engine::Ref<engine::GameObject> _prefab;  // a coin: an object with an image
    float _scale = 1;
    float _scatterRadius = 1;
    float _scatterMinTime = 0.2f;
    float _scatterMaxTime = 0.4f;
    float _targetMinReachTime = 0.6f;
    float _targetMaxReachTime = 0.9f;

    void SetCurrencySprite(const std::string& sprite) { _currencySprite = sprite; }
    const std::string& CurrencySprite() const { return _currencySprite; }
    // One coin's flight to `target` (a point in world units); the caller composes and plays
    // it. Null without a canvas or a coin template.
    std::shared_ptr<tween::Sequence> FlyTowards(ui::Vector2 target) const;

private:
    std::string _currencySprite;
};

}  // namespace Tweeners
