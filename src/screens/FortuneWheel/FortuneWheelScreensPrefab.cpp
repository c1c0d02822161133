/*
 * Builds the wheel's windows and its HUD button as node trees in code, storing pointers to the
 * parts in the fields of the window and view components that later work with them. Small makers in
 * the unnamed namespace produce the pieces that repeat, and one builder per window returns that
 * window's root object. Build calls five of these builders, fetches the typed component from each
 * root and gathers them in one FortuneWheelView. Button handlers are not attached here, and labels
 * that depend on game state start empty or at "0". Inside the windows a larger y lies higher.
 */
#include "screens/FortuneWheel/FortuneWheelScreensPrefab.h"

#include <cmath>
#include <string>

#include "core/TextLocalizer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/FortuneWheel/FortuneWheelInfoWindow.h"
#include "screens/FortuneWheel/FortuneWheelPopups.h"
#include "screens/FortuneWheel/FortuneWheelTween.h"
#include "screens/FortuneWheel/FortuneWheelView.h"
#include "screens/FortuneWheel/FortuneWheelWindow.h"
#include "ui/Hud/HardCurrencyIndicator.h"
#include "screens/FortuneWheel/TweenFluyerPerRoul.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "world/Rewards/RewardsConstants.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace MetaGame::FortuneWheel {

using engine::GameObject;
using namespace ScreenBuilder;

namespace {

const ui::Color kDark{0.25f, 0.19f, 0.17f, 1};
const ui::Color kWhite{1, 1, 1, 1};
const TextStyle kDarkCentre{ui::TextAlignment::Center, kDark, true};
const TextStyle kDarkPlain{ui::TextAlignment::Center, kDark, false};
const TextStyle kWhiteBold{ui::TextAlignment::Center, kWhite, true, false};
const TextStyle kDarkLeft{ui::TextAlignment::Left, kDark, false, false};

// Needed only for the slot positions: std::sin and std::cos take radians, while localRotation and
// m_CurrentRotate keep the angle in degrees.
constexpr float kPi = 3.14159265358979f;

// The key is resolved when a window is built, so the labels and buttons receive finished text
// instead of the key.
std::string L(const char* key) { return TextLocalizer::Localize(key); }

// Shared by the wheel's slots and the strip tiles. The sizes and offsets derive from the two
// arguments, so the parts keep their proportions: with size 130 and fontSize 34 the icon is 104
// wide and the counter sits 54.6 below the middle. The look is placed at the parent's middle, and
// a caller that wants it elsewhere moves it afterwards, as MakeStripTile does.
FortuneRewardView* MakeRewardLook(GameObject* parent, float size, float fontSize) {
    GameObject* node = Node("Reward", parent, {size, size});
    auto* look = node->AddComponent<FortuneRewardView>();
    look->m_RewardIcon = Picture("Icon", node, "", {size * 0.8f, size * 0.8f}, {0, size * 0.08f}, false);
    look->m_CounterText = Label("Counter", node, {size * 1.3f, fontSize * 1.3f}, {0, -size * 0.42f}, fontSize, {}, kWhiteBold);
    GameObject* time = Picture("Time", node, "shop_status_plate", {size, fontSize * 1.2f}, {0, size * 0.5f}, false)->GetGameObject();
    look->m_TimeContainer = time;
    look->m_TimeText = Label("Text", time, {size, fontSize * 1.2f}, {}, fontSize * 0.8f, {}, kWhiteBold);
    // The text is a child of the plate, so this one switch hides both. Whoever fills in a time has
    // to switch m_TimeContainer on again, not only set the text.
    time->SetActive(false);
    return look;
}

// Builds the gem balance with its add button. The button is always kept in button_add; `plus` is
// an optional second way out for a window that needs its own pointer to it, and may be null.
HardCurrencyIndicator* MakeHardIndicator(GameObject* parent, ui::Vector2 pos, ui::Button** plus) {
    GameObject* object = Picture("HardIndicator", parent, "hud_panel", {300, 96}, pos, false)->GetGameObject();
    auto* indicator = object->AddComponent<HardCurrencyIndicator>();
    indicator->type = IndicatorType::Hard;
    indicator->icon = Picture("Icon", object, "hard_currency", {76, 76}, {-100, 0}, false);
    indicator->amountCurrency = Label("Amount", object, {150, 60}, {10, 0}, 40, "0", kWhiteBold);
    ui::Button* add = ImageButton("Plus", object, "add_button", {64, 64}, {108, 0});
    indicator->button_add = add;
    if (plus) *plus = add;
    return indicator;
}

// Builds one button that can show three kinds of cost. The video, ticket and gem parts share the
// same place, {0, -30}, so two active at once would be drawn over each other. The video part is
// left on as the starting state, and the other two are switched off here.
FortuneButtonOfGetTry* MakeTryButton(GameObject* parent, ui::Vector2 pos) {
    ui::Button* button = ImageButton("TryButton", parent, "fortune_try_button", {300, 190}, pos);
    GameObject* node = button->GetGameObject();
    auto* view = node->AddComponent<FortuneButtonOfGetTry>();
    view->m_GetTryButton = button;
    view->m_SpinsText = Label("Spins", node, {280, 54}, {0, 50}, 38, {}, kWhiteBold);

    GameObject* ads = Node("Ads", node, {280, 80}, {0, -30});
    Picture("Video", ads, "shop_video_icon", {72, 60}, {-70, 0}, false);
    Label("Text", ads, {160, 60}, {40, 0}, 36, L("fortune/watch"), kWhiteBold);
    view->m_AdsModule = ads;

    GameObject* ticket = Node("Ticket", node, {280, 80}, {0, -30});
    Picture("Ticket", ticket, "fortune_ticket", {76, 56}, {-70, 0}, false);
    Label("Text", ticket, {160, 60}, {40, 0}, 36, L("fortune/free"), kWhiteBold);
    view->m_TicketModule = ticket;
    ticket->SetActive(false);

    GameObject* hard = Node("Hard", node, {280, 80}, {0, -30});
    Picture("Gem", hard, "hard_currency", {60, 60}, {-80, 0}, false);
    // The price belongs to the gem part and disappears with it, so the text can keep an old value
    // while another cost is shown.
    view->m_PriceText = Label("Price", hard, {150, 60}, {30, 0}, 40, {}, kWhiteBold);
    view->m_HardModule = hard;
    hard->SetActive(false);

    // The former price and the sale label hang on the button itself, not on the gem part.
    // Switching m_HardModule off therefore leaves them as they are, and each has to be switched
    // separately.
    view->m_PriceWithoutSellText = Label("FormerPrice", node, {120, 40}, {96, 100}, 28, {}, TextStyle{ui::TextAlignment::Center, ui::Color{1, 0.9f, 0.9f, 1}, true, false});
    view->m_PriceWithoutSellText->GetGameObject()->SetActive(false);
    GameObject* sale = Picture("Sale", node, "fortune_sale_label", {110, 48}, {-100, 100}, false)->GetGameObject();
    Label("Text", sale, {110, 48}, {}, 26, L("fortune/sale"), kWhiteBold);
    view->m_SellLabel = sale;
    sale->SetActive(false);
    return view;
}

// The milestone's flyer over the reward popup: the tile's back, the reward's picture with its
// shine, rings and sparks, the spin count, the done mark and the title.
TweenFluyerPerRoul* MakeMilestoneFlyer(GameObject* root, ui::Image* dimmer, GameObject* end) {
    // The flyer does not own a dimmer or an end point of its own: `dimmer` and `end` are the same
    // objects the reward card uses, so they have to exist before this call, and a change to either
    // one affects both animations.
    GameObject* node = Node("MilestoneFlyer", root, {220, 260});
    auto* flyer = node->AddComponent<TweenFluyerPerRoul>();
    flyer->backGround = dimmer;
    flyer->BackImage = Picture("Back", node, "fortune_strip_back_0", {200, 250}, {}, false);
    flyer->shine = Picture("Shine", node, "fortune_glow", {420, 420}, {}, false);
    for (int i = 0; i < 2; ++i) {
        ui::Image* ring = Picture(i == 0 ? "CircleFirst" : "CircleSecond", node, "tutorial_ring", {0, 0}, {}, false);
        if (auto* rect = ring->GetGameObject()->GetComponent<ui::RectTransform>()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            // With both anchors at the middle, the size delta is the whole size, so the rings
            // start at zero and stay invisible until something enlarges them.
            rect->SetSizeDelta({0, 0});
        }
        (i == 0 ? flyer->circleFirst : flyer->circleSecond) = ring;
    }
    ui::Image* sparks = Picture("Particles", node, "booster_flare", {300, 300}, {}, false);
    flyer->particleSystem = sparks->GetGameObject()->AddComponent<ui::ParticleSystem>();
    flyer->icon = Picture("Icon", node, "", {150, 150}, {0, -10}, false);
    flyer->amountSpin = Label("Spins", node, {180, 44}, {0, 90}, 30, {}, kWhiteBold);
    flyer->IsDoneImage = Picture("Done", node, "cards_check", {96, 96}, {60, -80}, false);
    flyer->title = Label("Title", node, {700, 90}, {0, 220}, 56, TweenFluyer::m_RouletteTitle, kWhiteBold);
    // Both targets are children of the popup's root, not of the flyer's node, so they keep their
    // place and stay active when that node moves or is switched off.
    flyer->targetPosition = Node("TargetPosition", root, {10, 10}, {0, 120});
    flyer->targetPositionRoul = Node("TargetPositionRoul", root, {10, 10}, {0, 160});
    // _keys and _values are filled in step, one entry each, so that the booster reward type and
    // the end point share index 0. A further reward type needs a push to both lists, in the same
    // order.
    flyer->_keys.push_back(RewardsConstants::BoosterRewardType);
    flyer->_values.emplace_back(end);
    // Switched off only after all the parts are in place, so the popup opens without the flyer
    // until it is activated.
    node->SetActive(false);
    return flyer;
}

// The strip's pool calls this for its tiles, so a tile must come out in a neutral state: no title,
// not collected, and the first of the three backs. The values of a particular reward are put in
// later.
AdditionalRewardModuleView* MakeStripTile(GameObject* parent) {
    GameObject* node = Node("ExtraReward", parent, {170, 210});
    auto* view = node->AddComponent<AdditionalRewardModuleView>();
    view->m_Shine = Picture("Shine", node, "fortune_glow", {200, 200}, {0, 10}, false);
    view->m_BackImage = Picture("Back", node, "fortune_strip_back_0", {160, 200}, {}, false);
    view->m_TitleText = Label("Title", node, {160, 44}, {0, 70}, 28, {}, kWhiteBold);
    view->m_RewardView = MakeRewardLook(node, 110, 30);
    // MakeRewardLook places the look in the middle of the tile; moving it down by 15 makes room
    // for the title at the height of 70.
    view->m_RewardView->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -15});
    GameObject* collected = Picture("Collected", node, "fortune_collected", {160, 200}, {}, false)->GetGameObject();
    Picture("Check", collected, "cards_check", {96, 96}, {0, -10}, false);
    // The check mark is a child of the cover, so m_CollectedBack alone switches the whole
    // collected state on and off.
    view->m_CollectedBack = collected;
    collected->SetActive(false);
    return view;
}

}  // namespace

// Builds the main window: balance and spin count on top, the wheel, the strip of extra rewards,
// and the try buttons at the bottom. The wheel's logic and its tweener are separate components on
// the same disc object, and the window holds a pointer to each.
GameObject* FortuneWheelScreensPrefab::BuildWheelWindow(GameObject* parent) {
    auto* w = WindowFrame<FortuneWheelWindow>(parent, "FortuneWheelWindow", false);
    GameObject* p = Picture("Panel", w->GetGameObject(), "fortune_panel", {1020, 1760}, {0, -40}, true)->GetGameObject();
    Label("Title", p, {600, 80}, {0, 800}, 56, L("fortune/title"), kWhiteBold);
    w->m_CloseButton = CloseButton(p, {440, 800}, 100);
    ui::Button* plus = nullptr;
    w->m_HardCurrencyIndicator = MakeHardIndicator(p, {-320, 690}, &plus);
    w->m_PlusButton = plus;
    GameObject* spins = Picture("Spins", p, "shop_status_plate", {300, 70}, {290, 690}, false)->GetGameObject();
    Label("Caption", spins, {170, 60}, {-50, 0}, 32, L("fortune/spins_made"), kWhiteBold);
    w->m_CountOfSpinsText = Label("Count", spins, {100, 60}, {100, 0}, 40, "0", kWhiteBold);

    // The wheel: the disc turns with its slots; the pointer, the glare and the hub stay.
    GameObject* stage = Node("WheelStage", p, {800, 800}, {0, 200});
    Picture("Rim", stage, "fortune_wheel_rim", {820, 820}, {}, false);
    ui::Image* disc = Picture("Wheel", stage, "fortune_wheel_disc", {760, 760}, {}, false);
    GameObject* wheelObject = disc->GetGameObject();
    auto* wheel = wheelObject->AddComponent<FortuneWheel>();
    // The three grade lists must exist before the loop, because the slots are stored by index.
    // GradeOfPosition therefore has to stay within 0 to 2; a fourth grade needs a larger size
    // here.
    wheel->m_SlotsByGrade.resize(3);
    const float radius = 270;
    for (int i = 0; i < kPositions; ++i) {
        // Positions are 30 degrees apart, so twelve of them close the circle. Sine gives x and
        // cosine gives y, which puts position 0 at the top under the pointer and counts clockwise:
        // position 3 has angle 90 and lands at {270, 0}, on the right.
        const float angle = 30.0f * static_cast<float>(i);
        const float rad = angle * kPi / 180.0f;
        GameObject* node = Node("Slot" + std::to_string(i), wheelObject, {140, 140}, {radius * std::sin(rad), radius * std::cos(rad)});
        // Turns the slot with its place on the rim, so the top of the reward points outwards and
        // it stands upright when it arrives under the pointer. A negative angle is clockwise.
        node->localRotation = -angle;
        auto* slot = node->AddComponent<SlotView>();
        slot->m_RewardView = MakeRewardLook(node, 130, 34);
        // Turning the wheel on by the rest of the circle brings this position under the pointer.
        slot->m_CurrentRotate = angle - 360.0f;
        // Slots are grouped by grade, not by position, so an index within m_Slots is not the
        // position on the wheel. The place survives only in the slot's own m_CurrentRotate:
        // position 3 holds 90 - 360 = -270, and position 0 holds a full turn, -360, instead of 0.
        wheel->m_SlotsByGrade[static_cast<std::size_t>(GradeOfPosition(i))].m_Slots.emplace_back(slot);
    }
    auto* tweener = wheelObject->AddComponent<FortuneWheelTween>();
    // The glow and the glare are children of the stage, not of the disc, so the turning wheel does
    // not carry them along. Both start with alpha 0 and stay unseen until the alpha is raised.
    tweener->m_Glow = Picture("Glow", stage, "fortune_glow", {860, 860}, {}, false);
    tweener->m_Glow->color.a = 0;
    ui::Image* glare = Picture("Glare", stage, "fortune_glare", {260, 560}, {0, -150}, false);
    glare->color.a = 0;
    tweener->m_Glare = glare;
    // The same glare object is handed over twice, as an image for its colour and as an object for
    // its transform, so both fields must be replaced together.
    tweener->m_GlareTransgorm = glare->GetGameObject();
    Picture("Hub", stage, "fortune_wheel_hub", {150, 150}, {}, false);
    Picture("Pointer", stage, "fortune_wheel_pointer", {96, 120}, {0, 400}, false);
    w->m_Wheel = wheel;
    w->m_WheelTweener = tweener;
    w->m_InfoButton = ImageButton("InfoButton", p, "fortune_info_button", {90, 90}, {420, 560});

    GameObject* stripRow = Node("ExtraRewards", p, {960, 260}, {0, -330});
    Label("Caption", stripRow, {900, 44}, {0, 130}, 32, L("fortune/extra_rewards"), kWhiteBold);
    // The tiles get a node of their own, so that the row layout arranges only them and leaves the
    // caption above where it is.
    GameObject* tiles = Node("Tiles", stripRow, {960, 210}, {0, -15});
    StackRow(tiles, 18, ui::TextAnchor::MiddleCenter);
    auto* strip = stripRow->AddComponent<AdditionalRewardsContainer>();
    // The pool makes its tiles under the node given here. The function captures nothing, so it
    // stays valid after this builder has returned.
    strip->m_Pool.Init(tiles, [](GameObject* root) { return MakeStripTile(root); });
    // Three looks, each pairing a back's sprite with two colours. The first uses the same sprite
    // that MakeStripTile gives a new tile.
    strip->m_ViewConfig.m_Settings = {{"fortune_strip_back_0", {0.1f, 0.1f, 0.1f, 0.6f}, {0.6f, 0.85f, 1, 0.8f}},
                                      {"fortune_strip_back_1", {0.1f, 0.1f, 0.1f, 0.6f}, {0.85f, 0.6f, 1, 0.8f}},
                                      {"fortune_strip_back_2", {0.1f, 0.1f, 0.1f, 0.6f}, {1, 0.85f, 0.4f, 0.9f}}};
    w->m_AdditionalRewards = strip;

    const float xs[3] = {-320, 0, 320};
    // Three buttons, each 300 wide and 320 apart, leave gaps of 20. They are added from left to
    // right, so the index in m_GetTryButtons follows the order on screen.
    for (float x : xs) w->m_GetTryButtons.emplace_back(MakeTryButton(p, {x, -600}));
    w->m_TutorialButton = TextButton("TutorialButton", p, "button_green", {420, 150}, {0, -600}, L("fortune/spin_free"), 44);
    // The tutorial button is centred on the middle try button and, being 420 wide, also reaches
    // over the inner edges of the outer two. It starts hidden so that it does not cover them.
    w->m_TutorialButton->GetGameObject()->SetActive(false);
    return w->GetGameObject();
}

// Builds one popup with two ways to present a reward: the card in the panel, and the flyer for a
// milestone. They share the dimmer and the end point, which is why both are created before either
// animation receives them.
GameObject* FortuneWheelScreensPrefab::BuildRewardPopup(GameObject* parent) {
    auto* w = WindowFrame<FortuneWheelGetRewardPopup>(parent, "FortuneWheelGetRewardPopup", true);
    GameObject* root = w->GetGameObject();
    ui::Image* dimmer = Picture("Dimmer", root, "", {1080, 1920}, {}, true);
    // Starts fully transparent. The card and the flyer both hold this image, so its opacity is
    // shared between them.
    dimmer->color = {0, 0, 0, 0};
    GameObject* p = Picture("Panel", root, "popup_plate", {800, 860}, {0, 40}, true)->GetGameObject();
    Label("Title", p, {700, 80}, {0, 340}, 54, L("fortune/you_won"), kDarkCentre);
    auto* card = p->AddComponent<TweenAnimations::FortuneWheelBaseRewardTween>();
    card->m_BackImage = dimmer;
    GameObject* light = Picture("Light", p, "booster_flare", {460, 460}, {0, 60}, false)->GetGameObject();
    card->m_BackImageLight = light;
    GameObject* booster = Node("Card", p, {300, 300}, {0, 60});
    card->m_Booster = booster;
    w->m_IconBooster = Picture("Icon", booster, "", {240, 240}, {}, false);
    // The window and the card's tween refer to the same icon, the window through its image and the
    // tween through its object. A new icon has to be set in both places.
    card->m_BoosterImage = w->m_IconBooster->GetGameObject();
    w->m_CountText = Label("Count", p, {600, 80}, {0, -140}, 60, {}, kDarkCentre);
    // The reward's name clear of the buttons under it.
    w->m_Description = Label("Description", p, {700, 60}, {0, -210}, 38, {}, kDarkPlain);
    // Hangs on the root, not on the panel, so that the end point keeps its place if the panel is
    // moved or scaled.
    GameObject* end = Node("EndPos", root, {10, 10}, {300, 860});
    card->m_EndPos = end;
    w->m_FortuneWheelBaseRewardTween = card;
    w->m_CloseButton = TextButton("Collect", p, "button_green", {340, 120}, {-190, -320}, L("fortune/collect"), 44);
    ui::Text* price = nullptr;
    // The button is created with an empty caption, and its text object comes back through `price`
    // to serve as the price label.
    w->m_AgainButton = TextButton("Again", p, "button_blue", {340, 120}, {190, -320}, "", 40, {}, &price);
    GameObject* again = w->m_AgainButton->GetGameObject();
    GameObject* againHard = Node("Hard", again, {320, 100}, {});
    Picture("Gem", againHard, "hard_currency", {56, 56}, {-90, 0}, false);
    // Moves the caption into the gem part, so that the price vanishes with the gem when a video or
    // a ticket is the cost. The position is then set anew, to the right of the gem. Without the
    // move, the price would remain visible over the other two parts.
    price->GetGameObject()->SetParent(againHard);
    price->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({30, 0});
    w->m_AgainButtonPrice = price;
    w->m_AgainHardPart = againHard;
    GameObject* againAds = Node("Ads", again, {320, 100}, {});
    Picture("Video", againAds, "shop_video_icon", {72, 60}, {-90, 0}, false);
    Label("Text", againAds, {200, 60}, {40, 0}, 36, L("fortune/watch"), kWhiteBold);
    w->m_AgainAdsPart = againAds;
    againAds->SetActive(false);
    GameObject* againTicket = Node("Ticket", again, {320, 100}, {});
    Picture("Ticket", againTicket, "fortune_ticket", {76, 56}, {-90, 0}, false);
    Label("Text", againTicket, {200, 60}, {40, 0}, 36, L("fortune/free"), kWhiteBold);
    w->m_AgainTicketPart = againTicket;
    againTicket->SetActive(false);
    // The gem part inside is left on, but the button as a whole starts hidden, so the again offer
    // has to be switched on for a reward that allows it.
    w->m_AgainButton->GetGameObject()->SetActive(false);
    ui::Button* unused = nullptr;
    w->m_HardCurrencyIndicator = MakeHardIndicator(p, {0, 480}, &unused);
    // The balance sits at 480, just above the panel, whose top edge is at 430 from its middle. It
    // starts hidden like the again button.
    w->m_HardCurrencyIndicator->GetGameObject()->SetActive(false);
    w->m_Fluyer = MakeMilestoneFlyer(root, dimmer, end);
    return root;
}

// The price label starts empty, and the confirm button gets only its caption here. The window's
// SetPrice takes the price and the action to confirm, so both can differ each time it is shown.
GameObject* FortuneWheelScreensPrefab::BuildConfirmationWindow(GameObject* parent) {
    auto* w = WindowFrame<FortunePurchaseConfirmationWindow>(parent, "FortunePurchaseConfirmationWindow", true);
    GameObject* p = Picture("Panel", w->GetGameObject(), "popup_plate", {760, 520}, {}, true)->GetGameObject();
    Label("Title", p, {660, 70}, {0, 180}, 46, L("fortune/confirm_title"), kDarkCentre);
    Label("Text", p, {660, 70}, {0, 90}, 36, L("fortune/confirm_text"), kDarkPlain);
    GameObject* price = Picture("PricePlate", p, "shop_status_plate", {300, 90}, {0, -10}, false)->GetGameObject();
    Picture("Gem", price, "hard_currency", {64, 64}, {-90, 0}, false);
    w->m_PriceText = Label("Price", price, {180, 70}, {30, 0}, 46, {}, kWhiteBold);
    w->m_ConfirmButton = TextButton("Confirm", p, "button_green", {340, 120}, {0, -160}, L("fortune/spin"), 44);
    w->m_CloseButton = CloseButton(p, {340, 220}, 90);
    return w->GetGameObject();
}

// All the texts are final once built, so the window needs no data before it is shown. Its single
// button is stored as the close button.
GameObject* FortuneWheelScreensPrefab::BuildGreetingWindow(GameObject* parent) {
    auto* w = WindowFrame<SpinSpinYouWinWindow>(parent, "SpinSpinYouWinWindow", true);
    GameObject* p = Picture("Panel", w->GetGameObject(), "popup_plate", {800, 620}, {}, true)->GetGameObject();
    Picture("Wheel", p, "fortune_wheel_button", {170, 170}, {0, 170}, false);
    Label("Title", p, {700, 80}, {0, 40}, 50, L("fortune/greeting_title"), kDarkCentre);
    Label("Text", p, {700, 120}, {0, -60}, 34, L("fortune/greeting_text"), kDarkPlain);
    w->m_CloseButton = TextButton("Ok", p, "button_green", {320, 120}, {0, -220}, L("fortune/ok"), 44);
    return w->GetGameObject();
}

// Builds a column of groups, each with its own grid of rewards. Two levels of pools do this: the
// outer one makes groups, and each group carries an inner one for its lines, so nothing is created
// here for a fixed number of rewards.
GameObject* FortuneWheelScreensPrefab::BuildInfoWindow(GameObject* parent) {
    auto* w = WindowFrame<FortuneWheelInfoWindow>(parent, "FortuneWheelInfoWindow", true);
    GameObject* p = Picture("Panel", w->GetGameObject(), "popup_plate", {900, 1400}, {}, true)->GetGameObject();
    Label("Title", p, {700, 80}, {0, 580}, 52, L("fortune/info_title"), kDarkCentre);
    w->m_CloseButton = CloseButton(p, {390, 630}, 90);
    GameObject* list = Node("Groups", p, {820, 1100}, {0, -90});
    StackColumn(list, 20);
    w->m_Pool.Init(list, [](GameObject* root) {
        ui::Image* outline = Picture("Group", root, "fortune_info_group", {820, 330}, {}, false);
        GameObject* node = outline->GetGameObject();
        auto* group = node->AddComponent<FortuneWheelInfoGroup>();
        group->m_Outline = outline;
        // Smaller than the outline by 24 in both directions, which leaves a visible border 12 wide
        // on every side.
        group->m_Back = Picture("Back", node, "fortune_info_group_back", {796, 306}, {}, false);
        group->m_Title = Picture("TitlePlate", node, "fortune_info_title", {360, 64}, {0, 130}, false);
        group->m_TitleText = Label("Title", group->m_Title->GetGameObject(), {340, 56}, {}, 36, {}, kWhiteBold);
        GameObject* lines = Node("Rewards", node, {780, 230}, {0, -30});
        auto* grid = lines->AddComponent<ui::GridLayoutGroup>();
        grid->cellSize = {250, 70};
        grid->spacing = {10, 6};
        grid->constraint = ui::GridConstraint::FixedColumnCount;
        // Three columns of 250 with two gaps of 10 take 770 of the 780 available. Three rows of 70
        // with gaps of 6 take 222 of 230, so nine rewards fit in a group, and a tenth would run
        // past the area.
        grid->constraintCount = 3;
        group->m_Pool.Init(lines, [](GameObject* row) {
            GameObject* line = Node("Reward", row, {250, 70});
            auto* element = line->AddComponent<FortuneWheelRewardElement>();
            element->m_Icon = Picture("Icon", line, "", {60, 60}, {-90, 0}, false);
            element->m_Description = Label("Description", line, {180, 64}, {35, 0}, 28, {}, kDarkLeft);
            return element;
        });
        return group;
    });
    return w->GetGameObject();
}

// Build does not create this window, so it is not among the view's fields and has to be requested
// separately. The timer label starts empty; the time left comes from the timer passed to the
// window's Init.
GameObject* FortuneWheelScreensPrefab::BuildAnnouncementPopup(GameObject* parent) {
    auto* w = WindowFrame<FortuneWheelPopupWindow>(parent, "FortuneWheelPopup", true);
    GameObject* p = Picture("Panel", w->GetGameObject(), "popup_plate", {820, 760}, {}, true)->GetGameObject();
    Picture("Wheel", p, "fortune_wheel_button", {220, 220}, {0, 200}, false);
    Label("Title", p, {740, 80}, {0, 40}, 50, L("fortune/open_title"), kDarkCentre);
    Label("Text", p, {740, 100}, {0, -50}, 34, L("fortune/open_text"), kDarkPlain);
    GameObject* timer = Picture("TimerPlate", p, "shop_status_plate", {420, 70}, {0, -140}, false)->GetGameObject();
    w->m_TimerText = Label("Timer", timer, {400, 60}, {}, 36, {}, kWhiteBold);
    w->m_OpenFortuneWheelButton = TextButton("Open", p, "button_green", {380, 120}, {0, -270}, L("fortune/spin"), 46);
    w->m_CloseFortuneWheelButton = CloseButton(p, {360, 330}, 90);
    return w->GetGameObject();
}

// Creates the view first and then the windows under windowsRoot, connecting each to its field. The
// builders return plain objects, so every window component is looked up again on the root. The
// view's own object is created without a parent here.
FortuneWheelView* FortuneWheelScreensPrefab::Build(GameObject* windowsRoot, GameObject* hudCanvas) {
    auto* view = GameObject::Create("FortuneWheelView")->AddComponent<FortuneWheelView>();
    view->m_FortuneWheelWindow = BuildWheelWindow(windowsRoot)->GetComponent<FortuneWheelWindow>();
    view->m_RewardWindow = BuildRewardPopup(windowsRoot)->GetComponent<FortuneWheelGetRewardPopup>();
    view->m_ConfirmationWindow = BuildConfirmationWindow(windowsRoot)->GetComponent<FortunePurchaseConfirmationWindow>();
    view->m_SpinSpinYouWin = BuildGreetingWindow(windowsRoot)->GetComponent<SpinSpinYouWinWindow>();
    view->m_InfoWindow = BuildInfoWindow(windowsRoot)->GetComponent<FortuneWheelInfoWindow>();
    // Three sets of three colours, as many sets as the wheel has grade lists. The sets are told
    // apart only by their order, so reordering them changes which group gets which colours.
    view->m_GroupsSettings.m_GroupSettings = {{{0.45f, 0.25f, 0.0f, 1}, {0.96f, 0.72f, 0.16f, 1}, {1, 0.95f, 0.78f, 1}},
                                             {{0.3f, 0.1f, 0.4f, 1}, {0.66f, 0.4f, 0.9f, 1}, {0.95f, 0.9f, 1, 1}},
                                             {{0.1f, 0.2f, 0.4f, 1}, {0.3f, 0.6f, 0.9f, 1}, {0.88f, 0.95f, 1, 1}}};
    // The HUD is optional: with a null hudCanvas the windows are still built, but m_MechanicButton
    // and m_MechanicButtonTimer are not assigned, so code that uses them must allow for that.
    if (hudCanvas) {
        // In the top row right of the video button; the countdown's plate stops short of the
        // video button's caption and of the offers' carousel under the briefcase.
        ui::Button* button = HudButton("FortuneWheelButton", hudCanvas, "fortune_wheel_button", {655, -214});
        view->m_MechanicButton = button;
        GameObject* plate = Picture("TimerPlate", button->GetGameObject(), "shop_status_plate", {110, 40}, {0, -66}, false)->GetGameObject();
        view->m_MechanicButtonTimer = Label("Timer", plate, {106, 38}, {}, 24, {}, kWhiteBold);
        // The countdown's plate is a child of the button, so both stay hidden together until the
        // button is activated.
        button->GetGameObject()->SetActive(false);
    }
    return view;
}

}  // namespace MetaGame::FortuneWheel
