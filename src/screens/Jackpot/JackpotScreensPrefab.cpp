/*
 * Builds the jackpot's button and its four windows in code and fills the references that their
 * components expect from a scene. Each window builder makes the popup, puts a panel in it through
 * JackpotPanel, adds pictures and labels, and returns the root object; Build then fetches the
 * component from that root. Texts and icons that depend on the reward start as an empty string or
 * a stock coin, and the windows' SetSettings or SetReward replace them later. The windows wire
 * their buttons in AtInit, so the button references must be filled before that runs.
 */
#include "screens/Jackpot/JackpotScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Jackpot/JackpotButton.h"
#include "screens/Jackpot/JackpotRewardWindow.h"
#include "screens/Jackpot/JackpotRobPartyStartWindow.h"
#include "screens/Jackpot/JackpotRobPartyWindow.h"
#include "screens/Jackpot/JackpotWindow.h"
#include "screens/Jackpot/MoleAnimationController.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

using namespace ScreenBuilder;
using engine::GameObject;

namespace {

// One colour for both party windows' banners and the announcement's timer, so that they match.
const ui::Color kPartyPurple{0.55f, 0.27f, 0.78f, 1};

// A panel with a coloured title banner and the cross in its corner.
GameObject* JackpotPanel(GameObject* root, const std::string& title, ui::Color banner, ui::Vector2 size, ui::Button** close) {
    GameObject* panel = Picture("Panel", root, "popup_plate", size, {0, 0}, true)->GetGameObject();
    // Positions count from the panel's centre, so the top edge is half the height. A panel of 860
    // by 900 has top = 450, which puts the banner at y = 380, the title at 382 and the cross at
    // (370, 390).
    const float top = size.y / 2;
    Picture("Header", panel, "sm_banner", {640, 110}, {0, top - 70}, false)->color = banner;
    Label("Title", panel, {600, 90}, {0, top - 68}, 48, title, ScreenPalette::kWhiteBold);
    // The caller decides by its pointer whether there is a cross: with null none is built, and the
    // window needs another button to close it.
    if (close) *close = CloseButton(panel, {size.x / 2 - 60, top - 60}, 90);
    return panel;
}

MoleAnimationController* Mole(const char* name, GameObject* parent, const char* sprite) {
    ui::Image* picture = Picture(name, parent, sprite, {150, 150}, {0, 8}, false);
    GameObject* object = picture->GetGameObject();
    auto* animator = object->AddComponent<ui::Animator>();
    // Both moles share this controller and differ only in their sprite, so a state renamed in it
    // must be renamed in MoleAnimationController too, which looks states up by name.
    animator->LoadController("JackpotMole");
    auto* mole = object->AddComponent<MoleAnimationController>();
    mole->m_Animator = animator;
    return mole;
}

}  // namespace

JackpotButton* JackpotScreensPrefab::BuildButton(GameObject* hudCanvas) {
    // Over the warehouse's upper right, under the offer banner and left of the side column:
    // clear of the video button's caption, the event mine's plate and the seats' buttons.
    auto* object = GameObject::Create("JackpotButton", hudCanvas);
    auto* rect = object->AddComponent<ui::RectTransform>();
    // Both anchors sit in the canvas's upper right corner, so the button keeps its distance from
    // that corner at any canvas size. With the pivot in the middle, its centre lies 220 left of
    // the corner and 520 below it, and its 150 units reach from 145 to 295 left of the corner.
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({150, 150});
    rect->SetAnchoredPosition({-220, -520});
    auto* hole = object->AddComponent<ui::Image>();
    hole->sprite = "jackpot_hole";
    auto* button = object->AddComponent<ui::Button>();
    // The hole is what the button tints when it is not interactable; the moles and the coin are
    // separate pictures.
    button->targetGraphic = hole;
    auto* jackpot = object->AddComponent<JackpotButton>();
    jackpot->m_JackpotButton = button;
    // Both moles are built active in the same spot; ShowButton leaves just one of them on.
    jackpot->m_AnimationController = Mole("Mole", object, "jackpot_mole");
    jackpot->m_AnimationControllerParty = Mole("PartyMole", object, "jackpot_mole_party");
    // The coin reaches from 20 to 84 on the x axis, so it sticks out 9 units past the button's
    // half width of 75.
    jackpot->m_CurrencyIcon = Picture("Coin", object, "soft_currency", {64, 64}, {52, -52}, false);
    // Switched off last, once all the parts are in place; ShowButton turns this object on again.
    object->SetActive(false);
    return jackpot;
}

GameObject* JackpotScreensPrefab::BuildJackpotWindow(GameObject* parent) {
    auto* window = PopupWindow<JackpotWindow>(parent, "JackpotWindow", kPopupDim);
    GameObject* root = window->GetGameObject();
    ui::Button* close = nullptr;
    GameObject* p = JackpotPanel(root, ScreenHelpers::L("Jackpot_Title"), {0.93f, 0.6f, 0.16f, 1}, {860, 900}, &close);
    window->m_CloseButton = close;
    Picture("Mole", p, "jackpot_mole", {240, 240}, {0, 190}, false);
    Label("Offer", p, {720, 70}, {0, 30}, 38, ScreenHelpers::L("Jackpot_Offer"), ScreenPalette::kBrownBold);
    GameObject* amount = Node("Amount", p, {600, 110}, {0, -70});
    // The stock coin stands in until SetIcons puts the reward's own currency here and in the small
    // coin on the claim button.
    window->m_MainIconCurrency = Picture("Coin", amount, "soft_currency", {96, 96}, {-200, 0}, false);
    window->m_RewardText = Label("Value", amount, {400, 110}, {60, 0}, 72, "", ScreenPalette::kBrownBold);
    ui::Button* claim = ImageButton("ClaimButton", p, "button_green", {440, 130}, {0, -280});
    window->m_ClaimButton = claim;
    // The two looks of the claim button lie on the same spot, so only one may be active at a time.
    // The video look is on from the start, and AtShow chooses again at each show.
    GameObject* video = Node("VideoGroup", claim->GetGameObject(), {400, 110});
    Picture("Video", video, "shop_video_icon", {84, 70}, {-130, 0}, false);
    Label("Text", video, {260, 100}, {50, 0}, 44, ScreenHelpers::L("Jackpot_Claim"), ScreenPalette::kWhiteBold);
    window->m_LayoutGroup = video;
    GameObject* ticket = Node("TicketGroup", claim->GetGameObject(), {400, 110});
    Picture("Ticket", ticket, "jackpot_ticket", {96, 64}, {-130, 0}, false);
    Label("Text", ticket, {260, 100}, {50, 0}, 44, ScreenHelpers::L("Jackpot_ClaimTicket"), ScreenPalette::kWhiteBold);
    window->m_TicketGroup = ticket;
    ticket->SetActive(false);
    // A child of the button and not of either group, so it stays visible whichever look is chosen.
    window->m_IconCurrency = Picture("SmallCoin", claim->GetGameObject(), "soft_currency", {48, 48}, {190, 44}, false);
    return root;
}

GameObject* JackpotScreensPrefab::BuildRobPartyWindow(GameObject* parent) {
    auto* window = PopupWindow<JackpotRobPartyWindow>(parent, "JackpotRobPartyWindow", kPopupDim);
    GameObject* root = window->GetGameObject();
    ui::Button* close = nullptr;
    GameObject* p = JackpotPanel(root, ScreenHelpers::L("robert_party/title"), kPartyPurple, {860, 900}, &close);
    window->m_CloseButton = close;
    // Part of the panel and always on, unlike the announcement's confetti, which the window
    // switches.
    Picture("Confetti", p, "jackpot_confetti", {700, 200}, {0, 250}, false);
    Picture("Mole", p, "jackpot_mole_party", {240, 240}, {0, 190}, false);
    Label("Offer", p, {720, 70}, {0, 30}, 38, ScreenHelpers::L("robert_party/offer"), ScreenPalette::kBrownBold);
    GameObject* amount = Node("Amount", p, {600, 110}, {0, -70});
    // This window's only currency picture: it uses the base SetIcons, which sets no other.
    window->m_MainIconCurrency = Picture("Icon", amount, "soft_currency", {96, 96}, {-200, 0}, false);
    window->m_RewardText = Label("Value", amount, {400, 110}, {60, 0}, 72, "", ScreenPalette::kBrownBold);
    ui::Button* claim = ImageButton("ClaimButton", p, "button_green", {440, 130}, {0, -280});
    window->m_ClaimButton = claim;
    Picture("Video", claim->GetGameObject(), "shop_video_icon", {84, 70}, {-130, 0}, false);
    Label("Text", claim->GetGameObject(), {260, 100}, {50, 0}, 44, ScreenHelpers::L("Jackpot_Claim"), ScreenPalette::kWhiteBold);
    return root;
}

GameObject* JackpotScreensPrefab::BuildRewardWindow(GameObject* parent) {
    auto* window = PopupWindow<JackpotRewardWindow>(parent, "JackpotRewardWindow", kPopupDim);
    GameObject* root = window->GetGameObject();
    // No cross here: the collect button below is stored as the window's close button, so
    // collecting and closing are the same step and the callbacks in AtClose run on either.
    GameObject* p = JackpotPanel(root, ScreenHelpers::L("Jackpot_RewardTitle"), {0.3f, 0.7f, 0.35f, 1}, {820, 760}, nullptr);
    window->m_MainCurrencyIcon = Picture("Reward", p, "soft_currency", {200, 200}, {0, 120}, false);
    GameObject* amount = Node("Amount", p, {600, 110}, {0, -60});
    window->m_CurrencyIcon = Picture("Coin", amount, "soft_currency", {80, 80}, {-200, 0}, false);
    window->m_RewardText = Label("Value", amount, {400, 110}, {60, 0}, 72, "", ScreenPalette::kBrownBold);
    window->m_CloseButton = TextButton("CollectButton", p, "button_green", {400, 120}, {0, -240}, ScreenHelpers::L("Jackpot_Collect"), 46);
    return root;
}

GameObject* JackpotScreensPrefab::BuildRobPartyStartWindow(GameObject* parent) {
    auto* window = PopupWindow<JackpotRobPartyStartWindow>(parent, "JackpotRobPartyStartWindow", kPopupDim);
    GameObject* root = window->GetGameObject();
    ui::Button* close = nullptr;
    GameObject* p = JackpotPanel(root, ScreenHelpers::L("robert_party/start_title"), kPartyPurple, {880, 940}, &close);
    Picture("Mole", p, "jackpot_mole_party", {260, 260}, {0, 200}, false);
    window->m_Description = Label("Description", p, {740, 200}, {0, -20}, 38, "", ScreenPalette::kBrownBold);
    GameObject* timer = Node("Timer", p, {600, 90}, {0, -170});
    Label("TimerLabel", timer, {320, 90}, {-120, 0}, 38, ScreenHelpers::L("robert_party/lasts"), ScreenPalette::kBrownBold);
    window->m_TimerText = Label("TimerText", timer, {240, 90}, {160, 0}, 48, "", TextStyle{ui::TextAlignment::Center, kPartyPurple, true});
    // This button is wired here because the window has room for one close button, which the cross
    // takes. The listener holds a reference that it checks, not a bare pointer.
    ui::Button* go = TextButton("GoButton", p, "button_green", {400, 120}, {0, -320}, ScreenHelpers::L("robert_party/start_button"), 46);
    // Either the cross or the button closes the announcement.
    go->onClick.AddListener([window = engine::Ref<JackpotRobPartyStartWindow>(window)] {
        if (window) window->Close();
    });
    window->m_CloseButton = close;
    // Hung on the root, not the panel, as it reaches above it: it spans y = 360 to 760, while the
    // panel's top edge is at 470. It starts inactive so that nothing falls before the window has
    // finished showing.
    GameObject* confetti = Picture("UIConfettiParticle", root, "jackpot_confetti", {1000, 400}, {0, 560}, false)->GetGameObject();
    confetti->SetActive(false);
    window->UIConfettiParticle = confetti;
    return root;
}

JackpotScreensPrefab::Screens JackpotScreensPrefab::Build(GameObject* windowsRoot, GameObject* hudCanvas) {
    Screens screens;
    // Either parent may be null. Without the canvas there is no button, and without the windows'
    // root the function returns early with the window pointers and coinsStart still null, so
    // callers must check what they use.
    if (hudCanvas) screens.button = BuildButton(hudCanvas);
    if (!windowsRoot) return screens;
    screens.window = BuildJackpotWindow(windowsRoot)->GetComponent<JackpotWindow>();
    screens.robPartyWindow = BuildRobPartyWindow(windowsRoot)->GetComponent<JackpotRobPartyWindow>();
    screens.rewardWindow = BuildRewardWindow(windowsRoot)->GetComponent<JackpotRewardWindow>();
    screens.robPartyStartWindow = BuildRobPartyStartWindow(windowsRoot)->GetComponent<JackpotRobPartyStartWindow>();
    // Taken from the reward window just built, so it has to come after it. It is the small coin
    // beside the amount, not the large picture above.
    screens.coinsStart = screens.rewardWindow->m_CurrencyIcon->GetGameObject();
    return screens;
}
