/*
 * Runs the lab's popups: buying missing points, resetting spent ones and showing a newly opened
 * research. AtInit wires the buttons, and a Set call or AtShow fills in the content. Prices and
 * changes go through the ResearchController singleton, which is checked for null before use. After
 * a purchase or one island's reset the window reads the controller again and redraws. The
 * opened-research popup plays one tween sequence: SetDefaultWindow puts the parts at their
 * starting values, Fly moves them to the final ones, and OnClickContinue can jump to the end.
 */
#include "screens/Research/ResearchPopups.h"

#include <algorithm>
#include <sstream>

#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/services/ISoundPlayer.h"
#include "progression/Research/ResearchController.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Common/WindowClose.h"
#include "ui/Hud/HudWindows.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"

namespace {
ResearchController* Lab() { return ResearchController::Instance(); }

}  // namespace

// ---------------------------------------------------------------- not enough points

void NotEnoughtResearchPointsWindow::AtInit() {
    m_Subscriptions.push_back(WindowClose::WhileHeld(close, this));
    if (indicatorSoft) m_Subscriptions.push_back(indicatorSoft->onClick.Subscribe([] { HudWindows::ShopAt(ShopTab::Instances); }));
    if (indicatorHard) m_Subscriptions.push_back(indicatorHard->onClick.Subscribe([] { HudWindows::ShopAt(ShopTab::Dollars); }));
    // The buttons capture the card's index rather than a reference to the card, and Buy checks the
    // index against the list again at the click.
    for (std::size_t i = 0; i < shopCardResearch.size(); ++i) {
        ResearchPointsCard& card = shopCardResearch[i];
        if (card.softButton) m_Subscriptions.push_back(card.softButton->onClick.Subscribe([this, i] { Buy(i, false); }));
        if (card.hardButton) m_Subscriptions.push_back(card.hardButton->onClick.Subscribe([this, i] { Buy(i, true); }));
    }
}

NotEnoughtResearchPointsWindow& NotEnoughtResearchPointsWindow::SetWindow(const std::string& icon, Island island, int missing,
                                                                          const std::string& currencySprite) {
    continent = island;
    if (mainIconResearch) mainIconResearch->sprite = icon;
    if (NotEnoughtPoint)
        NotEnoughtPoint->SetText(CompositeFormat::Format(TextLocalizer::Localize("ResearchNotEnough_Missing"), {std::to_string(missing)}));
    for (ResearchPointsCard& card : shopCardResearch) {
        // Set before SetPrices runs, because the soft price depends on the card's island; the hard
        // price depends on the amount alone.
        card.continent = island;
        if (card.pointIcon) card.pointIcon->sprite = icon;
        // An empty currencySprite means keep the picture that is already there.
        if (card.softIcon && !currencySprite.empty()) card.softIcon->sprite = currencySprite;
        if (card.amountText)
            card.amountText->SetText(CompositeFormat::Format(TextLocalizer::Localize("ResearchNotEnough_Card"), {std::to_string(card.amount)}));
    }
    if (iconSoftIndicator && !currencySprite.empty()) iconSoftIndicator->sprite = currencySprite;
    SetPrices();
    return *this;
}

void NotEnoughtResearchPointsWindow::AtShow() {
    GetGameObject()->SetActive(true);
    // Wallet events are followed only between AtShow and AtClose. Clearing first keeps a second
    // show from adding a second set of listeners.
    m_WalletSubscriptions.clear();
    if (auto* soft = SoftCurrencyController::Instance())
        m_WalletSubscriptions.push_back(soft->OnValueAdded.Subscribe([this](const auto&, Island) { UpdatePricesColor(); }));
    if (auto* hard = HardCurrencyController::Instance())
        m_WalletSubscriptions.push_back(hard->OnValueAdded.Subscribe([this](const auto&) { UpdatePricesColor(); }));
}

void NotEnoughtResearchPointsWindow::AtClose() {
    m_WalletSubscriptions.clear();
    GetGameObject()->SetActive(false);
}

void NotEnoughtResearchPointsWindow::SetPrices() {
    ResearchController* lab = Lab();
    if (!lab) return;
    for (ResearchPointsCard& card : shopCardResearch) {
        if (card.softPrice) card.softPrice->SetText(lab->GetSoftPrice(card.amount, card.continent).ToShortValue());
        if (card.hardPrice) card.hardPrice->SetText(lab->GetHardPrice(card.amount).ToShortValue());
    }
    // The colours depend on the same prices, so they are brought up to date in the same pass.
    UpdatePricesColor();
}

// Compares each price with the wallet and refreshes the two balance texts. It also runs on each
// wallet event while the window is shown, and leaves the price texts themselves to SetPrices.
void NotEnoughtResearchPointsWindow::UpdatePricesColor() {
    ResearchController* lab = Lab();
    if (!lab) return;
    auto* soft = SoftCurrencyController::Instance();
    auto* hard = HardCurrencyController::Instance();
    // Dark enough to read on the green and the blue buttons.
    constexpr engine::Color kGood{1, 1, 1, 1}, kBad{0.5f, 0.04f, 0.04f, 1};
    for (ResearchPointsCard& card : shopCardResearch) {
        // The null check is part of the condition, so without a wallet the price takes the colour
        // for too expensive.
        if (card.softPrice) card.softPrice->color = soft && soft->CanBuyAtIsland(lab->GetSoftPrice(card.amount, card.continent), card.continent) ? kGood : kBad;
        if (card.hardPrice) card.hardPrice->color = hard && hard->CanBuy(lab->GetHardPrice(card.amount)) ? kGood : kBad;
    }
    if (indicatorSoftText && soft) indicatorSoftText->SetText(soft->GetCurrencyValue(continent)->ToShortValue());
    if (indicatorHardText && hard) indicatorHardText->SetText(hard->CurrencyValue()->ToShortValue());
}

void NotEnoughtResearchPointsWindow::Buy(std::size_t card, bool hard) {
    ResearchController* lab = Lab();
    if (!lab || card >= shopCardResearch.size()) return;
    const ResearchPointsCard& offer = shopCardResearch[card];
    const bool bought = hard ? lab->BuyPointsHard(offer.amount, offer.continent) : lab->BuyPointsSoft(offer.amount, offer.continent);
    // A refused purchase ends here, with no sound and no redraw.
    if (!bought) return;
    if (auto* sound = m_SoundPlayer.Get()) sound->PlaySoudByType(services::SoundType::shop_purchase);
    // The window stays open after a purchase, so prices, colours and balances are read again for
    // the next one.
    SetPrices();
}

// ---------------------------------------------------------------- reset window

void ResetResearchPointWindow::AtInit() {
    m_Subscriptions.push_back(WindowClose::WhileHeld(close, this));
    if (resetAll) m_Subscriptions.push_back(resetAll->onClick.Subscribe([this] { OnClickAllReset(); }));
    for (const ResetResearchline& row : resetResearchlines) {
        // Copied to a local so that the click handler holds the island itself and not a reference
        // to the row.
        const Island island = row.island;
        if (row.resetButton) m_Subscriptions.push_back(row.resetButton->onClick.Subscribe([this, island] { Resetisland(island); }));
    }
}

// Fills each row with the points spent on its island. For example, with 3 spent on one island and
// none on another, the first row's button works, the second's is disabled, and resetAll works
// because at least one row has something to give back. The total is shown as passed in, not added
// up from the rows.
ResetResearchPointWindow& ResetResearchPointWindow::SetWindow(int all, const std::vector<ResearchDataIsland>& entries) {
    if (allAmountPointText) allAmountPointText->SetText(CompositeFormat::Format(TextLocalizer::Localize("ResearchReset_Spent"), {std::to_string(all)}));
    bool any = false;
    for (ResetResearchline& row : resetResearchlines) {
        // A row whose island has no entry keeps this 0 and so gets a disabled button.
        int spent = 0;
        for (const auto& entry : entries)
            if (entry.island == row.island) {
                spent = entry.LocalData.Spent();
                break;
            }
        any = any || spent > 0;
        if (row.amountPoint) row.amountPoint->SetText(std::to_string(spent));
        if (row.resetButton) row.resetButton->interactable = spent > 0;
    }
    if (resetAll) resetAll->interactable = any;
    return *this;
}

void ResetResearchPointWindow::Resetisland(Island island) {
    ResearchController* lab = Lab();
    if (!lab) return;
    lab->ResetResearches(island);
    // The window stays open after one island's reset, so the rows and the total are read again
    // from the controller.
    if (lab->GetData()) SetWindow(lab->AllPointsToReset(), lab->GetData()->researchDataIslands);
}

void ResetResearchPointWindow::OnClickAllReset() {
    if (ResearchController* lab = Lab()) lab->ResetResearches();
    // Unlike the reset of one island, this closes the window, even when there is no controller.
    Close();
}

// ---------------------------------------------------------------- opened research

void OpenResearchPopap::AtInit() {
    if (continueButton) m_Continue = continueButton->onClick.Subscribe([this] { OnClickContinue(); });
}

OpenResearchPopap& OpenResearchPopap::SetOpenResearchPopap(const ResearchDescription& description, engine::Vector3 startPosition) {
    Fly(description.Config.icon, startPosition);
    // The level is the index into the values: with three values, level 2 takes the last one, and
    // level 3 falls outside the table and shows 0.
    const float value =
        description.Data.level < static_cast<int>(description.Config.values.size()) ? description.Config.values[static_cast<std::size_t>(description.Data.level)] : 0.0f;
    if (titleText) titleText->SetText(TextLocalizer::Localize("ResearchOpened_Title"));
    if (youAsomeText) youAsomeText->SetText(CompositeFormat::Format(TextLocalizer::Localize(description.Config.desc_text), {ScreenHelpers::ShortNumber(value)}));
    return *this;
}

namespace {
using tween::Tween;
using engine::Vector3;

tween::TweenPtr ScaleTo(engine::GameObject* object, float scale, float seconds) {
    // The tween may run after this function has returned, so both callbacks hold a Ref and test it
    // at each step.
    engine::Ref<engine::GameObject> target(object);
    return Tween::To<Vector3>([target] { return target ? target->localScale : Vector3::One(); },
                              [target](Vector3 v) {
                                  if (target) target->localScale = v;
                              },
                              Vector3{scale, scale, 1}, seconds)
        ->SetTarget(object);
}

// Changes just the alpha, so the graphic keeps its red, green and blue.
tween::TweenPtr FadeTo(ui::Graphic* graphic, float alpha, float seconds) {
    engine::Ref<ui::Graphic> target(graphic);
    return Tween::To<float>([target] { return target ? target->color.a : 0.0f; },
                            [target](float a) {
                                if (target) target->color.a = a;
                            },
                            alpha, seconds)
        ->SetTarget(graphic);
}

// The same fade for a whole group: a CanvasGroup's alpha applies to its children too.
tween::TweenPtr FadeTo(ui::CanvasGroup* group, float alpha, float seconds) {
    engine::Ref<ui::CanvasGroup> target(group);
    return Tween::To<float>([target] { return target ? target->alpha : 0.0f; },
                            [target](float a) {
                                if (target) target->alpha = a;
                            },
                            alpha, seconds)
        ->SetTarget(group);
}

// One jump along a parabola, the way there eased in.
tween::TweenPtr JumpTo(engine::GameObject* object, Vector3 to, float power, float seconds) {
    engine::Ref<engine::GameObject> target(object);
    // The start point is taken at the first step, not when the tween is built, so the jump begins
    // wherever the object is by then. Shared pointers let copies of the callback see the same
    // start point and flag.
    auto from = std::make_shared<Vector3>();
    auto started = std::make_shared<bool>(false);
    return Tween::Float(0, 1, seconds,
                        [target, to, power, from, started](float t) {
                            if (!target) return;
                            if (!*started) {
                                *from = target->GetPosition();
                                *started = true;
                            }
                            // The easing is written into the formula, which is why the tween
                            // itself is linear. At t = 0.5 the object has covered a quarter of the
                            // way, and the lift is power * 4 * 0.5 * 0.5, the full power. At t = 1
                            // the lift is 0 and the object is exactly at its target.
                            const float k = t * t;
                            Vector3 p = *from + (to - *from) * k;
                            p.y += power * 4 * t * (1 - t);
                            target->SetPosition(p);
                        })
        ->SetEase(tween::Ease::Linear)
        ->SetTarget(object);
}

// Turns a reference that may be empty into its object or null, so the lists below can name
// optional parts without checking each one first.
template <typename T>
engine::GameObject* PartObject(const engine::Ref<T>& ref) {
    return ref ? ref->GetGameObject() : nullptr;
}
// This overload covers references that already point to an object, so both kinds can be passed in
// the same way.
engine::GameObject* PartObject(const engine::Ref<engine::GameObject>& ref) { return ref.Get(); }
}  // namespace

// The shine's rotation is a tween of its own, outside the sequence, and loops without end, so
// killing the sequence alone would leave it running.
void OpenResearchPopap::KillTweens() {
    if (m_Sequence) m_Sequence->Kill();
    m_Sequence = nullptr;
    if (rotateShine) rotateShine->Kill();
    rotateShine = nullptr;
}

void OpenResearchPopap::OnDestroy() { KillTweens(); }

// Stops a running animation before resetting, or its next step would overwrite the values set
// here. The small scales and low alphas are the points from which Fly grows and fades the parts
// in.
void OpenResearchPopap::SetDefaultWindow() {
    KillTweens();
    if (popap) {
        popap->SetActive(false);
        popap->localScale = {0.3f, 0.3f, 1};
        if (auto* group = popap->GetComponent<ui::CanvasGroup>()) group->alpha = 0.1f;
    }
    // The rotation starts from the current angle, so it is put back to 0 for each new showing.
    if (shine) shine->GetGameObject()->localRotation = 0;
    ScreenHelpers::SetShown(PartObject(movingImage), true);
    if (flyer) {
        flyer->SetActive(false);
        flyer->localScale = Vector3::One();
        if (auto* rect = flyer->GetComponent<ui::RectTransform>()) rect->SetAnchors({0.5f, 0.56f}, {0.5f, 0.56f});
    }
    for (engine::GameObject* object : {PartObject(titleText), PartObject(youAsomeText), PartObject(continueButton)})
        if (object) object->localScale = {0.3f, 0.3f, 1};
    if (titleText) titleText->color.a = 0;
    if (youAsomeText) youAsomeText->color.a = 0;
    if (continueButton)
        if (auto* image = continueButton->GetGameObject()->GetComponent<ui::Image>()) image->color.a = 0;
    if (movingImage) movingImage->GetGameObject()->localScale = {2, 2, 1};
    if (shine) shine->GetGameObject()->localScale = Vector3::One();
    // Hidden until their turn: Fly shows the background at once and the others through callbacks
    // in the sequence.
    for (engine::GameObject* object : {PartObject(backGroundPopap), PartObject(titleText), PartObject(youAsomeText), PartObject(continueButton), PartObject(shine)})
        ScreenHelpers::SetShown(object, false);
}

void OpenResearchPopap::Fly(const std::string& icon, Vector3 startPosition) {
    SetDefaultWindow();
    // These five parts are required, and without one of them nothing is animated. The title, the
    // description and the button are optional and are checked later, one by one.
    if (!flyer || !movingImage || !placeToMove || !shine || !popap) return;
    flyer->SetActive(true);
    movingImage->sprite = icon;
    flyer->SetPosition(startPosition);
    // The picture sits at the centre of the flyer, so moving the flyer carries it along.
    movingImage->GetGameObject()->localPosition = {};
    flyer->localScale = Vector3::One();
    ScreenHelpers::SetShown(PartObject(backGroundPopap), true);

    // The callbacks below run later, when the popup may be gone, so they use this reference
    // instead of the bare pointer.
    engine::Ref<OpenResearchPopap> self(this);
    engine::GameObject* shineObject = shine->GetGameObject();
    auto* group = popap->GetComponent<ui::CanvasGroup>();
    // Makes a callback that shows one object, because a part must stay hidden until the sequence
    // reaches it.
    auto appear = [](engine::GameObject* object) {
        return [ref = engine::Ref<engine::GameObject>(object)] {
            if (ref) ref->SetActive(true);
        };
    };
    auto sequence = tween::Sequence::Create();
    // The jump and the two scalings are joined with the same 0.7 seconds, so the flight and the
    // growth end together.
    sequence->Join(JumpTo(flyer.Get(), placeToMove->GetPosition(), jumpPower, 0.7f)->SetEase(tween::Ease::Linear));
    sequence->Join(ScaleTo(movingImage->GetGameObject(), 2, 0.7f));
    sequence->Join(ScaleTo(flyer.Get(), 1.7f, 0.7f));
    sequence->AppendCallback(appear(shineObject));
    sequence->Join(ScaleTo(shineObject, 3.8f, 0.3f)->SetEase(tween::Ease::InQuad));
    // Started from a callback rather than added to the sequence: an endless tween inside it would
    // keep the sequence from finishing.
    sequence->AppendCallback([self] {
        if (!self || !self->shine) return;
        // Half a turn every three seconds, each turn going on from the last.
        engine::Ref<engine::GameObject> turning(self->shine->GetGameObject());
        const float start = turning->localRotation;
        self->rotateShine = Tween::Float(0, 180, 3,
                                         [turning, start](float angle) {
                                             if (turning) turning->localRotation = start + angle;
                                         })
                                ->SetEase(tween::Ease::Linear)
                                ->SetLoops(-1, tween::LoopType::Incremental)
                                ->SetTarget(turning.Get());
    });
    sequence->AppendCallback(appear(popap.Get()));
    sequence->Join(ScaleTo(popap.Get(), 1, 0.2f));
    if (group) sequence->Join(FadeTo(group, 1, 0.2f));
    sequence->Join(ScaleTo(shineObject, 2.5f, 0.8f)->SetEase(tween::Ease::Linear));
    // The raw pointers are used just while the sequence is being built; the callbacks and tweens
    // made from them keep their own references.
    struct Step {
        engine::GameObject* object;
        ui::Graphic* graphic;
        float seconds;
    };
    ui::Graphic* buttonImage = continueButton ? continueButton->GetGameObject()->GetComponent<ui::Image>() : nullptr;
    const Step steps[] = {{PartObject(titleText), titleText.Get(), 0.2f},
                          {PartObject(youAsomeText), youAsomeText.Get(), 0.2f},
                          {PartObject(continueButton), buttonImage, 0.4f}};
    // The parts come in one after another, each fading while it grows. With all three present this
    // takes 0.2 + 0.2 + 0.4 = 0.8 seconds. A button without an Image grows without a fade.
    for (const Step& step : steps) {
        if (!step.object) continue;
        sequence->AppendCallback(appear(step.object));
        sequence->Append(ScaleTo(step.object, 1, step.seconds));
        if (step.graphic) sequence->Join(FadeTo(step.graphic, 1, step.seconds));
    }
    // An empty m_Sequence tells OnClickContinue that the animation has already ended.
    sequence->AppendCallback([self] {
        if (self) self->m_Sequence = nullptr;
    });
    sequence->SetTarget(this);
    m_Sequence = sequence;
}

void OpenResearchPopap::OnClickContinue() {
    if (rotateShine) rotateShine->Kill();
    rotateShine = nullptr;
    // A tap before the end shows the popup as it ends.
    if (m_Sequence) {
        // Completing runs the sequence's last callback, which empties m_Sequence, so a local copy
        // is needed to call Kill afterwards.
        auto playing = m_Sequence;
        playing->Complete();
        playing->Kill();
        m_Sequence = nullptr;
    }
    // The icon and the background stay shown when Close is called, while the popup and the shine
    // are already hidden.
    ScreenHelpers::SetShown(PartObject(flyer), true);
    ScreenHelpers::SetShown(PartObject(shine), false);
    ScreenHelpers::SetShown(popap.Get(), false);
    ScreenHelpers::SetShown(PartObject(backGroundPopap), true);
    Close();
}

// ---------------------------------------------------------------- reset price

void ResetResearchWindow::AtInit() {
    m_Buy = WindowClose::WhileHeld(buy_button, this);
}

void ResetResearchWindow::AtShow() {
    GetGameObject()->SetActive(true);
    const ResearchController* lab = Lab();
    if (!lab) return;
    // Spent points are those obtained less those still held: 12 obtained and 5 held give 7. The
    // result can't go below 0.
    const int spent = std::max(0, lab->Obtained() - lab->Amount());
    if (price) price->SetText(ScreenHelpers::ShortNumber(static_cast<float>(lab->ResetPrice())));
    if (count) count->SetText(std::to_string(spent));
    if (label) label->SetText(CompositeFormat::Format(TextLocalizer::Localize(format), {std::to_string(spent)}));
}

// ---------------------------------------------------------------- reset notice

void ResetPopap::AtInit() {
    m_Subscriptions.push_back(WindowClose::WhileHeld(closeButton, this));
    if (goToButton)
        m_Subscriptions.push_back(goToButton->onClick.Subscribe([this] {
            // Close is called before the lab's window is opened, and still happens when there is
            // no controller to open it.
            Close();
            if (ResearchController* lab = Lab()) lab->OpenWindow();
        }));
}
