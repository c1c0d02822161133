/*
 * Plays the opening of a chest: it hops up and opens, then the cards fly one after another to
 * their places. Set sorts the results, fills the resting cards and their flying copies, locks the
 * window and starts a sequence that calls Fly for each shown card and Finish at the end.
 * m_LockExit covers the reveal, m_Hiding the chest's hide animation, and m_Revealed counts the
 * cards in place. One index links m_Results, m_Cards and m_Flyers, so their order must not change
 * after Set.
 */
#include "screens/Shop/OpenCheastWindow.h"

#include <algorithm>
#include <cmath>

#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/services/ISoundPlayer.h"
#include "progression/Cards/CardConfig.h"
#include "screens/Cards/CardsWindow.h"
#include "ui/Windows/WindowController.h"

namespace {
// Rarities without a case of their own, Common among them, get the grey default.
ui::Color RarityTint(RarityObject rarity) {
    switch (rarity) {
        case RarityObject::Legendary: return {1.0f, 0.72f, 0.2f, 1};
        case RarityObject::Zedo: return {0.68f, 0.38f, 0.88f, 1};
        case RarityObject::Rare: return {0.3f, 0.56f, 0.88f, 1};
        default: return {0.62f, 0.64f, 0.68f, 1};
    }
}

// Needs a result whose Desc is set; it is dereferenced without a check.
void Fill(OpenCheastWindow::CardView& view, const CardProgressResult& result) {
    const CardConfig& card = result.Desc->Config();
    if (ui::Image* back = view.back.Get()) back->color = RarityTint(card.rarity);
    if (ui::Image* preview = view.preview.Get()) preview->sprite = card.preview;
    if (ui::Text* name = view.name.Get()) name->SetText(TextLocalizer::Localize(card.Card_name()));
    if (ui::Text* plus = view.plusAmount.Get()) plus->SetText("+" + std::to_string(OpenCheastWindow::Gained(result)));
    if (engine::GameObject* mark = view.newMark.Get()) mark->SetActive(result.NewCard());
}
}  // namespace

float OpenCheastWindow::FlightTime(int i) { return std::pow(0.9f, static_cast<float>(i + 4)); }

// Seconds from the start of the sequence to the take-off of card i. With openDuration 1, card 0
// leaves at 1.6, card 1 at 1 + 0.45 + 0.590 = 2.04 and card 2 at 1 + 0.3 + 0.590 + 0.531 = 2.42.
// Card 0 lands at about 2.26, so neighbouring flights overlap.
float OpenCheastWindow::RevealTime(int i, float openDuration) {
    float t = openDuration + 0.6f - 0.15f * static_cast<float>(i);
    for (int j = 0; j < i; ++j) t += std::pow(0.9f, static_cast<float>(j + 5));
    return t;
}

// Cards won, counted across level-ups. From level 1 with 3 cards to level 3 with 2, with
// thresholds of 10 and 20 for levels 1 and 2, it is 2 - 3 + 10 + 20 = 29. Without a level-up it is
// just the difference of the counts.
int OpenCheastWindow::Gained(const CardProgressResult& result) {
    // Every level passed took its whole threshold.
    int gained = result.EndCount() - result.StartCount;
    for (int level = result.StartLevel; level < result.EndLevel(); ++level) gained += result.Desc->Config().GetInfo(level).treshold;
    return gained;
}

// Ascending by the enumerator's number, so the order of RarityObject decides which card flies
// last. The stable sort keeps cards of equal rarity in the order they came.
void OpenCheastWindow::Order(std::vector<CardProgressResult>& results) {
    std::stable_sort(results.begin(), results.end(), [](const CardProgressResult& a, const CardProgressResult& b) {
        return static_cast<int>(a.Desc->Config().rarity) < static_cast<int>(b.Desc->Config().rarity);
    });
}

void OpenCheastWindow::AtInit() {
    engine::Ref<OpenCheastWindow> self(this);
    if (ui::Button* close = m_CloseButton.Get())
        close->onClick.AddListener([self] {
            // Ignores taps during the reveal and repeated taps while the hide animation is already
            // playing.
            if (!self || self->m_LockExit || self->m_Hiding) return;
            TweenAnimCheastOpen* anim = self->cheast_anim.Get();
            if (!anim) {
                self->Close();
                return;
            }
            // Close is not called here: the OnHide subscription below does it when the animation
            // reports its end.
            self->m_Hiding = true;
            anim->PlayHide();
        });
    if (TweenAnimCheastOpen* anim = cheast_anim.Get()) {
        m_AnimSubscriptions.push_back(anim->OnStartHide.Subscribe([self] {
            if (!self) return;
            for (CardView& view : self->m_Cards)
                if (engine::GameObject* root = view.root.Get()) root->SetActive(false);
        }));
        m_AnimSubscriptions.push_back(anim->OnHide.Subscribe([self] {
            // The flag limits this to a hide begun by the close button; any other OnHide leaves
            // the window open.
            if (self && self->m_Hiding) self->Close();
        }));
    }
    for (std::size_t i = 0; i < m_Cards.size(); ++i)
        if (ui::Button* button = m_Cards[i].button.Get())
            button->onClick.AddListener([self, i] {
                if (self) self->ShowCard(i);
            });
}

void OpenCheastWindow::ShowCard(std::size_t index) {
    if (m_LockExit || index >= m_Results.size() || !m_Results[index].Desc) return;
    const CardConfig& card = m_Results[index].Desc->Config();
    WindowController* windows = WindowController::Instance();
    CardsWindow* cards = windows ? windows->GetWindow<CardsWindow>() : nullptr;
    if (!cards) return engine::Debug::LogError("OpenCheastWindow >> no cards window to show card " + std::to_string(card.card_id));
    // card is still used after this: AtClose leaves m_Results, through which it was reached,
    // untouched.
    Close();
    // Also while the cards' HUD button is still locked: these are the player's cards now.
    cards->Show();
    cards->SelectGroupAndScrollToCards(card.Group(), card.card_id);
}

OpenCheastWindow& OpenCheastWindow::Set(const std::string& chestSprite, const CheastConfig& config, std::vector<CardProgressResult> results) {
    m_Config = config;
    // Must come before the fill loop, which pairs results with places by index.
    Order(results);
    m_Results = std::move(results);
    if (ui::Text* label = title.Get()) label->SetText(TextLocalizer::Localize(config.cheastNameLocalization));
    if (ui::Image* picture = cheast.Get()) {
        picture->sprite = chestSprite.empty() ? config.Icon() : chestSprite;
        picture->GetGameObject()->SetActive(true);
    }
    for (std::size_t i = 0; i < m_Cards.size(); ++i) {
        if (engine::GameObject* root = m_Cards[i].root.Get()) root->SetActive(false);
        if (i < m_Results.size()) Fill(m_Cards[i], m_Results[i]);
        // There may be fewer flyers than places; Fly then shows the resting card without a flight.
        if (i >= m_Flyers.size()) continue;
        if (engine::GameObject* root = m_Flyers[i].root.Get()) {
            // A flight of the chest opened before lands nowhere.
            tween::Tween::Kill(static_cast<engine::Object*>(root));
            root->SetActive(false);
        }
        if (i < m_Results.size()) Fill(m_Flyers[i], m_Results[i]);
    }
    if (m_Results.size() > m_Cards.size())
        engine::Debug::LogError("OpenCheastWindow >> " + std::to_string(m_Results.size()) + " cards and " + std::to_string(m_Cards.size()) +
                                " places: the rest are given but not shown");
    m_Revealed = 0;
    // Closing and card taps stay blocked until Finish lifts this.
    m_LockExit = true;
    m_Hiding = false;
    if (ui::Button* close = m_CloseButton.Get()) close->GetGameObject()->SetActive(false);
    BuildOpenTweenAnimation();
    return *this;
}

void OpenCheastWindow::BuildOpenTweenAnimation() {
    // A sequence still running from an earlier Set would otherwise reveal cards and unlock the
    // window in the middle of the new opening.
    if (m_ShowSequence) m_ShowSequence->Kill();
    if (auto* sound = m_SoundPlayer.Get()) sound->PlaySoudByType(services::SoundType::popup_reward);
    TweenAnimCheastOpen* anim = cheast_anim.Get();
    if (anim) anim->Config = m_Config;
    // Without a chest animation this is 0, and the first card leaves after 0.6 seconds.
    const float openDuration = anim ? anim->OpenDuration() : 0;
    const int shown = static_cast<int>(std::min(m_Results.size(), m_Cards.size()));
    engine::Ref<OpenCheastWindow> self(this);
    auto sequence = tween::Sequence::Create();
    m_ShowSequence = sequence;
    if (anim && anim->img) {
        // Shown where the card had it, the chest hops up to where it opens.
        engine::GameObject* chest = anim->img->GetGameObject();
        anim->img->color.a = 1;
        chest->localScale = engine::Vector3::One();
        chest->localPosition.x = anim->default_pos.x;
        chest->localPosition.y = anim->default_pos.y;
        engine::Ref<engine::GameObject> ref(chest);
        const engine::Vector2 from = anim->default_pos, to = cheast_target_position;
        const float power = cheast_jump;
        sequence->Append(tween::Tween::Float(0, 1, kJumpTime, [ref, from, to, power](float t) {
            if (!ref) return;
            ref->localPosition.x = from.x + (to.x - from.x) * t;
            // The last term is an arc that is zero at both ends and peaks halfway: with power 100
            // it adds 75 at t = 0.25 and 100 at t = 0.5.
            ref->localPosition.y = from.y + (to.y - from.y) * t + power * 4 * t * (1 - t);
        }));
        sequence->AppendCallback([self] {
            if (self && self->cheast_anim) self->cheast_anim->PlayOpen(self->cheast_target_position);
        });
        // PlayOpen is only started by the callback, so this interval holds the sequence for the
        // opening's length before the shine.
        sequence->AppendInterval(openDuration);
        sequence->AppendCallback([self] {
            if (self && self->cheast_anim) self->cheast_anim->ShineTween();
        });
    }
    float end = sequence->Duration(false);
    for (int i = 0; i < shown; ++i) {
        // Measured from the start of the sequence, so the hop is part of this time and not added
        // to it.
        const float at = RevealTime(i, openDuration);
        sequence->InsertCallback(at, [self, i] {
            if (self) self->Fly(i);
        });
        // Finish waits for whichever ends later, the chest's part or the latest landing.
        end = std::max(end, at + FlightTime(i));
    }
    sequence->InsertCallback(end, [self] {
        if (self) self->Finish();
    });
    // Lets the reveal, and with it the unlocking in Finish, go on while the time scale is zero.
    sequence->SetIgnoreTimeScale(true);
    sequence->SetTarget(this);
    sequence->Play();
}

// Flies the copy from startPositionCard to the resting card's place, then swaps the two. If either
// object is missing, the reveal happens at once.
void OpenCheastWindow::Fly(int index) {
    const std::size_t i = static_cast<std::size_t>(index);
    engine::GameObject* place = i < m_Cards.size() ? m_Cards[i].root.Get() : nullptr;
    engine::GameObject* copy = i < m_Flyers.size() ? m_Flyers[i].root.Get() : nullptr;
    engine::Ref<OpenCheastWindow> self(this);
    const auto reveal = [self, i, copy = engine::Ref<engine::GameObject>(copy)] {
        if (!self) return;
        if (copy) copy->SetActive(false);
        if (i < self->m_Cards.size())
            if (engine::GameObject* root = self->m_Cards[i].root.Get()) root->SetActive(true);
        const int shown = static_cast<int>(std::min(self->m_Results.size(), self->m_Cards.size()));
        // Finish is due at the moment the last flight lands and may set the full count first; the
        // cap keeps a landing after it from counting past shown.
        self->m_Revealed = std::min(self->m_Revealed + 1, shown);
    };
    if (!place || !copy) {
        reveal();
        return;
    }
    const engine::Vector2 from = startPositionCard, to{place->localPosition.x, place->localPosition.y};
    copy->localPosition.x = from.x;
    copy->localPosition.y = from.y;
    // Starts almost edge-on; the second tween widens the card to full size during the flight.
    copy->localScale = {0.01f, 1, 1};
    copy->SetActive(true);
    engine::Ref<engine::GameObject> ref(copy);
    const float time = FlightTime(index);
    tween::Tween::Float(0, 1, time, [ref, from, to](float t) {
        if (!ref) return;
        ref->localPosition.x = from.x + (to.x - from.x) * t;
        ref->localPosition.y = from.y + (to.y - from.y) * t;
    })->SetEase(tween::Ease::InQuad)->SetIgnoreTimeScale(true)->SetTarget(copy);
    // Runs as long as the movement, so its completion marks the landing. OutBack goes slightly
    // beyond full width before it settles.
    tween::Tween::Float(0.01f, 1, time, [ref](float w) {
        if (ref) ref->localScale.x = w;
    })->SetEase(tween::Ease::OutBack)->SetIgnoreTimeScale(true)->SetTarget(copy)->OnComplete(reveal);
}

void OpenCheastWindow::Finish() {
    // A card whose flight did not end (its copy gone) still takes its place.
    const int shown = static_cast<int>(std::min(m_Results.size(), m_Cards.size()));
    // Uses the count of revealed cards as the first index still to show.
    for (int i = m_Revealed; i < shown; ++i)
        if (engine::GameObject* root = m_Cards[static_cast<std::size_t>(i)].root.Get()) root->SetActive(true);
    m_Revealed = std::max(m_Revealed, shown);
    m_LockExit = false;
    if (ui::Button* close = m_CloseButton.Get()) close->GetGameObject()->SetActive(true);
    ShowTweenCompleted.Invoke();
}

void OpenCheastWindow::AtClose() {
    // Stops the remaining take-offs and Finish from running on a closed window. Flights already
    // under way are separate tweens targeting the copies, and the next Set kills those.
    if (m_ShowSequence) m_ShowSequence->Kill();
    m_ShowSequence.reset();
    m_Hiding = false;
    if (TweenAnimCheastOpen* anim = cheast_anim.Get()) anim->CloseChest();
    GetGameObject()->SetActive(false);
}
