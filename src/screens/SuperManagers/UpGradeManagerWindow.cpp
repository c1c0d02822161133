/*
 * Fills the upgrade window from one settings snapshot and carries out the star-up. SetSettings
 * stores the snapshot and the callbacks, then runs the Fill methods, which all read m_Settings and
 * share one clamped rarity index. Buttons are rebound on each fill, so their actions match what is
 * displayed. A purchase does not edit the snapshot: the callbacks change the outside data, and
 * ResetInfo then calls UpdateView to have the window refreshed. Handlers that may run later hold a
 * reference to the window and test it first.
 */
#include "screens/SuperManagers/UpGradeManagerWindow.h"

#include "screens/Common/ScreenHelpers.h"
#include "screens/Common/WindowClose.h"
#include "supermanagers/SuperManagersController.h"

#include <algorithm>

#include "core/CompositeFormat.h"
#include "core/TextLocalizer.h"
#include "screens/Offers/ManagerMainDescriptionSettingsGenerator.h"
#include "supermanagers/SuperManagerConstant.h"

namespace {
void Tint(const engine::Ref<ui::Image>& image, ui::Color color) {
    if (image) image->color = color;
}
std::string WholePercent(int value) { return CompositeFormat::Format("{0}%", {std::to_string(value)}); }
constexpr const char* kLockedKey = "supermanager_locked";
}  // namespace

// The snapshot must be stored before anything is filled, since the Fill methods dereference
// m_Settings without a check. The three moved callbacks are kept for later taps, while
// updateProfileInfo is used just here to hand out a refresh callback.
void UpGradeManagerWindow::SetSettings(UpGradeManagerSettings settings, std::function<void()> openShopWindow, TryGetPieces tryGetPieces,
                                       AddStar addStar, const UpdateProfileInfo& updateProfileInfo) {
    m_Settings = std::move(settings);
    m_OpenShopWindow = std::move(openShopWindow);
    m_TryGetPieces = std::move(tryGetPieces);
    m_AddStar = std::move(addStar);
    engine::Ref<UpGradeManagerWindow> self(this);
    if (updateProfileInfo) updateProfileInfo([self] {
            // The receiver may keep this callback longer than the window lives, hence the test of
            // the reference.
            if (self) self->ResetInfo();
        });
    WindowClose::OnlyOnTap(m_CloseButton, this);
    // One clamped index serves all the rarity tables below, so a rarity outside 0..3 takes the
    // nearest entry.
    const std::size_t r = static_cast<std::size_t>(std::clamp(static_cast<int>(m_Settings->SuperManagerConfig.m_Rarity), 0, 3));
    FillHeader(r);
    FillLevelButton();
    FillPicture(r);
    FillRank(r);
    FillPassives(r);
    if (m_ActiveEffectsInfo) m_ActiveEffectsInfo->SetSettings(*m_Settings);
}

void UpGradeManagerWindow::FillHeader(std::size_t r) {
    const UpGradeManagerSettings& s = *m_Settings;
    if (m_NameText) {
        // The name's key is the common prefix followed by the manager's id.
        m_NameText->SetText(TextLocalizer::Localize(SuperManagerConstant::KeySupermanagerName + std::to_string(s.SuperManagerConfig.m_Id)));
        m_NameText->color = m_MaterialPreset[r];
    }
    Tint(m_CloseImage, m_CloseColors[r]);
    Tint(m_HeaderPanel, m_HeaderPanelColors[r]);
    Tint(m_HeaderBorder, m_HeaderBorderColors[r]);
    Tint(m_HeaderLine, m_HeaderLineColors[r]);
    if (m_TopLine) m_TopLine->sprite = m_TopLineSprites[r];
    if (m_RarityText) m_RarityText->SetText(TextLocalizer::Localize(m_KeysNameType[r]));
    if (m_InterestingFactText) m_InterestingFactText->SetText(s.InterestingFact);
    Tint(m_EmptyBack, m_EmptyEquipmentColors[r]);
    Tint(m_BottomPanel, m_BottomColors[r]);
    Tint(m_TopBack, m_BottomColors[r]);
    if (m_PriceIconCurrency) m_PriceIconCurrency->sprite = s.CurrencyTypeIcon;
}

void UpGradeManagerWindow::FillLevelButton() {
    const UpGradeManagerSettings& s = *m_Settings;
    // A level is offered when the manager is owned, below the top level and has an Update action.
    // Lack of gems does not hide the button; it changes the price colour and hides the arrow.
    const bool shown = s.Level != SuperManagerConstant::MaxLevel && s.Buy && s.Update;
    ScreenHelpers::SetShown(m_UpdateButton, shown);
    if (!shown) {
        // The hidden button is unbound too, so the action of a manager shown earlier does not stay
        // on it.
        BindOnly(m_UpdateButton.Get(), nullptr);
        return;
    }
    // Without the gems the button still leads to the shortage popup.
    BindOnly(m_UpdateButton.Get(), s.Update);
    if (m_PriceButton) {
        m_PriceButton->SetText(s.PriceChange);
        m_PriceButton->color = s.IsEnoughCurrency ? m_TextDefaultColor : m_NotEnoughCurrency;
    }
    ScreenHelpers::SetShown(m_ArrowlImage, s.IsEnoughCurrency);
}

// Splits on ownership: an owned manager gets its photo, level, rarity colours and equipment slot,
// another one the closed photo and the locked ribbon. Both branches set the plus icon, the item
// back and the equipment button, because the same widgets are reused for the next manager.
void UpGradeManagerWindow::FillPicture(std::size_t r) {
    const UpGradeManagerSettings& s = *m_Settings;
    for (const auto* image : {&m_ShineCircle, &m_Light}) ScreenHelpers::SetShown(*image, s.Buy);
    if (m_Stars) m_Stars->SetActive(s.Buy);
    ScreenHelpers::SetShown(m_LevelText, s.Buy);
    const int id = s.SuperManagerConfig.m_Id;
    const std::optional<ButtonState> state = GetButtonState(id);
    // Without equipment running a slot would do nothing: it shows only with somewhere to choose an item.
    // A manager not yet owned wears nothing and takes nothing: its slot would be an empty box.
    if (m_EquipmentSlot) m_EquipmentSlot->SetActive(state.has_value() && s.Buy);
    if (s.Buy) {
        if (m_Photo) m_Photo->sprite = s.Photo;
        if (m_PlusIcon) m_PlusIcon->SetActive(true);
        BindOnly(m_EquipmentButton.Get(), state ? state->ButtonCallback() : nullptr);
        // An item is drawn if the manager has a record, its equipment index is at least 1 and a
        // slot state exists. The state test matters, as the lines below read the sprites from it.
        const bool worn = s.SuperManagerData && s.SuperManagerData->IndexEquipment() >= 1 && state;
        ScreenHelpers::SetShown(m_ItemBack, worn);
        if (worn) {
            m_ItemBack->sprite = state->ButtonBack();
            if (m_ItemIcon) m_ItemIcon->sprite = state->ButtonIcon();
        }
        Tint(m_ShineCircle, m_ShineCircleColors[r]);
        Tint(m_Light, m_LightColors[r]);
        if (m_MainBanner) m_MainBanner->sprite = m_MainBannerSprites[r];
        if (m_LevelText) {
            m_LevelText->color = m_MaterialLevel[r];
            // Below the top level the text is a fraction, such as "3/10" for level 3 if the top
            // were 10; at the top it is the single number. The result then fills the placeholder
            // of the localized level text.
            const std::string level = s.Level == SuperManagerConstant::MaxLevel
                                          ? std::to_string(SuperManagerConstant::MaxLevel)
                                          : CompositeFormat::Format("{0}/{1}", {std::to_string(s.Level), std::to_string(SuperManagerConstant::MaxLevel)});
            m_LevelText->SetText(CompositeFormat::Format(TextLocalizer::Localize("mainland/lvl_manager"), {level}));
        }
    } else {
        if (m_Photo) m_Photo->sprite = s.ClosePhoto;
        if (m_MainBanner) m_MainBanner->sprite = m_MainBannerLocked;
        // The locked ribbon says so, where an owned manager's says its level.
        if (m_LevelText) {
            // The level text was hidden above for a manager not owned, so it has to be shown again
            // to carry the locked caption.
            ScreenHelpers::SetShown(m_LevelText, true);
            m_LevelText->color = m_TextDefaultColor;
            m_LevelText->SetText(TextLocalizer::Localize(kLockedKey));
        }
        if (m_PlusIcon) m_PlusIcon->SetActive(false);
        BindOnly(m_EquipmentButton.Get(), nullptr);
        ScreenHelpers::SetShown(m_ItemBack, false);
    }
}

// Fills one of two panels: at the full star count the finished panel and an early return,
// otherwise the progress panel with fragments, button and the next star's bonus. The return also
// means that the Stars + 1 used further down does not go past MaxStar.
void UpGradeManagerWindow::FillRank(std::size_t r) {
    const UpGradeManagerSettings& s = *m_Settings;
    const bool full = s.Stars >= SuperManagerConstant::MaxStar;
    ScreenHelpers::SetShown(m_RankPanel, !full);
    ScreenHelpers::SetShown(m_FullRankPanel, full);
    engine::Ref<UpGradeManagerWindow> self(this);
    if (full) {
        Tint(m_FullRankPanel, m_RankPanelColors[r]);
        Tint(m_FullTopLine, m_TopLineColors[r]);
        Tint(m_FullBottomLine, m_BottomLineColors[r]);
        Tint(m_FullSliderFill, m_SliderFillColors[r]);
        if (m_FullTypeUpGradeManager) m_FullTypeUpGradeManager->SetSetting(s.SuperManagerConfig.m_ProductionGroup);
        if (m_FullMiniIcon) m_FullMiniIcon->sprite = s.MiniPortrait;
        if (m_FullSliderText) m_FullSliderText->SetText(TextLocalizer::Localize(SuperManagerConstant::KeyMaxLevel));
        if (m_FullBonusText) m_FullBonusText->SetText(WholePercent(SuperManagerEffectValues::StarPercentage(s, SuperManagerConstant::MaxStar)));
        return;
    }
    Tint(m_RankPanel, m_RankPanelColors[r]);
    if (m_TypeUpGradeManager) m_TypeUpGradeManager->SetSetting(s.SuperManagerConfig.m_ProductionGroup);
    UpdateStarsInfo(s.Stars);
    const float needed = static_cast<float>(s.PiecesForUP);
    // The bar holds a share from 0 to 1: 5 fragments of 20 give 0.25, and 25 of 20 are capped at
    // 1. A need of zero shows a full bar and avoids dividing by zero. Setting it without notifying
    // keeps the slider's change listeners from running on a refill.
    if (m_PiecesSlider) m_PiecesSlider->SetValueWithoutNotify(needed > 0 ? std::min(1.f, static_cast<float>(s.PiecesNow) / needed) : 1.f);
    if (m_PiecesSliderText) m_PiecesSliderText->SetText(std::to_string(s.PiecesNow) + "/" + std::to_string(s.PiecesForUP));
    Tint(m_PiecesSliderFill, m_SliderFillColors[r]);
    if (m_MiniIcon) m_MiniIcon->sprite = s.MiniPortrait;
    // Ownership counts as well as fragments: with 20 of 20 pieces, a manager not owned still gets
    // the unlock text and a button that leads to the shop.
    const bool canStar = s.Buy && s.PiecesNow >= s.PiecesForUP;
    const char* key = !s.Buy ? "Research_Button_Unlock" : canStar ? "increase_rank" : "get_fragments";
    if (m_FragmentButtonText) m_FragmentButtonText->SetText(TextLocalizer::Localize(key));
    if (m_FragmentArrow) m_FragmentArrow->SetActive(canStar);
    // Fragments come from briefcases; where there is nowhere to get them the button is not offered.
    ScreenHelpers::SetShown(m_FragmentButton, canStar || m_OpenShopWindow);
    // The action is chosen now, not at the tap, so a change in the fragment count takes effect
    // after the next refill.
    BindOnly(m_FragmentButton.Get(), canStar ? std::function<void()>([self] {
        if (self) self->StarUp();
    })
                                            : std::function<void()>([self] {
                                                  if (self) self->OpenPiecesShop();
                                              }));
    if (s.Buy) {
        if (m_BonuseEffectRangNowText) m_BonuseEffectRangNowText->SetText(WholePercent(SuperManagerEffectValues::StarPercentage(s, s.Stars)));
        ScreenHelpers::SetShown(m_BonuseEffectRangPusLevelText, true);
        if (m_BonuseEffectRangPusLevelText) m_BonuseEffectRangPusLevelText->SetText(WholePercent(SuperManagerEffectValues::StarPercentage(s, s.Stars + 1)));
    } else {
        // A manager not owned shows the plain 100% and no next value, as it has no star bonus to
        // compare yet.
        if (m_BonuseEffectRangNowText) m_BonuseEffectRangNowText->SetText(WholePercent(100));
        ScreenHelpers::SetShown(m_BonuseEffectRangPusLevelText, false);
    }
}

// Matches the scene's fixed row widgets with the rows returned for this manager. With four widgets
// and three rows the fourth is hidden; rows beyond the last widget are not displayed. Without a
// getter every row is hidden.
void UpGradeManagerWindow::FillPassives(std::size_t r) {
    const UpGradeManagerSettings& s = *m_Settings;
    const std::vector<SuperManagerDescriptionSetting> rows = m_PassiveRowsGetter ? m_PassiveRowsGetter(s.SuperManagerConfig.m_Id) : std::vector<SuperManagerDescriptionSetting>{};
    engine::Ref<InfoUpGradeManagerCloud> cloud = m_InfoCloud;
    for (std::size_t i = 0; i < m_PassiveRows.size(); ++i) {
        SuperManagerPassiveDescription* row = m_PassiveRows[i].Get();
        if (!row) continue;
        row->GetGameObject()->SetActive(i < rows.size());
        if (i >= rows.size()) continue;
        // A star count of -1 marks a manager not owned, which keeps it apart from an owned one
        // with zero stars.
        row->SetSetting(rows[i], m_PassiveColors[r], m_PassiveLockedBack, s.Buy ? s.Stars : -1, GreyOut(ui::Color{0.4f, 0.4f, 0.42f, 1}),
                        [cloud](ui::RectTransform* rect, const std::string& text, const std::string& icon) {
                            if (cloud) cloud->Show(rect, text, icon);
                        });
    }
}

// Stars fill from the first: a count of 3 turns on indices 0, 1 and 2 and turns off the rest.
void UpGradeManagerWindow::UpdateStarsInfo(int stars) {
    for (std::size_t i = 0; i < m_Starts.size(); ++i)
        if (m_Starts[i]) m_Starts[i]->SetActive(static_cast<int>(i) < stars);
}

// Shows the new star first and pays for it when the animation ends. The id and fragment count are
// copied before that, so the purchase uses the values seen at the tap even if m_Settings is
// replaced meanwhile.
void UpGradeManagerWindow::StarUp() {
    if (!m_Settings) return;
    const int stars = m_Settings->Stars;
    const int id = m_Settings->SuperManagerConfig.m_Id;
    const int count = m_Settings->PiecesForUP;
    // The star count is used below as an array index, so a negative one is refused along with a
    // full one.
    if (stars < 0 || stars >= SuperManagerConstant::MaxStar) return;
    UpdateStarsInfo(stars + 1);
    // Unbinding the button stops a second tap from starting another star-up during the animation;
    // the refill after the purchase binds it again.
    BindOnly(m_FragmentButton.Get(), nullptr);
    engine::Ref<UpGradeManagerWindow> self(this);
    auto done = [self, id, count] {
        if (!self) return;
        self->BuyStar(id, count);
        // The refresh runs even if the fragments were refused, so the star lit in advance is
        // replaced by the count in the rebuilt settings.
        self->ResetInfo();
    };
    // The count of stars held is also the index of the next one: with 2 stars held, index 2 is the
    // third star.
    const auto slot = m_StartsParent[static_cast<std::size_t>(stars)], star = m_Starts[static_cast<std::size_t>(stars)];
    // The animation receives the purchase as its end callback; if the animation, the slot or the
    // star is not set, the purchase runs at once.
    if (m_UpgradeManagerAnimation && slot && star) m_UpgradeManagerAnimation->PlayUpgradeManagerAnimation(done, slot.Get(), star.Get(), m_Settings->MiniPortrait);
    else done();
}

void UpGradeManagerWindow::BuyStar(int id, int count) {
    // Fragments are taken first. If that fails, or there is no callback for it, no star is added
    // and no analytics are sent.
    if (!m_TryGetPieces || !m_TryGetPieces(id, count)) return;
    if (m_AddStar) m_AddStar(id);
    if (m_Settings && m_Settings->SendAnalytic) m_Settings->SendAnalytic();
}

void UpGradeManagerWindow::ResetInfo() {
    if (m_Settings && m_Settings->UpdateView) m_Settings->UpdateView();
}

void UpGradeManagerWindow::OpenPiecesShop() {
    if (m_OpenShopWindow) m_OpenShopWindow();
}

std::optional<ButtonState> UpGradeManagerWindow::GetButtonState(int id) const {
    std::optional<ButtonState> slot = SuperManagersController::EquipmentSlot(id);
    if (!slot) return slot;
    // The slot carries its wearer's description (portrait, level, name, zone, boost).
    std::optional<ManagerMainDescriptionSettings> wearer = ManagerMainDescriptionSettingsGenerator().GetSettings(id);
    // Builds a copy of the slot with the same callbacks, sprites and plus flag, replacing just the
    // description. That pointer is null when no description could be made for the id.
    return ButtonState(slot->ButtonCallback(), slot->InfoCallback(), slot->ButtonBack(), slot->ButtonIcon(),
                       wearer ? std::make_shared<const ManagerMainDescriptionSettings>(std::move(*wearer)) : nullptr, slot->IsShowPlus());
}
