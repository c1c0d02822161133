#pragma once
// The HUD's indicator row: which counters it shows, and in which order, depends on where the
// player is. Flying rewards look their target up here.
#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "production/LocationKeys.h"
#include "ui/Hud/BottonBackIndicator.h"
#include "ui/Hud/CurrencyIndicator.h"

class CurrencyIndicators final : public engine::Component {
public:
    using Stack = std::vector<IndicatorType>;

    static const Stack _island1, _island2, _island3, _island4, _island5, _island6;
    static const Stack _continent1, _continent2, _continent3, _event, _weekend, _mapDefault;
    static const std::map<Island, Stack> _map;

    // ---- set in the scene ----
    std::vector<engine::Ref<CurrencyIndicator>> tepls;
    engine::Ref<engine::GameObject> main_part;
    engine::Ref<engine::GameObject> overlay_root;
    engine::Ref<engine::GameObject> normal_root;
    engine::Ref<engine::GameObject> m_Settings;
    engine::Ref<engine::GameObject> m_Spacer;
    engine::Ref<BottonBackIndicator> bottonBackIndicator;  // the booster strip

    void Init();
    void SetStack(const Stack& types);
    void SetDefaultStack() { SetStack(_island1); }
    void SetDefaultStackIsland2() { SetStack(_island2); }
    void SetDefaultStackIsland3() { SetStack(_island3); }
    void SetDefaultStackIsland4() { SetStack(_island4); }
    void SetDefaultStackIsland5() { SetStack(_island5); }
    void SetDefaultStackIsland6() { SetStack(_island6); }
    void SetDefaultStackContinent1() { SetStack(_continent1); }
    void SetDefaultStackContinent2() { SetStack(_continent2); }
    void SetDefaultStackContinent3() { SetStack(_continent3); }
    void SetEventStack() { SetStack(_event); }
    void SetWeekendStack() { SetStack(_weekend); }
    // The row of the island the player is on; an island with no row of its own keeps the one shown.
    void SetIslandStack(Island island);
    void SetMapStack(Island island);
    // Shows only the indicators of islands the player can play.
    void SetMapStack(const Stack& types);
    void SetOverlay(bool overlay);
    void HideAll();

    CurrencyIndicator* GetIndicator(IndicatorType type) const;
    // The first shown currency indicator other than income and hard (logged when none is).
    CurrencyIndicator* GetActiveSoftIndicator() const;
    static void RefreshElement(CurrencyIndicator* indicator);
    // The types shown, left to right.
    Stack Shown() const;

protected:
    void OnEnable() override { Relayout(); }
    void OnDestroy() override;

private:
    void Relayout();
    tween::TweenPtr m_Relayout;
};
