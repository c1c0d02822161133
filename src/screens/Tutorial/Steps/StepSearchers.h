#pragma once
// The searchers that find a step's button inside the windows that build their content at run
// time: a booster card that can be used, an expedition offer, a managers-window line, the
// prestige button of the cheapest prestige's location, a continent mine's buy button, the
// super-manager shop's buy card and the world map's continent button.
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "production/Managers/ManagerEnums.h"
#include "tutorial/Searcher/Searcher.h"
#include "tutorial/Tutorial/ITutorialElement.h"

class BoostersWindow;
class CardsWindow;
class ContinentMinesWindow;
class ExpeditionWindow;
class SuperManagerShopWindow;
namespace Windows::Managers {
class ManagersWindow;
}
class PrestigeWindow;

namespace Common::Tutorial::Searcher {

// The first owned booster of the boosters window that is not running yet.
class BoosterWindowCardSearcher final : public Searcher, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override;
    void End() override {}
    ui::Button* GetButton() override;

private:
    BoostersWindow* m_Window = nullptr;
    engine::Ref<ui::Button> m_TagetButton;
};

// An unlocked worker card that is not the one in use, looked for on the shafts' tab, then the
// lift's, then the warehouse's; the window is left on the tab where it was found (on the
// warehouse's when none was). Its target is the card's tile, which the player taps.
class CardsWindowSearcher final : public Searcher, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override;
    void End() override {}
    ui::Button* GetButton() override;
    engine::GameObject* GetTarget() override;

private:
    void Search();

    CardsWindow* m_Window = nullptr;
    engine::Ref<ui::Button> m_TagetButton;
    engine::Ref<engine::GameObject> m_TargetTile;
};

// The first expedition offer shown in the expeditions window.
class ExpeditionWindowExpeditionSearcher final : public Searcher, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override;
    void End() override {}
    ui::Button* GetButton() override;

private:
    ExpeditionWindow* m_Window = nullptr;
    engine::Ref<ui::Button> m_TagetButton;
};

// The line of one manager in the managers window, kept until cleared.
class ManagerLineSearcher final : public Searcher, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override;
    void End() override {}
    ui::Button* GetButton() override;
    // Forgets the found line, so that the next call searches again.
    void ClearTargetButton() { m_TargetButton = {}; }

    int m_Index = 0;
    ManagerType m_ManagerType = ManagerType::MoveSpeed;

private:
    Windows::Managers::ManagersWindow* m_Window = nullptr;
    engine::Ref<ui::Button> m_TargetButton;
};

// The prestige button of the line whose location has the cheapest prestige now.
class SearcherIslandPrestigeButton final : public Searcher {
public:
    ui::Button* GetButton() override;

    engine::Ref<PrestigeWindow> m_PrestigeWindow;
};

// The buy button of one mine panel of the continent mines window, by its place among the
// panels shown.
class ContinentMinePanelSearcher final : public Searcher, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override;
    void End() override {}
    ui::Button* GetButton() override;

    int m_IndexPanel = 0;

private:
    ContinentMinesWindow* m_Window = nullptr;
    engine::Ref<ui::Button> m_TagetButton;
};

// The button of the super-manager shop's buy card.
class SuperManagerShopWindowBuyCardSearcher final : public Searcher, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override;
    void End() override {}
    ui::Button* GetButton() override;

private:
    SuperManagerShopWindow* m_Window = nullptr;
    engine::Ref<ui::Button> m_TargetButton;
};

// The world map's continent button, which the map puts on itself the first time it opens.
class ContinentButtonSearcher final : public Searcher, public ::Tutorial::ITutorialStateInit {
public:
    void Init() override {}
    void End() override {}
    ui::Button* GetButton() override;

private:
    engine::Ref<ui::Button> m_TargetButton;
};

}  // namespace Common::Tutorial::Searcher
