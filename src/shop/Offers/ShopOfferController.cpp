/*
 * Indexes the offer modules by pack type, builds the smart offer queue and hands the saved packs
 * to the modules that sell them. Initialization must come before PostInitialization, which needs
 * the queue it creates; ClearWindowStack and Update simply do nothing until then.
 */
#include "shop/Offers/ShopOfferController.h"

#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "shop/Offers/ShopOfferModule.h"

MasterFSM::OperationStatus ShopOfferController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus ShopOfferController::Initing() {
    ConfigurationMapShopOfferModules();
    return MasterFSM::kDone;
}

void ShopOfferController::ConfigurationMapShopOfferModules() {
    m_MapShopOfferModules.clear();
    // Modules that are not IOldShopOfferModule have no pack type and are left out. emplace keeps
    // the first entry, so a second module of the same type would not be found through the map.
    for (IShopOfferModule* module : m_ShopOfferModules.Items())
        if (auto* old = dynamic_cast<IOldShopOfferModule*>(module)) m_MapShopOfferModules.emplace(old->GetShopPackType(), old);
}

void ShopOfferController::Initialization(const ShopData& shopData) {
    if (m_MapShopOfferModules.empty()) ConfigurationMapShopOfferModules();
    std::shared_ptr<ConstantsBalance::ConstantsConfig> constants;
    if (auto* provider = m_ConfigsProvider.Get())
        constants = provider->TryGetConfig<ConstantsBalance::ConstantsConfig>().Value;
    // The modules keep a bare pointer to this stack, so each new stack has to be followed by the
    // OfferInit calls below.
    m_ISmartOfferStack = std::make_unique<SmartOfferStack>(m_Mines.Get(), m_PrestigeController.Get(), constants, m_PopupGate.Get());
    for (IShopOfferModule* module : m_ShopOfferModules.Items()) module->OfferInit(*m_ISmartOfferStack);
    for (IOldShopOfferModule* module : m_OldShopOfferModule.Items()) module->OfferInit(*m_ISmartOfferStack);
    // Packs go out last, because SetShopData uses the stack pointer and the settings that
    // OfferInit sets. A pack no module sells is passed over.
    for (const PackData& pack : shopData.packs) {
        auto it = m_MapShopOfferModules.find(pack.type);
        if (it != m_MapShopOfferModules.end()) it->second->SetShopData(pack);
    }
}

void ShopOfferController::PostInitialization() {
    if (!m_ISmartOfferStack) return engine::Debug::LogError("ShopOfferController >> PostInitialization before Initialization: no smart offer stack");
    m_ISmartOfferStack->InitSmartOfferStack();
}

void ShopOfferController::ClearWindowStack() {
    if (m_ISmartOfferStack) m_ISmartOfferStack->ClearWindowStack();
}

IOldShopOfferModule* ShopOfferController::FindModule(ShopPackType type) const {
    auto it = m_MapShopOfferModules.find(type);
    return it == m_MapShopOfferModules.end() ? nullptr : it->second;
}

void ShopOfferController::ShowSmartOffer(ShopPackType type) {
    // dynamic_cast of null gives null, so an unknown type and a module of another class both end
    // in the error.
    if (auto* module = dynamic_cast<ShopOfferModule*>(FindModule(type))) module->ShowSmartOffer();
    else engine::Debug::LogError("ShopOfferController >> no offer module for " + ToString(type));
}

void ShopOfferController::Update() {
    m_SinceRetry += static_cast<float>(engine::Time::UnscaledDeltaTime());
    if (m_SinceRetry < kRetryPeriod) return;
    // Time over the period is dropped, not carried: a frame of 1.2 s gives one retry, not two.
    m_SinceRetry = 0;
    if (m_ISmartOfferStack) m_ISmartOfferStack->RetryDeferred();
}
