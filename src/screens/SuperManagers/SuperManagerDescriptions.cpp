/*
 * Fills the rows that describe a super manager's active and passive effects from settings passed
 * in on each call. The active row shows the first effect, the upgrade panels show the effects
 * after it, and the passive row shows one boost that a star count unlocks. Effect values are
 * looked up through FirstValue by level and stars, and a value that is not found leaves its text
 * empty. Scene references are tested before use, so a row that lacks a part still fills the
 * others.
 */
#include "screens/SuperManagers/SuperManagerDescriptions.h"

#include <cmath>

#include "core/CompositeFormat.h"
#include "core/TextFormatter.h"
#include "core/TextLocalizer.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/SuperManagers/SuperManagerCards.h"
#include "supermanagers/SuperManagerConstant.h"

using SuperManagerEffectValues::FirstValue;
using SuperManagerEffectValues::TwoDecimals;

namespace {
// The unit is a localization key, not display text.
std::string UnitText(int amount, const char* unit) {
    return CompositeFormat::Format("{0} {1}", {std::to_string(amount), TextLocalizer::Localize(unit)});
}
}  // namespace

// Integer division drops the rest: 59 stays 59 seconds, while 90 gives 90 / 60 = 1 minute.
std::string SuperManagerActiveDescription::ActiveTimeText(int seconds) { return seconds >= 60 ? UnitText(seconds / 60, "m") : UnitText(seconds, "s"); }

// Counted in minutes whatever the length, without the switch to seconds above: 600 gives 10.
std::string SuperManagerActiveDescription::CooldownText(int seconds) { return UnitText(seconds / 60, "m"); }

// Handles three states in one pass: bought below the maximum level, bought at the maximum, and not
// bought. The lock, the back's colour and the value's size are set anew in each, because the row
// may have shown another manager before.
void SuperManagerActiveDescription::SetSetting(const UpGradeManagerSettings& settings, GreyOut whiteBlackMaterial, const std::string& backSprite,
                                               ui::Color colorPanel) {
    // Without a grey-out the tint is white, which leaves the sprites in their own colours.
    const ui::Color tint = whiteBlackMaterial.value_or(ScreenPalette::kWhite);
    if (m_Icon) {
        m_Icon->sprite = settings.ActiveEffectIcon;
        m_Icon->color = tint;
    }
    for (const auto& icon : m_TimerIcons)
        if (icon) icon->color = tint;
    if (m_Back) m_Back->sprite = backSprite;

    const auto& effects = settings.SuperManagerConfig.m_ActiveEffects;
    const auto* table = settings.SuperManagersEffectsConfig.get();
    // Without effects there is no front() to read, so the value stays empty and its text is
    // cleared.
    const std::optional<float> now = effects.empty() ? std::nullopt : FirstValue(table, effects.front(), settings.Level, settings.Stars);
    // Plain numbers from here: the compiler cannot follow an optional through the branches.
    const bool hasNow = now.has_value();
    const float nowValue = hasNow ? *now : 0.f;
    if (m_ValueText) m_ValueText->SetText(hasNow ? CompositeFormat::Format("{0}x", {TwoDecimals(nowValue)}) : std::string());
    if (m_ActiveTimeText) m_ActiveTimeText->SetText(ActiveTimeText(settings.SuperManagerConfig.m_TimeActiveBoost));
    if (m_CooldownText) m_CooldownText->SetText(CooldownText(settings.SuperManagerConfig.m_CooldownActiveBoost));
    // The first effect's text, and none for a manager without effects: a text kept from the
    // manager shown before would describe the wrong one.
    if (m_DescriptionText) m_DescriptionText->SetText(settings.Descriptions.empty() ? std::string() : settings.Descriptions.front());

    bool showIncrease = false;
    if (settings.Buy) {
        if (m_Back) m_Back->color = colorPanel;
        if (m_Lock) m_Lock->SetActive(false);
        // At the maximum there is no next level to compare with, so the increase is left out and
        // the value takes the large size.
        if (settings.Level < SuperManagerConstant::MaxLevel) {
            if (m_ValueText) m_ValueText->fontSize = m_SmallValueSize;
            // Same effect and same stars, one level higher, so the difference is what the level
            // alone adds: 1.5 now and 1.75 next give an increase of 0.25.
            const std::optional<float> next = effects.empty() ? std::nullopt : FirstValue(table, effects.front(), settings.Level + 1, settings.Stars);
            // Both values are needed; with no present value the difference would be measured from
            // the 0 in nowValue.
            showIncrease = hasNow && next.has_value();
            if (showIncrease && m_IncreaseText) m_IncreaseText->SetText(CompositeFormat::Format("+{0}", {TwoDecimals(next.value_or(0.f) - nowValue)}));
        } else if (m_ValueText) {
            m_ValueText->fontSize = m_LargeValueSize;
        }
    } else {
        if (m_Back) m_Back->color = ScreenPalette::kWhite;
        if (m_Lock) m_Lock->SetActive(true);
        if (m_ValueText) m_ValueText->fontSize = m_LargeValueSize;
    }
    // Reached from every branch, so an increase left by an earlier call is hidden for a locked
    // manager or one at the maximum.
    if (m_IncreaseText) m_IncreaseText->GetGameObject()->SetActive(showIncrease);
}

void SuperManagerActiveUpgradeDescription::SetSetting(const std::string& backSprite, ui::Color colorPanel, bool isAvailable,
                                                      const std::string& description, const std::string& effectValue) {
    // Both icons follow the same flag in opposite senses, so they are not shown together.
    if (m_OpenIcon) m_OpenIcon->SetActive(isAvailable);
    if (m_ClosedIcon) m_ClosedIcon->SetActive(!isAvailable);
    if (m_Back) {
        m_Back->sprite = backSprite;
        if (isAvailable) m_Back->color = colorPanel;
    }
    if (m_Description) m_Description->SetText(description);
    if (m_Value) m_Value->SetText(effectValue);
}

std::string SuperManagerActiveUpgradePanels::EffectValueText(float value, const std::string& simpleText) {
    // Tests the whole part, not the value itself: 0.75 and -0.5 truncate to 0 and give no text,
    // while 1.25 goes on to be formatted.
    if (std::trunc(value) == 0 && !std::isinf(value)) return {};
    return CompositeFormat::Format(simpleText.empty() ? "{0}" : simpleText, {TwoDecimals(value)});
}

void SuperManagerActiveUpgradePanels::SetSetting(const UpGradeManagerSettings& settings, ui::Color colorPanel) {
    const auto& effects = settings.SuperManagerConfig.m_ActiveEffects;
    const auto* table = settings.SuperManagersEffectsConfig.get();
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        SuperManagerActiveUpgradeDescription* row = m_Rows[i].Get();
        if (!row) continue;
        // Row i shows entry i + 1, as entry 0 belongs to SuperManagerActiveDescription. The entry
        // must exist in both lists: with three descriptions and three effects, rows 0 and 1 are
        // shown and row 2 is hidden. Adding 1 to i instead of taking 1 from size() keeps an empty
        // list from wrapping around.
        const bool shown = i + 1 < settings.Descriptions.size() && i + 1 < effects.size();
        row->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        const ActiveEffectSuperManager& effect = effects[i + 1];
        const bool available = settings.Level >= effect.Level;
        // A closed effect is valued at the level that opens it: at level 5 an effect of level 20
        // shows its value for 20, and at level 25 its value for 25.
        const int valueLevel = available ? settings.Level : effect.Level;
        const std::optional<float> value = FirstValue(table, effect, valueLevel, settings.Stars);
        // A missing table or entry yields an empty pattern, for which EffectValueText falls back
        // to the bare number.
        const IActiveEffectConfig* config = table ? table->Find(effect.IndexEffect) : nullptr;
        const std::string text = value ? EffectValueText(*value, config ? config->SimpleText() : std::string()) : std::string();
        row->SetSetting(m_BackSprites[available ? 1 : 0], colorPanel, available, settings.Descriptions[i + 1], text);
    }
}

std::string SuperManagerPassiveDescription::LevelText(const SuperManagerDescriptionSetting& setting) {
    // m_Level counts stars here, as SetSetting compares it with starsCount; 3 reads as level 30.
    return CompositeFormat::Format(TextLocalizer::Localize("upgrade_lvl"), {std::to_string(setting.m_Level * m_LevelsPerStar)});
}

void SuperManagerPassiveDescription::SetSetting(const SuperManagerDescriptionSetting& setting, ui::Color generalColor, ui::Color defaultBack,
                                                int starsCount, GreyOut nuarMaterial, ShowInfo showInfo) {
    if (m_Icon) m_Icon->sprite = setting.m_Icon;
    engine::Ref<SuperManagerPassiveDescription> self(this);
    // The lambda keeps its own copy of the setting, since the caller's may be gone by the time of
    // the tap, and a reference that tells whether the row still exists.
    BindOnly(m_InfoButton.Get(), showInfo ? std::function<void()>([self, showInfo, setting] {
        if (self) showInfo(self->GetGameObject()->GetComponent<ui::RectTransform>(), setting.m_Description, setting.m_Icon);
    })
                                          : std::function<void()>());
    const bool unlocked = starsCount >= setting.m_Level;
    if (m_Lock) m_Lock->SetActive(!unlocked);
    // Takes back the colour that SetColorStateLevelUp may have left on the text.
    if (m_Text) m_Text->color = ScreenPalette::kWhite;
    if (unlocked) {
        if (m_Text) m_Text->SetText(setting.m_Description);
        if (m_InfoMark) m_InfoMark->color = ScreenPalette::kWhite;
        // Only red, green and blue change; the back keeps its present alpha.
        if (m_Back) m_Back->color = {generalColor.r, generalColor.g, generalColor.b, m_Back->color.a};
        if (m_Icon) m_Icon->color = ScreenPalette::kWhite;
    } else {
        // Only "\n": the text renderer has no carriage return.
        const std::string level = Utility::TextFormatter().HighlightText("{0}\n", LevelText(setting), generalColor);
        // The level line carries its highlight inside the text, so the component's own colour can
        // stay white for the small description.
        if (m_Text) m_Text->SetText(level + setting.m_SmallDescription);
        if (m_InfoMark) m_InfoMark->color = generalColor;
        if (m_Back) m_Back->color = defaultBack;
        if (m_Icon) {
            const ui::Color grey = nuarMaterial.value_or(ScreenPalette::kWhite);
            // A locked icon is drawn at half alpha, with or without a grey tone.
            m_Icon->color = {grey.r, grey.g, grey.b, 0.5f};
        }
    }
}

// Shows the locked wording in one colour, so the level line goes in without a highlight of its
// own. The lock, icon and back are left alone.
void SuperManagerPassiveDescription::SetColorStateLevelUp(ui::Color color, const SuperManagerDescriptionSetting& setting) {
    if (!m_Text) return;
    m_Text->SetText(LevelText(setting) + "\n" + setting.m_SmallDescription);
    m_Text->color = color;
}
