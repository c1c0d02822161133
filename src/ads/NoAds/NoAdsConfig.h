/*
 * Carries five switches from the constants table to the modules as plain read-only values. There
 * are no setters, so a module can copy what it needs in Init without watching for later changes.
 */
#pragma once
// The no-ads switches of the constants table, read once per run of the game.
class NoAdsConfig final {
public:
    // Every switch off and a cooldown of 0: the state the config container falls back to without a
    // constants table.
    NoAdsConfig() = default;
    // The order matters: neighbouring bools can be swapped without a compile error.
    NoAdsConfig(bool availableOfferInShop, bool canShowSmartInappOffer, int cooldownShowOffer, bool availableExtensionAdsBoost,
                bool isOnNoAdsSystem)
        : m_AvailableOfferInShop(availableOfferInShop),
          m_CanShowSmartInappOffer(canShowSmartInappOffer),
          m_CooldownShowOffer(cooldownShowOffer),
          m_AvailableExtensionAdsBoost(availableExtensionAdsBoost),
          m_IsOnNoAdsSystem(isOnNoAdsSystem) {}

    bool AvailableOfferInShop() const { return m_AvailableOfferInShop; }
    bool CanShowSmartInappOffer() const { return m_CanShowSmartInappOffer; }
    int CooldownShowOffer() const { return m_CooldownShowOffer; }
    bool AvailableExtensionAdsBoost() const { return m_AvailableExtensionAdsBoost; }
    bool IsOnNoAdsSystem() const { return m_IsOnNoAdsSystem; }

private:
    bool m_AvailableOfferInShop = false;
    bool m_CanShowSmartInappOffer = false;
    int m_CooldownShowOffer = 0;
    bool m_AvailableExtensionAdsBoost = false;
    bool m_IsOnNoAdsSystem = false;
};
