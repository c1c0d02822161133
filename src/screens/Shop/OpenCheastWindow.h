#pragma once
// The opening of a chest: the chest jumps open and the cards it held come out one after
// another into a grid of four a row, the rarest first, each with the copies won. The back
// button waits until the last card is out.
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Cards/CardDescription.h"
#include "progression/Cards/CheastConfig.h"
#include "ui/Windows/Window.h"

class OpenCheastWindow final : public Window {
public:
    static constexpr int m_CardsInLine = 4;
    // Seconds the chest takes to jump and open before the first card comes out.
    static constexpr float kOpenDuration = 0.8f;

    // One place of the grid.
    struct CardView {
        engine::Ref<engine::GameObject> root;
        engine::Ref<ui::Image> back;
        engine::Ref<ui::Image> preview;
        engine::Ref<ui::Text> name;
        engine::Ref<ui::Text> plusAmount;
        engine::Ref<engine::GameObject> newMark;
        // A tap on a revealed card shows it in the cards window.
        engine::Ref<ui::Button> button;
    };

    engine::Event<> ShowTweenCompleted;

    // ---- set in the scene ----
    std::vector<CardView> m_Cards;
    engine::Ref<ui::Image> cheast;
    engine::Ref<ui::Text> title;
    engine::Ref<ui::Button> m_CloseButton;

    // Shows `results` as the cards of `config`, its chest pictured by `chestSprite`.
    OpenCheastWindow& Set(const std::string& chestSprite, const CheastConfig& config, std::vector<CardProgressResult> results);
    bool LockExit() const { return m_LockExit; }
    const std::vector<CardProgressResult>& Results() const { return m_Results; }
    // How many cards are out.
    int Revealed() const { return m_Revealed; }

    // Seconds after the start at which card `i` (from 0) begins to fly out.
    static float RevealTime(int i, float openDuration);
    // The copies a result brought, across any number of levels.
    static int Gained(const CardProgressResult& result);
    // Rarest first, the draw order kept among equals.
    static void Order(std::vector<CardProgressResult>& results);

protected:
    void AtInit() override;
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }
    void Update() override;

private:
    void RevealNext();
    // The cards window at the card of place `index`, this window closed; nothing while the
    // cards are still coming out.
    void ShowCard(std::size_t index);

    CheastConfig m_Config;
    std::vector<CardProgressResult> m_Results;
    float m_Elapsed = 0;
    int m_Revealed = 0;
    bool m_LockExit = false;
};

HOLLIN_CLASS(OpenCheastWindow, .MonoController());
