#pragma once
// One flying ore piece of a fountain, cloned from the fountain's item template.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IPoolReturner.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"
#include "platform/ui/Renderer.h"
#include "production/Views/FountainFlights.h"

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
    // Flies the path (the first point is where it starts) with the group of flights its stream
    // launches in this step (a new one when `flights` cannot take it); `onEnd` runs when it
    // lands, not when the flight is stopped.
    void Fly(const FlightPath& path, float duration, tween::Ease ease, std::shared_ptr<FountainFlights>& flights,
             std::function<void()> onEnd);
    // The same for a piece taken from its pool hidden, with the fountain's icon: the looks
    // that showing it and giving it the icon would draw are drawn now, in launch order, and
    // the piece shows itself on its flight's first step. A long frame launches many pieces
    // whose stream stops before they ever move; those go back to the pool never shown.
    void FlyHidden(const std::string& icon, const FlightPath& path, float duration, tween::Ease ease,
                   std::shared_ptr<FountainFlights>& flights, std::function<void()> onEnd);
    bool IsFlying() const { return m_Flights && m_Flights->IsActive() && m_Flights->Holds(m_Slot); }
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

    friend class FountainFlights;
    // Called by the flight's group: its first step shows the piece and lays the path from where
    // it is then; each step puts it at the eased share of the path.
    void StepFlight(float eased);
    // The flight reached its end.
    void Land();

    std::shared_ptr<FountainFlights> m_Flights;
    std::size_t m_Slot = 0;
    // The path after the start point, kept until the first step lays it out; the laid-out path
    // keeps its storage from flight to flight.
    FlightPath m_Waypoints;
    tween::PathType m_PathType = tween::PathType::Linear;
    bool m_FlightStarted = false;
    tween::TweenPath m_Path;
    // Launched hidden and not shown yet; its enabling's look was drawn at the launch.
    bool m_Hidden = false;
    bool m_EnablingDrawn = false;
    // What the running flight calls when it lands.
    std::function<void()> m_OnEnd;
    std::string m_Icon;
    std::string selected_sprite;
    float selected_scale = 1;
};
