#pragma once
// One flying ore piece of a fountain, cloned from the fountain's item template.
#include <functional>
#include <string>
#include <vector>

#include "core/IPoolReturner.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Renderer.h"

class RandomSource;

class FountainItem final : public engine::Component, public IPoolReturner {
public:
    ENGINE_CLONEABLE(FountainItem)

    // Set in the template: the renderers that show the ore, the sprites a piece may show when
    // the fountain imposes none, and the range of its size.
    std::vector<engine::Ref<ui::SpriteRenderer>> m_Sprites;
    std::vector<std::string> sprites_pool;
    float min_scale = 1;
    float max_scale = 1;

    // The source every piece's look draws from, apart from the game's own draws.
    static RandomSource& LookRandom();

    // The fountain's icon for every piece (empty: each draws its own), and a new draw.
    void SetIcon(const std::string& icon);
    // Draws the look of the next flight: the imposed icon or one of the pool, and a size.
    void Randomize();
    const std::string& SelectedSprite() const { return selected_sprite; }
    float SelectedScale() const { return selected_scale; }
    // Flies the path (the first point is where it starts) in `duration`; `onEnd` runs when
    // it lands, not when the flight is stopped.
    void Fly(std::vector<engine::Vector3> path, float duration, tween::Ease ease, std::function<void()> onEnd);
    // The same for a piece taken from its pool hidden, with the fountain's icon: the looks
    // that showing it and giving it the icon would draw are drawn now, in launch order, and
    // the piece shows itself on its flight's first step. A long frame launches many pieces
    // whose stream stops before they ever move; those go back to the pool never shown.
    void FlyHidden(const std::string& icon, std::vector<engine::Vector3> path, float duration, tween::Ease ease,
                   std::function<void()> onEnd);
    bool IsFlying() const { return m_Tween && m_Tween->IsActive(); }
    // Launched and not shown yet.
    bool IsHidden() const { return m_Hidden; }
    // Stops the flight and goes back to the pool.
    void Kill();
    // Stops the flight only.
    void StopFlight();
    // Ends the flight at once, as if it had landed.
    void CompleteFlight();

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void OnEnable() override;
    void OnDestroy() override { StopFlight(); }

private:
    // A draw of the look, and putting it on the object and its renderers.
    void DrawLook();
    void ShowLook();
    // A hidden piece shows itself, as taking it from the pool would have.
    void Show();

    tween::TweenPtr m_Tween;
    // Launched hidden and not shown yet; its enabling's look was drawn at the launch.
    bool m_Hidden = false;
    bool m_EnablingDrawn = false;
    // What the running flight calls when it lands.
    std::function<void()> m_OnEnd;
    std::string m_Icon;
    std::string selected_sprite;
    float selected_scale = 1;
};
