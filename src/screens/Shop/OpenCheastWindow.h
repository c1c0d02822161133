#pragma once
// The opening of a chest: the chest jumps open and the cards it held fly out of it one after
// another into a grid of four a row, the rarest first, each with the copies won. The back
// button waits until the last card is out; closing shrinks the chest away first.
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Event.h"
#include "platform/services/ISoundPlayer.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Cards/CardDescription.h"
#include "progression/Cards/CheastConfig.h"
#include "screens/Shop/TweenAnimCheastOpen.h"
#include "ui/Windows/Window.h"

class OpenCheastWindow final : public Window, public Hollin::Injectable {
public:
    static constexpr int m_CardsInLine = 4;
    // Seconds of the chest's hop from where it is shown to where it opens.
    static constexpr float kJumpTime = 0.4f;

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
    // The copies that fly from the chest to their places, one per place, under flyerCardRoot
    // (laid over the grid, so a place's position is its copy's target).
    std::vector<CardView> m_Flyers;
    engine::Ref<engine::GameObject> flyerCardRoot;
    engine::Vector2 startPositionCard{};
    engine::Ref<ui::Image> cheast;
    engine::Ref<TweenAnimCheastOpen> cheast_anim;
    engine::Vector2 cheast_target_position{};
    float cheast_jump = 25;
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
    // Seconds card `i`'s flight takes.
    static float FlightTime(int i);
    // The copies a result brought, across any number of levels.
    static int Gained(const CardProgressResult& result);
    // Rarest first, the draw order kept among equals.
    static void Order(std::vector<CardProgressResult>& results);

protected:
    void AtInit() override;
    void AtClose() override;

private:
    void BuildOpenTweenAnimation();
    void Fly(int index);
    void Finish();
    // The cards window at the card of place `index`, this window closed; nothing while the
    // cards are still coming out.
    void ShowCard(std::size_t index);

    CheastConfig m_Config;
    std::vector<CardProgressResult> m_Results;
    std::shared_ptr<tween::Sequence> m_ShowSequence;
    std::vector<engine::Subscription> m_AnimSubscriptions;
    bool m_Hiding = false;
    int m_Revealed = 0;
    bool m_LockExit = false;
    Hollin::Inject<services::ISoundPlayer> m_SoundPlayer{this};
};

HOLLIN_CLASS(OpenCheastWindow, .MonoController());
