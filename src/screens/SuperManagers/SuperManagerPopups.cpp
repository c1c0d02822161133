/*
 * Fills the portraits and popups around super managers and continent mines, and ties the popups'
 * buttons to callbacks given by the caller. A setup method stores the callbacks and binds the
 * buttons; a later tap runs them, mostly through a window reference that is tested first, as the
 * window may be gone by then. Missing settings are logged and end the setup before anything
 * changes. The views at the end are plain lookups by enum value that log and return null when out
 * of range.
 */
#include "screens/SuperManagers/SuperManagerPopups.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/CompositeFormat.h"
#include "core/TextFormatter.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "production/LocationConfig.h"
#include "screens/Common/WindowClose.h"
#include "screens/SuperManagers/SuperManagerCards.h"
#include "supermanagers/SuperManagersController.h"
#include "world/Locations/LocationsController.h"

namespace {
// "#RRGGBB" as a colour; white for anything else.
engine::Color FromHex(std::string_view hex) {
    // Two hex digits make one channel, read at positions 1, 3 and 5 and divided by 255: "#FF8000"
    // gives 1, 128 / 255 = 0.502 and 0, with alpha fixed at 1.
    if (hex.size() != 7 || hex[0] != '#') return {1, 1, 1, 1};
    auto channel = [&](std::size_t at) { return static_cast<float>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)) / 255.f; };
    return {channel(1), channel(3), channel(5), 1};
}
}  // namespace

// ---------------------------------------------------------------- portraits

void Portrait::SetSetting(const std::string& portrait, const std::string& iconType, int level) {
    // Names the first thing missing, strings before scene references. The return below comes
    // before Active(), so a portrait with incomplete data is neither shown nor half filled, and
    // past it the three references need no further test.
    const char* missing = portrait.empty()  ? "Portrait >>> portrait == null"
                          : iconType.empty() ? "Portrait >>> iconType == null"
                          : !m_Portrait      ? "Portrait >>> m_Portrait == null"
                          : !m_IconType      ? "Portrait >>> m_IconType == null"
                          : !m_Level         ? "Portrait >>> m_Level == null"
                                             : nullptr;
    if (missing) {
        engine::Debug::LogError(missing);
        return;
    }
    Active();
    m_Portrait->sprite = portrait;
    m_IconType->sprite = iconType;
    m_Level->SetText(std::to_string(level));
}

void PortraitGetSuperManager::SetSetting(const SuperManagerConfig& superManagerConfig, const std::string& portraitSprite, int level) {
    // Filled on the first call, from the sprite names set by then.
    if (m_TypeSprites.empty())
        m_TypeSprites = {{ProductionGroup::Mine, m_Mine}, {ProductionGroup::Lift, m_Lift}, {ProductionGroup::Trade, m_Trade}};
    for (const auto& portrait : m_Portraits) {
        if (!portrait) continue;
        // Only portraits of the manager's rarity are filled and the rest are switched off, so one
        // from an earlier offer does not linger.
        if (portrait->ManagerRarity() == superManagerConfig.m_Rarity)
            portrait->SetSetting(portraitSprite, m_TypeSprites[superManagerConfig.m_ProductionGroup], level);
        else
            portrait->Disable();
    }
}

// ---------------------------------------------------------------- offered manager

void GetSuperManagerWindow::SetSettings(const SuperManagerConfig* superManagerConfig, std::function<void()> change, std::function<void()> closeGetWindow,
                                        const std::string& portrait, const std::string& image, const SuperManagerDescriptionSetting& description,
                                        int level, double priceChange, std::function<void()> updateSliderManagerInfo) {
    if (!superManagerConfig) {
        engine::Debug::LogError("GetSuperManagerWindow >>> superManagerConfig == null");
        return;
    }
    // Logged but not fatal: the manager can still be taken without a change action.
    if (!change) engine::Debug::LogError("GetSuperManagerWindow >>> change == null");
    // Kept in a member because both the take button and OnApplicationQuit need it.
    m_CloseGetWindow = std::move(closeGetWindow);
    if (m_Portraits) m_Portraits->SetSetting(*superManagerConfig, portrait, level);
    if (m_DescriptionText) m_DescriptionText->SetText(description.m_SmallDescription);
    if (m_DescriptionIcon) m_DescriptionIcon->sprite = description.m_Icon;
    if (m_NameText) m_NameText->SetText(superManagerConfig->m_ManagerName);
    if (m_PriceText) m_PriceText->SetText(fmt::format("{}", priceChange));
    if (m_BigPicture) m_BigPicture->sprite = image;
    engine::Ref<GetSuperManagerWindow> self(this);
    // Taking runs the close callback, then the slider update, and closes the window last. The
    // slider update is copied into the lambda, while m_CloseGetWindow is read at the time of the
    // tap.
    BindOnly(m_TakeButton.Get(), [self, updateSliderManagerInfo] {
        if (!self) return;
        if (self->m_CloseGetWindow) self->m_CloseGetWindow();
        if (updateSliderManagerInfo) updateSliderManagerInfo();
        self->Close();
    });
    BindOnly(m_ChangeButton.Get(), std::move(change));
}

void GetSuperManagerWindow::OnApplicationQuit() {
    // Quitting with the offer still open runs the same callback as taking it. The callback stays
    // stored after the window closes, so without the IsOpen test a later quit would run it a
    // second time.
    if (IsOpen() && m_CloseGetWindow) m_CloseGetWindow();
}

// ---------------------------------------------------------------- rules

void SuperManagerInfoWindow::InitWindow() {
    WindowClose::OnlyOnTap(m_CloseButton, this);
    const Utility::TextFormatter formatter;
    // The four lists go together by index and m_Texts alone sets the count, so the other three
    // must be at least as long.
    for (std::size_t i = 0; i < m_Texts.size(); ++i)
        if (m_Texts[i])
            m_Texts[i]->SetText(formatter.HighlightText(TextLocalizer::Localize(m_Bodies[i]), TextLocalizer::Localize(m_Highlights[i]), FromHex(m_Colors[i])));
}

// ---------------------------------------------------------------- working elsewhere

void SuperManagerAlreadyAssignedPopup::InitWindow(const ManagerViewSettings* settings, std::function<void()> hireCallback,
                                                  const std::string& currencyIcon) {
    if (!settings) return engine::Debug::LogError("SuperManagerAlreadyAssignedPopup >>> settings == null");
    if (currencyIcon.empty()) return engine::Debug::LogError("SuperManagerAlreadyAssignedPopup >>> currencyIocn == null");
    // These three parts are required, while the portrait and the currency image are skipped below
    // when unset. Nothing has been stored or bound yet, so a failed check leaves the popup as it
    // was.
    if (!m_CloseButton || !m_HireButton || !m_Description)
        return engine::Debug::LogError("SuperManagerAlreadyAssignedPopup >>> Inspector missing required data");
    m_HireCallback = std::move(hireCallback);
    if (m_CurrencyIcon) m_CurrencyIcon->sprite = currencyIcon;
    if (m_Portrait) {
        static const char* const badges[] = {"sm_type_mine", "sm_type_lift", "sm_type_trade"};
        // Stays 0 when there is no controller or it returns no manager for this index.
        int level = 0;
        if (auto* controller = SuperManagersController::Instance())
            if (auto manager = controller->GetSuperManager(settings->Index())) level = manager->Data()->Level();
        // The group's number picks the badge, and the clamp keeps it within the three entries: a 3
        // would read entry 2.
        m_Portrait->SetSetting(settings->Icon(), badges[std::clamp(static_cast<int>(settings->LineKey().group), 0, 2)], level);
    }
    // Stays empty when the controller, the location key or the location's config is missing; the
    // message is still shown, with a blank place.
    std::string where;
    if (auto* locations = LocationsController::Instance(); locations && settings->LocationKey())
        if (auto config = locations->GetLocationConfig(*settings->LocationKey())) where = config->Title();
    m_Description->SetText(CompositeFormat::Format(TextLocalizer::Localize(m_Key), {settings->Name(), where}));
    WindowClose::OnlyOnTap(m_CloseButton, this);
    engine::Ref<SuperManagerAlreadyAssignedPopup> self(this);
    BindOnly(m_HireButton.Get(), [self] {
        if (self) self->Hire();
    });
}

// The callback runs first, while the popup is still open, and the popup closes whether or not
// there was one.
void SuperManagerAlreadyAssignedPopup::Hire() {
    if (m_HireCallback) m_HireCallback();
    Close();
}

// ---------------------------------------------------------------- continent mines

void MineCompletionPopup::InitWindow(std::function<void()> actionCompletion) {
    m_Action = std::move(actionCompletion);
    WindowClose::OnlyOnTap(m_CloseButton, this);
    engine::Ref<MineCompletionPopup> self(this);
    BindOnly(m_CompletionButton.Get(), [self] {
        if (self) self->Completion();
    });
}

// Runs the action without closing the popup itself, unlike Hire above; the close button is bound
// separately.
void MineCompletionPopup::Completion() {
    if (m_Action) m_Action();
}

// The No button does the closing here. Yes leads to Restart, which leaves the popup open unless
// the action closes it.
void MineRestartPopup::InitWindow(std::function<void()> actionRestart) {
    m_Action = std::move(actionRestart);
    WindowClose::OnlyOnTap(m_NoButton, this);
    engine::Ref<MineRestartPopup> self(this);
    BindOnly(m_YesButton.Get(), [self] {
        if (self) self->Restart();
    });
}

void MineRestartPopup::Restart() {
    if (m_Action) m_Action();
}

// ---------------------------------------------------------------- gem shortage

void GemsShortagePopup::InitWindow(const GemsShortagePopupSettings* settings) {
    if (!settings) return engine::Debug::LogError("GemsShortagePopup >>> gemsShortagePopupData == null");
    // What the popup needs is taken over during this call; the settings pointer itself is not
    // kept.
    m_ActionBuy = settings->ActionBuy;
    if (m_Title) m_Title->SetText(CompositeFormat::Format(TextLocalizer::Localize("mainland/not_enough"), {settings->GemsName}));
    if (m_Count) m_Count->SetText(settings->GemsShortageCount.ToShortValue() + "?");
    if (m_Icon) m_Icon->sprite = settings->GemsIcon;
    if (m_Price) m_Price->SetText(settings->Price.ToShortValue());
    WindowClose::OnlyOnTap(m_CloseButton, this);
    engine::Ref<GemsShortagePopup> self(this);
    BindOnly(m_BuyButton.Get(), [self] {
        if (self) self->Buy();
    });
}

void GemsShortagePopup::Buy() {
    // The popup is not closed here: the action receives what WindowClose::Action makes for it, and
    // the moment of closing is left to the action.
    if (m_ActionBuy) m_ActionBuy(WindowClose::Action(this));
}

// ---------------------------------------------------------------- rarity and group views

const SuperManagersRarityView* SuperManagersRarityViewController::GetSuperManagersRarityView(::ManagerRarity managerRarity) const {
    // The enum's value is the index, so the list must follow the enum's order. A negative value
    // would turn into a huge unsigned one and fail the same range check.
    const auto index = static_cast<std::size_t>(managerRarity);
    if (index >= m_SuperManagersRarityViews.size()) {
        engine::Debug::LogError("SuperManagersRarityViewController >>> (int)managerRarity >= m_SuperManagersRarityViews.Length");
        return nullptr;
    }
    // Points into the controller's own list, so it must not outlive that list; callers also have
    // to expect the null above.
    return &m_SuperManagersRarityViews[index];
}

const SuperManagersTypeView* SuperManagersRarityViewController::GetSuperManagersTypeView(ProductionGroup group) const {
    // The same rule for groups: with three entries, indexes 0 to 2 are served, and 3 is logged and
    // gives null.
    const auto index = static_cast<std::size_t>(group);
    if (index >= m_TypeSprites.size()) {
        engine::Debug::LogError("SuperManagersRarityViewController >>> (int)group >= m_TypeSprites.Length");
        return nullptr;
    }
    return &m_TypeSprites[index];
}
