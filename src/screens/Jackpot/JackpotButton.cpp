/*
 * Shows, hides and wires the jackpot's button, which holds two moles, one picked by the party
 * flag. ShowButton turns everything on at once, while both hides hand HideCompletion to the mole,
 * and the button's object goes off only when the mole runs it. A hide must get the same flag as
 * the show before it: the other mole is inactive, so the button would vanish without a clip.
 */
#include "screens/Jackpot/JackpotButton.h"

#include "platform/engine/GameObject.h"
#include "world/Locations/LocationsController.h"

void JackpotButton::Init(std::function<void()> clickCallback) {
    // Each call swaps the callback, but the listeners are added once; the tap reads the field, so
    // it runs the newest one.
    m_ClickCallback = std::move(clickCallback);
    if (m_WasInitialized) return;
    m_WasInitialized = true;
    engine::Ref<JackpotButton> self(this);
    if (ui::Button* button = m_JackpotButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (!self) return;
            // Runs a copy, since the callback may call Init and replace the field meanwhile.
            if (auto callback = self->m_ClickCallback) callback();
        });
    }
    if (LocationsController* locations = LocationsController::Instance())
        m_OnLocationChange = locations->OnLocationChange().Subscribe([self](LocationKey) {
            // A shown button keeps the coin of the reward it offers.
            if (self && !self->m_IsShow) self->RefreshIcon();
        });
}

void JackpotButton::RefreshIcon() {
    ui::Image* icon = m_CurrencyIcon.Get();
    const LocationsController* locations = LocationsController::Instance();
    if (icon && locations) icon->sprite = locations->GetCurrentSpriteCurrency();
}

void JackpotButton::ShowButton(bool party) {
    m_IsShow = true;
    RefreshIcon();
    if (ui::Button* button = m_JackpotButton.Get()) {
        button->interactable = true;
        button->RefreshTint();
        button->GetGameObject()->SetActive(true);
    }
    if (MoleAnimationController* plain = m_AnimationController.Get()) plain->GetGameObject()->SetActive(!party);
    if (MoleAnimationController* partyMole = m_AnimationControllerParty.Get()) partyMole->GetGameObject()->SetActive(party);
    if (MoleAnimationController* mole = Mole(party)) mole->Show();
}

std::function<void()> JackpotButton::HideCompletion() {
    engine::Ref<JackpotButton> self(this);
    return [self] {
        if (!self) return;
        if (ui::Button* button = self->m_JackpotButton.Get()) button->GetGameObject()->SetActive(false);
        // Until this runs the button counts as shown, so a location change during the hide clip
        // leaves the coin alone.
        self->m_IsShow = false;
    };
}

void JackpotButton::HideButton(bool party) {
    MoleAnimationController* mole = Mole(party);
    // A mole whose object is not running cannot play its clip: the button goes at once.
    if (!mole || !mole->GetGameObject()->ActiveInHierarchy()) {
        // The null hide still marks the mole hidden, so the next Show resets it, and drops a
        // callback left from an earlier hide.
        if (mole) mole->Hide(nullptr);
        HideCompletion()();
        return;
    }
    mole->Hide(HideCompletion());
}

void JackpotButton::HideFunnyButton(bool party) {
    MoleAnimationController* mole = Mole(party);
    if (!mole || !mole->GetGameObject()->ActiveInHierarchy()) {
        if (mole) mole->HideFunny(nullptr);
        HideCompletion()();
        return;
    }
    mole->HideFunny(HideCompletion());
}

void JackpotButton::SetInteractable(bool interactable) {
    if (ui::Button* button = m_JackpotButton.Get()) {
        button->interactable = interactable;
        button->RefreshTint();
    }
}
