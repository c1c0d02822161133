/*
 * Carries plain values from an offer to the views that draw it, with no drawing or validation of
 * its own. The owner fills the large constructor, adjusts a few parts through the setters, and
 * then shares the object as OverviewSettingsPtr, a pointer to const, through which views can only
 * read. Optional parts separate "not there" from an empty text or list. The description structs
 * are copied by value, except for the logo processor, which the copies share.
 */
#pragma once
// What an offer's windows show, built by whoever opens them: the overview window, the smart
// offer pop-up, the reward window and the offer banners all read one settings object and know
// nothing of packs. Texts here are final (already localized) unless named a key; sprites and
// templates are asset names (a template names a registered object builder).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/RangeValue.h"
#include "platform/engine/Math.h"
#include "world/Rewards/Views/RewardView.h"

namespace engine {
class GameObject;
}

using ColorRange = Utility::Datas::RangeValue<engine::Color>;

// Fills in a description block's logo once it is made (a delivery writes its count on it).
class ILogoProcessor {
public:
    // Lets an implementation be destroyed through this interface.
    virtual ~ILogoProcessor() = default;
    // The pointer is borrowed for the call. DeliveryLogoProcessor accepts null here, so a caller
    // may pass on the result of a failed build.
    virtual void ProcessLogo(engine::GameObject* logo) = 0;
};

// A description block: a logo, a text, an optional amount and an optional shield badge.
struct MainDescriptionSettings {
    // Needed by the config reader, which starts from an empty block and fills it field by field,
    // and by OfferInfoWindowConfig, which holds a block by value.
    MainDescriptionSettings() = default;
    // There is no parameter for m_LogoIcon, so a block built this way has it empty until it is
    // assigned separately.
    MainDescriptionSettings(std::string logoPrefab, engine::Color fonColor, engine::Color outlineColor, std::string descriptionText,
                            std::optional<std::string> amountText, std::optional<std::string> shieldText,
                            std::shared_ptr<ILogoProcessor> logoProcessor)
        : m_LogoPrefab(std::move(logoPrefab)), m_FonColor(fonColor), m_OutlineColor(outlineColor), m_DescriptionText(std::move(descriptionText)),
          m_AmountText(std::move(amountText)), m_ShieldText(std::move(shieldText)), m_LogoProcessor(std::move(logoProcessor)) {}

    // May be empty: the config reader treats the logo as optional.
    std::string m_LogoPrefab;
    // Set in the config asset only.
    std::string m_LogoIcon;
    engine::Color m_FonColor;
    engine::Color m_OutlineColor;
    // Inside OfferInfoWindowConfig this holds a localization key, inside OverviewWindowSettings
    // the final text, so a block copied from the config has its texts localized before it is
    // shown. The amount and shield texts follow the same rule.
    std::string m_DescriptionText;
    std::optional<std::string> m_AmountText;
    std::optional<std::string> m_ShieldText;
    // Null when the block needs no filling in. Copies of the block point to the same processor, so
    // any state it holds is common to them.
    std::shared_ptr<ILogoProcessor> m_LogoProcessor;
};

// The super-manager block of an offer that sells one.
struct ManagerMainDescriptionSettings {
    // There is no default constructor: an offer supplies the whole block or leaves the optional
    // around it empty.
    ManagerMainDescriptionSettings(std::string portraitBack, std::string portraitImage, std::string iconTypeImage, engine::Color levelBackColor,
                                   std::string levelText, std::string nameManager, std::string zoneManager, std::string descriptionManager)
        : PortraitBack(std::move(portraitBack)), PortraitImage(std::move(portraitImage)), IconTypeImage(std::move(iconTypeImage)),
          LevelBackColor(levelBackColor), LevelText(std::move(levelText)), NameManager(std::move(nameManager)), ZoneManager(std::move(zoneManager)),
          DescriptionManager(std::move(descriptionManager)) {}

    std::string PortraitBack, PortraitImage, IconTypeImage;
    engine::Color LevelBackColor;
    std::string LevelText, NameManager, ZoneManager, DescriptionManager;
};

// The rewards block: a tile per reward.
struct RewardsDescriptionSettings {
    // Three parameters are colours of one type, so swapping them still compiles. The order is tile
    // outline, title, title outline, back, description; the config reader, for example, passes no
    // rewards, white, the title key, black, white and the description key.
    RewardsDescriptionSettings(std::vector<RewardView> rewardViews, engine::Color outlinerColor, std::string titleText, engine::Color titleOutlineColor,
                               engine::Color backColor, std::string descriptionText)
        : m_RewardViews(std::move(rewardViews)), m_OutlinerColor(outlinerColor), m_TitleText(std::move(titleText)),
          m_TitleOutlineColor(titleOutlineColor), m_BackColor(backColor), m_DescriptionText(std::move(descriptionText)) {}

    // Empty in a block that comes from the config; the offer puts its own rewards in before
    // showing it.
    std::vector<RewardView> m_RewardViews;
    engine::Color m_OutlinerColor;
    std::string m_TitleText;
    engine::Color m_TitleOutlineColor;
    engine::Color m_BackColor;
    std::string m_DescriptionText;
};

// Has no constructor and is filled by position, as in {colour, text}, so reordering the members
// would break the places that build it.
struct BottomDescriptionSettings {
    // Kept; the view does not apply it.
    engine::Color m_BackColor;
    std::string m_DescriptionText;
};

// Nothing here checks that the parts fit together: a view has to test each optional before using
// it.
class OverviewWindowSettings {
public:
    using Action = std::function<void()>;

    // The parameters do not follow the member order: the timer comes first, and the buy callback
    // stands before the price. Several neighbours share a type, such as the three title and button
    // colours or the old price and shield texts, so a swapped pair compiles without a warning. The
    // last four serve the smart offer pop-up and default to nullopt, so an offer without one can
    // stop at the price.
    OverviewWindowSettings(std::optional<float> timer, std::string titleText, std::string mainIcon, engine::Color closeButtonColor,
                           engine::Color titleRibbonColor, engine::Color outlineTitleTextColor, std::optional<MainDescriptionSettings> mainDescription,
                           std::optional<std::vector<MainDescriptionSettings>> subMainDescriptions,
                           std::optional<RewardsDescriptionSettings> rewardDescription, std::optional<BottomDescriptionSettings> bottomDescription,
                           std::optional<std::string> bottomOldPriceText, std::optional<std::string> bottomShieldText, engine::Color bottomPanelColor,
                           ColorRange gradientColor, std::string backPattern, ColorRange backColor, Action buyCallback, std::string priceText,
                           std::optional<std::string> smartOfferRewardPrefab = std::nullopt,
                           std::optional<std::string> descriptionSmartOfferMainKey = std::nullopt,
                           std::optional<std::string> descriptionSmartOfferSubKey = std::nullopt,
                           std::optional<std::string> smartOfferTitleText = std::nullopt)
        : m_MainIcon(std::move(mainIcon)), m_TitleText(std::move(titleText)), m_CloseButtonColor(closeButtonColor), m_TitleRibbonColor(titleRibbonColor),
          m_OutlineTitleTextColor(outlineTitleTextColor), m_MainDescription(std::move(mainDescription)),
          m_SubMainDescriptions(std::move(subMainDescriptions)), m_RewardDescription(std::move(rewardDescription)),
          m_BottomDescription(std::move(bottomDescription)), m_BottomOldPriceText(std::move(bottomOldPriceText)),
          m_BottomShieldText(std::move(bottomShieldText)), m_BottomPanelColor(bottomPanelColor), m_GradientColor(gradientColor),
          m_BackPattern(std::move(backPattern)), m_BackColor(backColor), m_PriceText(std::move(priceText)),
          m_SmartOfferRewardPrefab(std::move(smartOfferRewardPrefab)), m_DescriptionSmartOfferMainKey(std::move(descriptionSmartOfferMainKey)),
          m_DescriptionSmartOfferSubKey(std::move(descriptionSmartOfferSubKey)), m_SmartOfferTitleText(std::move(smartOfferTitleText)),
          m_Timer(timer), m_BuyCallback(std::move(buyCallback)) {}

    // The setters need a non-const object, so they are called before the settings are handed out
    // as OverviewSettingsPtr. Passing nullopt removes the part.
    void SetTimer(std::optional<float> seconds) { m_Timer = seconds; }
    // The constructor takes no manager block, so this is the only way to give one.
    void SetManagerMainDescription(std::optional<ManagerMainDescriptionSettings> settings) { m_ManagerMainDescription = std::move(settings); }
    // Replaces the block from the constructor as a whole, title and colours included; nothing of
    // the old one is merged in.
    void SetRewardsDescription(std::optional<RewardsDescriptionSettings> settings) { m_RewardDescription = std::move(settings); }
    // Also absent from the constructor: without this call the text stays nullopt.
    void SetCraftsmanBuy(std::optional<std::string> text) { m_CraftsmanBuy = std::move(text); }

    // The getters below return references into this object, so a view that keeps one also has to
    // keep its shared pointer.
    const std::string& MainIcon() const { return m_MainIcon; }
    const std::string& TitleText() const { return m_TitleText; }
    const std::optional<std::string>& CraftsmanBuy() const { return m_CraftsmanBuy; }
    const engine::Color& CloseButtonColor() const { return m_CloseButtonColor; }
    const engine::Color& TitleRibbonColor() const { return m_TitleRibbonColor; }
    const engine::Color& OutlineTitleTextColor() const { return m_OutlineTitleTextColor; }
    const std::optional<MainDescriptionSettings>& MainDescription() const { return m_MainDescription; }
    const std::optional<ManagerMainDescriptionSettings>& ManagerMainDescription() const { return m_ManagerMainDescription; }
    const std::optional<std::vector<MainDescriptionSettings>>& SubMainDescriptions() const { return m_SubMainDescriptions; }
    const std::optional<RewardsDescriptionSettings>& RewardDescription() const { return m_RewardDescription; }
    const std::optional<BottomDescriptionSettings>& BottomDescription() const { return m_BottomDescription; }
    const std::optional<std::string>& BottomOldPriceText() const { return m_BottomOldPriceText; }
    const std::optional<std::string>& BottomShieldText() const { return m_BottomShieldText; }
    const engine::Color& BottomPanelColor() const { return m_BottomPanelColor; }
    const ColorRange& GradientColor() const { return m_GradientColor; }
    const std::string& BackPattern() const { return m_BackPattern; }
    const ColorRange& BackColor() const { return m_BackColor; }
    const std::string& PriceText() const { return m_PriceText; }
    const std::optional<std::string>& SmartOfferRewardPrefab() const { return m_SmartOfferRewardPrefab; }
    const std::optional<std::string>& DescriptionSmartOfferMainKey() const { return m_DescriptionSmartOfferMainKey; }
    const std::optional<std::string>& DescriptionSmartOfferSubKey() const { return m_DescriptionSmartOfferSubKey; }
    const std::optional<std::string>& SmartOfferTitleText() const { return m_SmartOfferTitleText; }
    // The number of seconds given when the settings were built or last set. It does not count down
    // here, so settings kept for later need a fresh value before they are shown.
    const std::optional<float>& Timer() const { return m_Timer; }
    // May hold an empty function, since the constructor accepts one; calling that throws
    // std::bad_function_call, so test it first.
    const Action& BuyCallback() const { return m_BuyCallback; }

private:
    std::string m_MainIcon;
    std::string m_TitleText;
    std::optional<std::string> m_CraftsmanBuy;
    engine::Color m_CloseButtonColor, m_TitleRibbonColor, m_OutlineTitleTextColor;
    // Optional here although each config entry must have one, so an offer built in code can leave
    // it out.
    std::optional<MainDescriptionSettings> m_MainDescription;
    // Independent of m_MainDescription: setting one does not clear the other.
    std::optional<ManagerMainDescriptionSettings> m_ManagerMainDescription;
    // Three states are possible: nullopt, an empty list and a filled one. An empty list is stored
    // as given, not turned into nullopt.
    std::optional<std::vector<MainDescriptionSettings>> m_SubMainDescriptions;
    std::optional<RewardsDescriptionSettings> m_RewardDescription;
    std::optional<BottomDescriptionSettings> m_BottomDescription;
    std::optional<std::string> m_BottomOldPriceText;
    std::optional<std::string> m_BottomShieldText;
    engine::Color m_BottomPanelColor;
    ColorRange m_GradientColor;
    std::string m_BackPattern;
    ColorRange m_BackColor;
    std::string m_PriceText;
    std::optional<std::string> m_SmartOfferRewardPrefab;
    std::optional<std::string> m_DescriptionSmartOfferMainKey;
    std::optional<std::string> m_DescriptionSmartOfferSubKey;
    std::optional<std::string> m_SmartOfferTitleText;
    std::optional<float> m_Timer;
    // Whatever the callback captures lives as long as the last holder of these settings. Capturing
    // the settings' own shared pointer would form a cycle that is never freed, and a captured raw
    // pointer has to outlive every window that still holds the settings.
    Action m_BuyCallback;
};

using OverviewSettingsPtr = std::shared_ptr<const OverviewWindowSettings>;
