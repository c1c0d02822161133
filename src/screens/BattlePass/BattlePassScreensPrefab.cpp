/*
 * Makes the object trees of the battle pass's windows and of its HUD booster icon in code. Build
 * runs one builder per window under the windows root and puts the results into the view manager's
 * fields; a builder lays out the widgets and stores them in its window component. Art and text
 * that depend on the skin or on progress start blank. Lots, level points, reward items and awards
 * vary in number, so the windows get functions that make them on demand. Siblings are drawn in the
 * order they are made, so the order of calls is part of the layout.
 */
#include "screens/BattlePass/BattlePassScreensPrefab.h"

#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "data/Localization/Localization.h"
#include "screens/BattlePass/BattlePassBoosterIcon.h"
#include "screens/BattlePass/BattlePassViewManager.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowPrefab.h"
#include "ui/Windows/WindowSystemBuilder.h"

using namespace ScreenBuilder;
using engine::GameObject;

namespace {

// Dark ink for text on light art: the info cloud and the pop-ups that use popup_plate.
const TextStyle kPassInkBold{ui::TextAlignment::Center, {0.22f, 0.16f, 0.12f, 1}, true};
// Words straight on the skins' dark back (the plate of PassPlate): the dark ink of the light
// plates does not read there.
const TextStyle kPassBackInkBold = ScreenPalette::kWhiteBold;

// The callers here use the result without a null check, so pass in only objects that carry a
// RectTransform.
ui::RectTransform* RectOfPart(GameObject* object) { return object->GetComponent<ui::RectTransform>(); }
ui::RectTransform* RectOfPart(engine::Component* component) { return RectOfPart(component->GetGameObject()); }

// Pins the corners to the parent's corners with no margin, so the object follows the parent's size
// from then on. It replaces the size the object was made with, which is why callers create such
// objects with a size of zero.
void Stretch(GameObject* object) {
    auto* rect = RectOfPart(object);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

// ---- the pass window ----

LotRewardView* BuildRewardItem(GameObject* parent) {
    GameObject* object = Node("Reward", parent, {140, 170});
    auto* item = object->AddComponent<LotRewardView>();
    // The shine is made before the icon so that it glows from behind it.
    item->m_Shine = Picture("Shine", object, "bp_reward_shine", {150, 150}, {0, 12}, false);
    item->m_Icon = Picture("Icon", object, "", {110, 110}, {0, 14}, false);
    item->m_Amount = Label("Amount", object, {150, 48}, {0, -62}, 38, "", ScreenPalette::kWhiteBold);
    GameObject* time = Picture("Time", object, "bp_time_plate", {120, 34}, {0, 62}, false)->GetGameObject();
    item->m_TimeText = Label("Text", time, {116, 32}, {}, 24, "", ScreenPalette::kWhiteBold);
    item->m_Time = time;
    // Hidden at first: a reward without a duration shows no time plate, and the code that fills
    // the item has to switch it on.
    time->SetActive(false);
    return item;
}

// One builder serves both tracks: premium changes the object's name and the two cell sprites,
// while the layout stays the same, so a change here moves the free and the premium lots alike.
LotLevelView* BuildLot(GameObject* parent, int, bool premium) {
    GameObject* object = Node(premium ? "PremiumLot" : "FreeLot", parent, {380, 200});
    auto* rect = RectOfPart(object);
    // Anchored to the top centre of its column, so a lot's vertical position is counted down from
    // the column's top edge, as it is for the level points.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* lot = object->AddComponent<LotLevelView>();
    const std::string cell = premium ? "bp_cell_premium" : "bp_cell_free";
    const std::string shine = premium ? "bp_cell_premium_shine" : "bp_cell_free_shine";
    // The outlines are 392x212 behind a 380x200 cell, which leaves a rim of 6 units on each side.
    // They have to be made before the backs, or they would cover the cell.
    lot->m_Outline = Picture("Outline", object, shine, {392, 212}, {}, false);
    lot->m_BigOutline = Picture("BigOutline", object, shine, {392, 212}, {}, false);
    lot->m_Back = Picture("Back", object, cell, {380, 200}, {}, false);
    lot->m_BigBack = Picture("BigBack", object, cell, {380, 200}, {}, false);
    lot->m_ActiveFrame = Node("ActiveFrame", object, {380, 200});
    lot->m_Shine = Picture("Shine", object, "bp_reward_shine", {180, 180}, {0, 6}, false);
    // The big shine is the wide variant, 300x190 against 180x180, but shares the small one's
    // centre.
    lot->m_BigShine = Picture("BigShine", object, "bp_reward_shine", {300, 190}, {0, 6}, false);
    GameObject* rewards = Node("Rewards", object, {360, 180}, {0, 10});
    lot->m_RewardLotsRoot = rewards;
    // A lot can hold several rewards, so it keeps a function that adds one more item under the
    // given parent.
    lot->m_RewardViewPrefab = [](GameObject* p) { return BuildRewardItem(p); };
    lot->m_RewardInfoButtom = ImageButton("InfoButton", object, "bp_info_button", {54, 54}, {158, 68});
    lot->m_Shadow = Picture("Shadow", object, "white", {380, 200}, {}, false)->GetGameObject();
    lot->m_BigShadow = Picture("BigShadow", object, "white", {380, 200}, {}, false)->GetGameObject();
    // Tints the plain white sprites into a dark veil at 45% opacity. The veils come after the
    // rewards and the info button and so dim them; the check mark, the stars, the collect button
    // and the lock are made later and stay bright.
    for (GameObject* shade : {lot->m_Shadow.Get(), lot->m_BigShadow.Get()}) shade->GetComponent<ui::Image>()->color = {0.1f, 0.08f, 0.12f, 0.45f};
    lot->m_CheckMark = Picture("CheckMark", object, "bp_check", {90, 90}, {130, -50}, false)->GetGameObject();
    lot->m_Stars = Picture("Stars", object, "bp_stars", {360, 190}, {}, false)->GetGameObject();
    ui::Text* caption = nullptr;
    // The button's label comes back through the last argument, and the next line uses it at once
    // to set the caption.
    lot->m_CollectButton = TextButton("CollectButton", object, "button_green", {230, 74}, {0, -62}, "", 34, ScreenPalette::kBoldCaption, &caption);
    caption->SetText(Utility::Localization::Localize("training_pass/collect"));
    GameObject* lock = Picture("Lock", object, "bp_lock", {80, 90}, {-148, 52}, false)->GetGameObject();
    lot->m_Lock = lock;
    // Has the same centre as the lock and is made after it, so the burst plays over the lock
    // picture.
    auto* particles = Node("LockParticle", object, {120, 120}, {-148, 52})->AddComponent<ui::ParticleSystem>();
    lot->m_LockParticle = particles;
    return lot;
}

// Makes the numbered circle of one level on the progress line. The index counts from zero and sets
// the place; the number shown is filled in later.
ProgressPoint* BuildPoint(GameObject* parent, int index, float rowHeight) {
    GameObject* object = Node("Point", parent, {86, 86});
    auto* rect = RectOfPart(object);
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Puts the circle at the middle of its row, measured down from the line's top. With a row
    // height of 200, index 0 lands at -100 and index 2 at -(400 + 100) = -500. The lots must use
    // the same row height or the circles drift away from them.
    rect->SetAnchoredPosition({0, -(static_cast<float>(index) * rowHeight + rowHeight / 2)});
    auto* point = object->AddComponent<ProgressPoint>();
    point->m_Point = Picture("Circle", object, "bp_step_off", {86, 86}, {}, false);
    point->m_IndexText = Label("Number", object, {80, 60}, {}, 38, "", ScreenPalette::kWhiteBold);
    return point;
}

// Builds the main window from back to front: panel and title, track headings, the masked list with
// both columns and the progress line, the shadow over unreached levels, the buy buttons, and last
// the info cloud over everything else.
BattlePassWindow* BuildPassWindow(GameObject* parent) {
    auto* window = PopupWindow<BattlePassWindow>(parent, "BattlePassWindow", ui::Color{0.05f, 0.04f, 0.08f, 0.72f});
    GameObject* root = window->GetGameObject();
    // The parts below are placed from this panel's centre, so its edges lie at 505 to the sides
    // and 820 up and down.
    auto* panel = Picture("Panel", root, "bp_popup_back", {1010, 1640}, {0, -50}, true);
    window->m_Back = panel;
    GameObject* p = panel->GetGameObject();
    window->m_Border = Picture("Border", p, "bp_border", {1010, 1640}, {}, false);
    // The title: its gradient ribbon, the pass's emblem, the countdown.
    window->m_TopImage = Picture("Top", p, "white", {1010, 330}, {0, 655}, false);
    window->m_TitleImage = Picture("Title", p, "white", {760, 120}, {40, 720}, false);
    window->m_Icon = Picture("Icon", p, "white", {190, 190}, {-380, 680}, false);
    window->m_TitleText = Label("TitleText", p, {640, 90}, {60, 720}, 56, "", ScreenPalette::kWhiteBold);
    window->m_TitleDescription = Label("Description", p, {760, 100}, {60, 620}, 32, "", ScreenPalette::kWhiteBold);
    window->m_TimerIcon = Picture("TimerIcon", p, "bp_clock", {52, 52}, {-110, 548}, false);
    window->m_TimerText = Label("Timer", p, {320, 56}, {60, 548}, 38, "", ScreenPalette::kWhiteBold);
    window->m_CloseButton = CloseButton(p, {440, 740}, 96);
    window->m_InfoButton = ImageButton("InfoWindowButton", p, "bp_info_button", {76, 76}, {440, 620});
    // The two track headings.
    window->m_FreeFlag = Picture("FreeFlag", p, "white", {400, 84}, {-250, 460}, false);
    window->m_FreeFlagText = Label("Text", window->m_FreeFlag->GetGameObject(), {380, 80}, {}, 38, "", ScreenPalette::kWhiteBold);
    // The headings stand 250 left and right of the centre, the same offsets as the two level
    // columns in the list, so that each stays above its own track. Move them together.
    window->m_PremiumFlag = Picture("PremiumFlag", p, "white", {400, 84}, {250, 460}, false);
    window->m_PremiumFlagText = Label("Text", window->m_PremiumFlag->GetGameObject(), {380, 80}, {}, 38, "", ScreenPalette::kWhiteBold);
    // The scroll of levels.
    GameObject* viewport = Node("Viewport", p, {960, 1040}, {0, -100});
    window->m_ScrollBack = viewport->AddComponent<ui::Image>();
    window->m_ScrollBack->sprite = "white";
    // Clips the list to the 960x1040 viewport; without it the levels would run over the title and
    // the offer button.
    viewport->AddComponent<ui::RectMask2D>();
    window->m_ScrollPattern = Picture("Pattern", viewport, "white", {960, 1040}, {}, false);
    // The pattern and the side gradients belong to the viewport, not to the content, so they stand
    // still while the levels scroll. At -450 and 60 wide, the left one spans -480 to -420, flush
    // with the viewport's edge; the mask cuts their extra height.
    window->m_LeftGradient = Picture("LeftGradient", viewport, "white", {60, 1080}, {-450, 0}, false);
    window->m_RightGradient = Picture("RightGradient", viewport, "white", {60, 1080}, {450, 0}, false);
    const ScrollList list = VerticalList(viewport, "Content", {960, 1080}, {.clamped = true});
    GameObject* content = list.content;
    window->m_Content = list.contentRect;
    // These two belong to the content and scroll with it. They are made before the columns and the
    // line, so they lie beneath them.
    window->m_CenterLeftGradient = Picture("CenterLeft", content, "white", {40, 1080}, {-45, 0}, false);
    window->m_CenterRightGradient = Picture("CenterRight", content, "white", {40, 1080}, {45, 0}, false);
    // The columns span -440 to -60 and 60 to 440. The circles between them are 86 wide, reaching
    // 43 to either side, so 17 units stay free on both sides; wider lots or circles eat into that
    // gap.
    GameObject* levels = TopNode("Levels", content, {380, 100}, {-250, 0});
    GameObject* premiumLevels = TopNode("PremiumLevels", content, {380, 100}, {250, 0});
    window->m_LevelsRoot = levels;
    window->m_PremiumLevelsRoot = premiumLevels;
    // Ties the strips' height to the content's, whatever the number of levels. A height of zero
    // here means no difference from the parent, so the 1080 they were made with no longer counts.
    for (GameObject* track : {window->m_CenterLeftGradient->GetGameObject(), window->m_CenterRightGradient->GetGameObject()}) {
        RectOfPart(track)->SetAnchors({0.5f, 0}, {0.5f, 1});
        RectOfPart(track)->SetSizeDelta({40, 0});
    }
    // The progress line between the tracks.
    GameObject* line = TopNode("ProgressLine", content, {26, 100});
    auto* progress = line->AddComponent<ProgressLine>();
    // The line's own image is the empty track. The fill is its child and covers it, and the points
    // come after the fill so that the circles are drawn over both.
    progress->m_Back = line->AddComponent<ui::Image>();
    progress->m_Back->sprite = "bp_line_back";
    auto* fill = Picture("Fill", line, "bp_line_fill", {0, 0}, {}, false);
    Stretch(fill->GetGameObject());
    progress->m_Progress = fill;
    GameObject* points = Node("Points", line, {90, 0});
    // Stretched over the line's full height, so the circles, which are anchored to the top of this
    // node, are in effect measured from the top of the line.
    RectOfPart(points)->SetAnchors({0.5f, 0}, {0.5f, 1});
    progress->m_PointsRoot = points;
    // Read once and captured by value, so the function needs no pointer to the window. A later
    // change of the window's row height does not reach the circles made by it.
    const float rowHeight = window->m_RowHeight;
    progress->m_PointPrefab = [rowHeight](GameObject* parent, int index) { return BuildPoint(parent, index, rowHeight); };
    window->m_ProgressLine = progress;
    window->m_VerticalLayoutGroupsRefresh = {RectOfPart(levels), RectOfPart(premiumLevels), RectOfPart(line)};
    // Both tracks share BuildLot; the two functions differ in the premium flag alone.
    window->m_LotLevelViewPrefab = [](GameObject* parent, int index) { return BuildLot(parent, index, false); };
    window->m_PremiumLotLevelViewPrefab = [](GameObject* parent, int index) { return BuildLot(parent, index, true); };
    // The shadow over the levels not reached, from the content's bottom up.
    GameObject* shadowRoot = Node("ShadowRoot", content, {0, 0});
    // Covers the whole content. It is made after the columns and the line, so it darkens lots and
    // circles, and before the buy button, which stays bright above it.
    Stretch(shadowRoot);
    window->m_ShadowRoot = shadowRoot;
    auto* shadow = Picture("BottomShadow", shadowRoot, "white", {0, 0}, {}, false);
    Stretch(shadow->GetGameObject());
    // With the pivot on the top edge, a vertical position given to this rect is that of its upper
    // edge, the border between reached and unreached levels. As the rect is stretched with no
    // offset, it still fills its parent after this call.
    RectOfPart(shadow)->SetPivot({0.5f, 1});
    window->m_DarkImage = shadow;
    window->m_ButtomShadow = RectOfPart(shadow);
    auto* separator = Picture("Separator", shadow->GetGameObject(), "white", {0, 8}, {}, false);
    // Fixed to the shadow's top edge and as wide as the shadow, so the separator travels with that
    // edge without being placed again.
    RectOfPart(separator)->SetAnchors({0, 1}, {1, 1});
    RectOfPart(separator)->SetSizeDelta({0, 8});
    window->m_BorderLine = separator;
    window->m_Separator = separator->GetGameObject();
    // The buy-level button, moved to the next level's point: just under the point, which keeps
    // its number in sight, and above the point after it.
    GameObject* buy = Node("BuyLevel", content, {200, 70});
    auto* buyLevel = buy->AddComponent<BuyLevelComponent>();
    // The holder sits on a circle's centre and the circle reaches 43 below it. The button, 64 high
    // and centred at -86, spans -54 to -118, so 11 units stay free. The next circle begins at the
    // row height minus 43, so rows must be higher than 161 to keep clear of it.
    buyLevel->m_BuyButton = ImageButton("BuyButton", buy, "button_orange", {170, 64}, {0, -86});
    Picture("Gem", buyLevel->m_BuyButton->GetGameObject(), "hard_currency", {42, 42}, {-50, 0}, false);
    buyLevel->m_PriceText = Label("Price", buyLevel->m_BuyButton->GetGameObject(), {100, 56}, {24, 0}, 34, "", ScreenPalette::kWhiteBold);
    window->m_BuyLevelComponent = buyLevel;
    // Hidden until a next level is for sale and the button has been moved to it.
    buy->SetActive(false);
    // The premium offer's button under the list.
    GameObject* offer = Node("OfferButtons", p, {600, 120}, {0, -710});
    auto* offerButtons = offer->AddComponent<ButtlePassOfferButton>();
    ui::Text* offerText = nullptr;
    // The button spans -650 to -770 in the panel. The viewport ends at -620, so 30 units lie
    // between the list and the button.
    offerButtons->m_OfferButtons.push_back(TextButton("GetPremium", offer, "button_orange", {600, 120}, {}, "", 44, ScreenPalette::kBoldCaption, &offerText));
    window->m_OfferButtonText = offerText;
    window->m_OfferButton = offerButtons;
    // The cloud over a lot.
    GameObject* cloudHolder = Node("InfoCloud", root, {0, 0});
    // The holder belongs to the window's root, not to the list, so the viewport's mask cannot cut
    // the cloud, and as the last child it is drawn over the panel.
    Stretch(cloudHolder);
    auto* cloud = cloudHolder->AddComponent<InfoRewardCloud>();
    auto* cloudImage = Picture("Cloud", cloudHolder, "bp_cloud", {420, 220}, {}, false);
    // The cloud starts closed by its zero scale and not by being inactive, so it has to be scaled
    // up to be seen.
    cloudImage->GetGameObject()->localScale = {0, 0, 1};
    cloud->m_Cloud = cloudImage->GetGameObject();
    cloud->m_TextDescription = Label("Text", cloudImage->GetGameObject(), {380, 130}, {0, 24}, 30, "", kPassInkBold);
    GameObject* bottom = Node("Bottom", cloudImage->GetGameObject(), {380, 50}, {0, -70});
    Label("Caption", bottom, {260, 46}, {-30, 0}, 28, Utility::Localization::Localize("training_pass/opens_at_level"), kPassInkBold);
    cloud->m_NumLevel = Label("Level", bottom, {70, 46}, {140, 0}, 30, "", kPassInkBold);
    // The caption and the level number share this parent, so one switch hides the whole line for a
    // cloud that names no level.
    cloud->m_BottomPanel = bottom;
    window->m_InfoRewardCloud = cloud;
    return window;
}

// ---- the pop-ups ----

PremiumAwards* BuildAward(GameObject* parent) {
    GameObject* object = Node("Award", parent, {136, 160});
    // Anchored to the left middle of the strip, so an award's x is counted from the strip's left
    // edge. Its pivot stays in the centre: at x = 68, half its width, it touches that edge.
    RectOfPart(object)->SetAnchors({0, 0.5f}, {0, 0.5f});
    auto* award = object->AddComponent<PremiumAwards>();
    award->m_Outline = Picture("Outline", object, "bp_award_back", {136, 160}, {}, false);
    award->m_IconAward = Picture("Icon", object, "", {96, 96}, {0, 14}, false);
    award->m_CountAward = Label("Count", object, {130, 44}, {0, -56}, 32, "", ScreenPalette::kWhiteBold);
    GameObject* time = Picture("Time", object, "bp_time_plate", {120, 32}, {0, 62}, false)->GetGameObject();
    award->m_TimeText = Label("Text", time, {116, 30}, {}, 22, "", ScreenPalette::kWhiteBold);
    award->m_Time = time;
    return award;
}

// Builds a strip that scrolls sideways and returns its content, not the viewport: awards put under
// the result move with the scroll and are clipped at 820x180.
GameObject* AwardsStrip(GameObject* parent, ui::Vector2 pos) {
    GameObject* viewport = Node("Awards", parent, {820, 180}, pos);
    viewport->AddComponent<ui::RectMask2D>();
    // A faint dark backing that also gives a drag something to land on in the gaps between awards.
    auto* hit = viewport->AddComponent<ui::Image>();
    hit->color = {0, 0, 0, 0.18f};
    auto* scroll = viewport->AddComponent<ui::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = ui::MovementType::Clamped;
    GameObject* content = Node("Content", viewport, {820, 180});
    RectOfPart(content)->SetAnchors({0, 0.5f}, {0, 0.5f});
    // Anchor and pivot both lie on the left edge, so a wider content grows to the right and the
    // first award stays in view. The content starts as wide as the viewport with nothing to
    // scroll; widened to 1000, it can move by 180.
    RectOfPart(content)->SetPivot({0, 0.5f});
    // Set after the anchors and the pivot, since the position is measured between them.
    RectOfPart(content)->SetAnchoredPosition({0, 0});
    scroll->content = RectOfPart(content);
    return content;
}

// A plate with the skin's back, a title ribbon and the cross.
GameObject* PassPlate(GameObject* root, ui::Vector2 size, engine::Ref<ui::Image>& back, engine::Ref<ui::Image>& header, engine::Ref<ui::Text>& title,
                  engine::Ref<ui::Button>& close) {
    // Makes the frame shared by the skinned pop-ups, writes its four parts into the caller's
    // references and returns the panel, from whose centre the caller places the rest.
    auto* panel = Picture("Panel", root, "bp_popup_back", size, {}, true);
    back = panel;
    GameObject* p = panel->GetGameObject();
    // The header, the title and the cross are placed from the top edge and so follow the plate's
    // size. For 900x1120 the header's centre is at y = 560 - 70 = 490 and the cross at {390, 500}.
    header = Picture("Header", p, "sm_banner", {700, 120}, {0, size.y / 2 - 70}, false);
    title = Label("Title", p, {640, 100}, {0, size.y / 2 - 68}, 48, "", ScreenPalette::kWhiteBold);
    close = CloseButton(p, {size.x / 2 - 60, size.y / 2 - 60}, 90);
    return p;
}

// The pop-up that announces a pass. The pattern mask and the pattern share one place, and the art
// and the reward come after them to stand in front.
BattlePassStartWindow* BuildStartWindow(GameObject* parent) {
    auto* w = PopupWindow<BattlePassStartWindow>(parent, "BattlePassStartWindow", ui::Color{0.05f, 0.04f, 0.08f, 0.72f});
    engine::Ref<ui::Image> back, header;
    GameObject* p = PassPlate(w->GetGameObject(), {900, 1120}, back, header, w->m_HeaderText, w->m_CloseButton);
    w->m_Back = back;
    w->m_Header = header;
    w->m_PatternMask = Picture("PatternMask", p, "white", {860, 540}, {0, 170}, false);
    w->m_Pattern = Picture("Pattern", p, "white", {860, 540}, {0, 170}, false);
    w->m_Art = Picture("Art", p, "white", {520, 420}, {0, 190}, false);
    w->m_Reward = Picture("Reward", p, "white", {150, 150}, {300, 0}, false);
    w->m_Description = Label("Description", p, {780, 180}, {0, -190}, 36, "", kPassBackInkBold);
    w->m_LastTime = Label("Time", p, {600, 60}, {0, -320}, 38, "", kPassBackInkBold);
    ui::Text* caption = nullptr;
    w->m_GoButton = TextButton("GoButton", p, "button_green", {440, 120}, {0, -450}, "", 44, ScreenPalette::kBoldCaption, &caption);
    w->m_ButtonText = caption;
    return w;
}

// Builds the rules window as three sections of the same shape: a subtitle with its ribbon, and
// below it an icon with a description to its right.
BattlePassInfoWindow* BuildInfoWindow(GameObject* parent) {
    auto* w = PopupWindow<BattlePassInfoWindow>(parent, "BattlePassInfoWindow", ui::Color{0.05f, 0.04f, 0.08f, 0.72f});
    engine::Ref<ui::Image> back, header;
    GameObject* p = PassPlate(w->GetGameObject(), {920, 1400}, back, header, w->m_HeaderText, w->m_CloseButton);
    w->m_WindowImage = back;
    w->m_HeaderImage = header;
    // Made before the sections so that it lies behind the middle one.
    w->m_MiddlePanel = Picture("Middle", p, "white", {860, 360}, {0, 30}, false);
    for (int i = 0; i < 3; ++i) {
        // The sections' base heights are 440, 40 and -360. The subtitle is 30 above the base and
        // the icon and text 120 below it, so the first section has them at 470 and 320. The
        // window's arrays need room for three entries.
        const float y = 440 - static_cast<float>(i) * 400;
        w->m_TitleImages[static_cast<std::size_t>(i)] = Picture("Subtitle", p, "white", {600, 70}, {0, y + 30}, false);
        w->m_TitleTexts[static_cast<std::size_t>(i)] = Label("SubtitleText", p, {580, 66}, {0, y + 30}, 38, "", ScreenPalette::kWhiteBold);
        w->m_Icons[static_cast<std::size_t>(i)] = Picture("Icon", p, "white", {170, 170}, {-320, y - 120}, false);
        w->m_Descriptions[static_cast<std::size_t>(i)] =
            Label("Description", p, {580, 220}, {90, y - 120}, 32, "", TextStyle{ui::TextAlignment::Left, {1, 1, 1, 1}, false});
    }
    return w;
}

// The reminder that a pass is running out: art and time left on top, the premium awards and the
// upgrade button below.
BattlePassSoonOverWindow* BuildSoonOverWindow(GameObject* parent) {
    auto* w = PopupWindow<BattlePassSoonOverWindow>(parent, "BattlePassSoonOverWindow", ui::Color{0.05f, 0.04f, 0.08f, 0.72f});
    engine::Ref<ui::Image> back, header;
    GameObject* p = PassPlate(w->GetGameObject(), {920, 1180}, back, header, w->m_HeaderText, w->m_CloseButton);
    w->m_WindowImage = back;
    w->m_HeaderImage = header;
    w->m_MainGradient = Picture("Gradient", p, "white", {880, 420}, {0, 230}, false);
    w->m_Pattern = Picture("Pattern", p, "white", {880, 420}, {0, 230}, false);
    w->m_TopImage = Picture("Top", p, "white", {420, 300}, {0, 260}, false);
    w->m_TopShadowGradient = Picture("TopShadow", p, "white", {880, 60}, {0, 40}, false);
    w->m_TopDescription = Label("TopDescription", p, {800, 90}, {0, 70}, 38, "", ScreenPalette::kWhiteBold);
    w->m_LastTime = Label("Time", p, {700, 56}, {0, 0}, 36, "", kPassBackInkBold);
    w->m_BoostDescription = Label("BoostDescription", p, {800, 90}, {0, -80}, 34, "");
    w->m_BottomShadowGradient = Picture("BottomShadow", p, "white", {880, 220}, {0, -250}, false);
    // The strip shares its centre with the bottom shadow, which is 220 high against 180 and so
    // shows 20 units above and below it. Shift both together.
    w->m_Content = AwardsStrip(p, {0, -250});
    w->m_PremiumAwardsPrefab = [](GameObject* parent) { return BuildAward(parent); };
    w->m_BottomImage = Picture("Bottom", p, "white", {880, 150}, {0, -470}, false);
    ui::Text* caption = nullptr;
    // The label is received in a raw pointer first, because the field that keeps it is an engine
    // reference and cannot be passed as that argument.
    w->m_UpgradeButton = TextButton("UpgradeButton", p, "button_orange", {460, 120}, {0, -470}, "", 42, ScreenPalette::kBoldCaption, &caption);
    w->m_UpgradeText = caption;
    return w;
}

BattlePassEndWindow* BuildEndWindow(GameObject* parent) {
    auto* w = PopupWindow<BattlePassEndWindow>(parent, "BattlePassEndWindow", ui::Color{0.05f, 0.04f, 0.08f, 0.72f});
    engine::Ref<ui::Image> back, header;
    GameObject* p = PassPlate(w->GetGameObject(), {900, 1080}, back, header, w->m_HeaderText, w->m_CloseButton);
    w->m_WindowImage = back;
    w->m_HeaderImage = header;
    w->m_Gradient = Picture("Gradient", p, "white", {860, 420}, {0, 190}, false);
    w->m_Pattern = Picture("Pattern", p, "white", {860, 420}, {0, 190}, false);
    // Made between the pattern and the top picture, so the rays shine over the one and from behind
    // the other.
    w->m_Shine = Picture("Shine", p, "bp_reward_shine", {440, 440}, {0, 190}, false);
    w->m_TopImage = Picture("Top", p, "white", {380, 280}, {0, 200}, false);
    w->m_Description = Label("Description", p, {780, 280}, {0, -180}, 34, "", kPassBackInkBold);
    w->m_BottomImage = Picture("Bottom", p, "white", {860, 150}, {0, -430}, false);
    ui::Text* caption = nullptr;
    w->m_OkButton = TextButton("OkButton", p, "button_green", {420, 120}, {0, -430}, "", 44, ScreenPalette::kBoldCaption, &caption);
    w->m_ButtonText = caption;
    return w;
}

// Uses the common popup_plate instead of PassPlate, so its header colour and title are fixed here
// and do not come from the pass's skin.
RewardWindow* BuildRewardWindow(GameObject* parent) {
    auto* w = PopupWindow<RewardWindow>(parent, "BattlePassRewardWindow", ui::Color{0.05f, 0.04f, 0.08f, 0.72f});
    auto* panel = Picture("Panel", w->GetGameObject(), "popup_plate", {820, 760}, {}, true);
    GameObject* p = panel->GetGameObject();
    Picture("Header", p, "sm_banner", {640, 110}, {0, 310}, false)->color = {0.3f, 0.7f, 0.35f, 1};
    Label("Title", p, {600, 90}, {0, 312}, 46, Utility::Localization::Localize("training_pass/reward_title"), ScreenPalette::kWhiteBold);
    Picture("Shine", p, "bp_reward_shine", {360, 360}, {0, 110}, false);
    w->m_RewardIcon = Picture("Icon", p, "", {220, 220}, {0, 110}, false);
    // The pair spans -225 to -35 and 35 to 225, while the single icon spans -110 to 110. They
    // overlap, so the window has to show either the single icon or the pair.
    w->m_RewardIconOne = Picture("IconOne", p, "", {190, 190}, {-130, 110}, false);
    w->m_RewardIconTow = Picture("IconTwo", p, "", {190, 190}, {130, 110}, false);
    w->m_DescriptionText = Label("Description", p, {720, 150}, {0, -130}, 36, "", kPassInkBold);
    // There is no cross here: the collect button is the window's close button.
    w->m_CloseButton = TextButton("CollectButton", p, "button_green", {400, 120}, {0, -280}, Utility::Localization::Localize("training_pass/collect"), 46);
    return w;
}

// Shows a reward to collect in the upper half and what premium would add in the lower half, each
// with a button of its own.
BattlePassGetRewardWindow* BuildGetRewardWindow(GameObject* parent) {
    auto* w = PopupWindow<BattlePassGetRewardWindow>(parent, "BattlePassGetRewardWindow", ui::Color{0.05f, 0.04f, 0.08f, 0.72f});
    engine::Ref<ui::Image> back, header;
    GameObject* p = PassPlate(w->GetGameObject(), {920, 1240}, back, header, w->m_HeaderText, w->m_CloseButton);
    w->m_WindowImage = back;
    w->m_HeaderImage = header;
    w->m_MainGradient = Picture("Gradient", p, "white", {880, 420}, {0, 250}, false);
    w->m_Pattern = Picture("Pattern", p, "white", {880, 420}, {0, 250}, false);
    // The circle, the stars and the icon share one centre and are made from back to front.
    w->m_ShineCircle = Picture("ShineCircle", p, "bp_reward_shine", {380, 380}, {0, 300}, false);
    w->m_Shine = Picture("Shine", p, "bp_stars", {460, 300}, {0, 300}, false);
    w->m_RewardIcon = Picture("Icon", p, "", {200, 200}, {0, 300}, false);
    w->m_RewardDescription = Label("RewardDescription", p, {800, 70}, {0, 110}, 40, "", ScreenPalette::kWhiteBold);
    ui::Text* getCaption = nullptr;
    w->m_GetButton = TextButton("GetButton", p, "button_green", {380, 100}, {0, 10}, "", 40, ScreenPalette::kBoldCaption, &getCaption);
    w->m_GetText = getCaption;
    w->m_TopShadowGradient = Picture("TopShadow", p, "white", {880, 40}, {0, -60}, false);
    w->m_BoostDescription = Label("BoostDescription", p, {800, 90}, {0, -110}, 34, "");
    w->m_BottomShadowGradient = Picture("BottomShadow", p, "white", {880, 220}, {0, -290}, false);
    w->m_Content = AwardsStrip(p, {0, -290});
    w->m_PremiumAwardsPrefab = [](GameObject* parent) { return BuildAward(parent); };
    w->m_BottomImage = Picture("Bottom", p, "white", {880, 150}, {0, -510}, false);
    ui::Text* caption = nullptr;
    w->m_UpgradeButton = TextButton("UpgradeButton", p, "button_orange", {460, 110}, {0, -510}, "", 42, ScreenPalette::kBoldCaption, &caption);
    w->m_UpgradeText = caption;
    return w;
}

// Asks whether to buy the next level for hard currency. The title is fixed here, while the
// description and the price start blank.
BattlePassSkipLevelWindow* BuildSkipLevelWindow(GameObject* parent) {
    auto* w = PopupWindow<BattlePassSkipLevelWindow>(parent, "BattlePassSkipLevelWindow", ui::Color{0.05f, 0.04f, 0.08f, 0.72f});
    auto* panel = Picture("Panel", w->GetGameObject(), "popup_plate", {800, 640}, {}, true);
    GameObject* p = panel->GetGameObject();
    Picture("Header", p, "sm_banner", {620, 110}, {0, 260}, false)->color = {0.93f, 0.6f, 0.16f, 1};
    Label("Title", p, {580, 90}, {0, 262}, 44, Utility::Localization::Localize("training_pass/skip_stage_title"), ScreenPalette::kWhiteBold);
    w->m_CloseButton = CloseButton(p, {340, 260}, 86);
    w->m_Description = Label("Description", p, {700, 220}, {0, 40}, 36, "", kPassInkBold);
    w->m_BuyButton = ImageButton("BuyButton", p, "button_green", {400, 120}, {0, -200});
    // The gem and the price are children of the button and move with it. The gem spans -142 to -78
    // and the price starts at -70, so a larger gem would run into the number.
    Picture("Gem", w->m_BuyButton->GetGameObject(), "hard_currency", {64, 64}, {-110, 0}, false);
    w->m_PriceText = Label("Price", w->m_BuyButton->GetGameObject(), {220, 100}, {40, 0}, 48, "", ScreenPalette::kWhiteBold);
    return w;
}

// Builds a short notice as a banner. The dim is looked up by the name PopupWindow gives it, so
// renaming that child there breaks this builder.
BattlePassDashBoardWindow* BuildDashBoard(GameObject* parent) {
    auto* w = PopupWindow<BattlePassDashBoardWindow>(parent, "BattlePassDashBoardWindow", ui::Color{0.05f, 0.04f, 0.08f, 0.72f});
    // A banner at the top, not a full plate: the dim stays light. It stands below the place of
    // the treasures' announcement, which a pass level reached by the same deed comes with.
    w->GetGameObject()->Find("Dim")->GetComponent<ui::Image>()->color = {0, 0, 0, 0.25f};
    GameObject* banner = Node("Banner", w->GetGameObject(), {980, 260}, {0, 500});
    // The gradient is the banner's own image, 980x260. The back on top of it is 960x240, so the
    // gradient shows as a rim of 10 units.
    w->m_BackGradient = banner->AddComponent<ui::Image>();
    w->m_BackGradient->sprite = "white";
    w->m_WindowImage = Picture("Back", banner, "white", {960, 240}, {}, false);
    w->m_Icon = Picture("Icon", banner, "white", {200, 200}, {-360, 0}, false);
    w->m_Text = Label("Text", banner, {600, 200}, {90, 0}, 40, "", ScreenPalette::kWhiteBold);
    w->m_CloseButton = CloseButton(banner, {450, 90}, 70);
    return w;
}

// The art and the description are left for SetSkinConfig to fill, and the OK button is the close
// button that InitWindow binds.
BattlePassRewardOfferWindow* BuildRewardOfferWindow(GameObject* parent) {
    auto* w = PopupWindow<BattlePassRewardOfferWindow>(parent, "BattlePassRewardOfferWindow", ui::Color{0.05f, 0.04f, 0.08f, 0.72f});
    auto* panel = Picture("Panel", w->GetGameObject(), "popup_plate", {840, 900}, {}, true);
    GameObject* p = panel->GetGameObject();
    Picture("Header", p, "sm_banner", {640, 110}, {0, 380}, false)->color = {0.93f, 0.6f, 0.16f, 1};
    Label("Title", p, {600, 90}, {0, 382}, 44, Utility::Localization::Localize("training_pass/premium_bought"), ScreenPalette::kWhiteBold);
    w->m_Art = Picture("Art", p, "white", {520, 420}, {0, 90}, false);
    w->m_Description = Label("Description", p, {720, 100}, {0, -200}, 40, "", kPassInkBold);
    w->m_CloseButton = TextButton("OkButton", p, "button_green", {400, 120}, {0, -340}, Utility::Localization::Localize("training_pass/great"), 46);
    return w;
}

GameObject* BuildBoosterIcon(GameObject* parent) {
    auto* object = GameObject::Create("BattlePassBoosterIcon", parent);
    auto* rect = object->AddComponent<ui::RectTransform>();
    // Anchored to the screen root's top right corner, so the offsets below are counted left and
    // down from it and hold at other screen sizes.
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetSizeDelta({88, 88});
    // In the top row, between the briefcase and the settings button: the side column below
    // them is the notify buttons'.
    rect->SetAnchoredPosition({-193, -214});
    auto* icon = object->AddComponent<BattlePassBoosterIcon>();
    // The rays come first so that the icon is drawn over them.
    icon->m_Glow = Decal("Glow", object, "research_shine", {140, 140});
    icon->m_Glow->color = {1, 0.62f, 0.1f, 1};
    // The rays stay off until the icon's component turns them on.
    icon->m_Glow->GetGameObject()->SetActive(false);
    ui::Image* image = Picture("Icon", object, "bp_booster_hud_icon", {88, 88});
    icon->m_Button = object->AddComponent<ui::Button>();
    // The button sits on the holder, which has no picture of its own, so the icon's image is named
    // as the one that shows its pressed state.
    icon->m_Button->targetGraphic = image;
    icon->m_Animator = object->AddComponent<ui::Animator>();
    icon->m_Animator->LoadController("BattlePassBoosterIcon");
    return object;
}

}  // namespace

// Makes one full set of windows and overwrites the manager's fields, so a second call would leave
// the first set in the scene with nothing here pointing to it.
void BattlePassScreensPrefab::Build(GameObject* windowsRoot, BattlePassViewManager& manager) {
    // A static local runs its initialiser once per process, so repeated calls do not register the
    // icon again. It stands before the root check, so the icon can be made even where there is no
    // windows root.
    static const bool registered = WindowPrefab::Register(kBoosterIconPrefab, [](GameObject* parent) { return BuildBoosterIcon(parent); });
    (void)registered;
    if (!windowsRoot) return;
    manager.m_BattlePassWindow = BuildPassWindow(windowsRoot);
    // The same button as in the pass window, not a second one, so the pass window has to be built
    // first.
    manager.m_InfoWindowButton = manager.m_BattlePassWindow->m_InfoButton;
    manager.m_StartWindow = BuildStartWindow(windowsRoot);
    manager.m_InfoWindow = BuildInfoWindow(windowsRoot);
    manager.m_SoonOverWindow = BuildSoonOverWindow(windowsRoot);
    manager.m_BattlePassEndWindow = BuildEndWindow(windowsRoot);
    manager.m_BattlePassRewardWindow = BuildRewardWindow(windowsRoot);
    manager.m_BattlePassGetRewardWindow = BuildGetRewardWindow(windowsRoot);
    manager.m_SkipLevelWindow = BuildSkipLevelWindow(windowsRoot);
    manager.m_BattlePassDashBoardWindow = BuildDashBoard(windowsRoot);
    manager.m_BattlePassRewardOfferWindow = BuildRewardOfferWindow(windowsRoot);
    // Filled last, as it copies the pointers of windows built above. The end, reward and premium
    // thank-you windows are left out, so closing by this list does not touch them. A new window
    // that must go away with the pass has to be added here.
    manager.m_WindowsToCloseAtEnd = {manager.m_BattlePassWindow.Get(),      manager.m_StartWindow.Get(),  manager.m_SoonOverWindow.Get(),
                                     manager.m_BattlePassGetRewardWindow.Get(), manager.m_SkipLevelWindow.Get(), manager.m_BattlePassDashBoardWindow.Get(),
                                     manager.m_InfoWindow.Get()};
}
