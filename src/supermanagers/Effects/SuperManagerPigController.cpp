/*
 * Shows a bank's state on the pig and throws its coins at the pay-out; the money itself is sold by
 * the effect beforehand. ActivatePig clears the label, SetPigAmount and WorkPig fill it, and
 * ExplosionPig ends the round by hiding the pig and resetting the coin sprite and target. An empty
 * m_SpriteCoin means that this round's coins have not been given their picture yet.
 */
#include "supermanagers/Effects/SuperManagerPigController.h"

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "supermanagers/Effects/IPigCoinTarget.h"
#include "world/Locations/LocationsController.h"

void SuperManagerPigController::SetText(const std::string& text) {
    if (ui::TextMesh* label = m_CoinReward.Get()) label->text = text;
}

void SuperManagerPigController::ActivatePig() {
    if (m_Pig) m_Pig->GetGameObject()->SetActive(true);
    // The old amount is wiped here, so callers set the new one afterwards. SetPigAmount skips
    // zero, which leaves a fresh bank without a number.
    SetText("");
    if (m_PigCoinIcon) m_PigCoinIcon->GetGameObject()->SetActive(true);
    if (m_Pig) m_Pig->PlayFillAnimation();
}

void SuperManagerPigController::DeactivatePig() {
    if (m_Pig) m_Pig->GetGameObject()->SetActive(false);
    SetText("");
    if (m_PigCoinIcon) m_PigCoinIcon->GetGameObject()->SetActive(false);
}

void SuperManagerPigController::SetPigAmount(const Amount* amount) {
    if (!amount || amount->IsZero()) return;
    SetText(amount->ToString());
}

// The sprite is remembered per location after the first request. Without a locations controller
// the current, possibly empty, name is returned.
std::string SuperManagerPigController::CoinSprite() {
    LocationsController* locations = LocationsController::Instance();
    if (!locations) return m_SpriteCoin;
    const LocationKey current = locations->GetCurrentLocationKey();
    auto it = m_MapIconCoin.find(current);
    if (it == m_MapIconCoin.end()) it = m_MapIconCoin.emplace(current, locations->GetCurrentSpriteCurrency()).first;
    return it->second;
}

void SuperManagerPigController::WorkPig(const Amount* amount) {
    if (!amount) {
        engine::Debug::LogError("SuperManagerPigController >>> data == null");
        return;
    }
    // Runs on the first load of a round, since ExplosionPig empties the name; later loads skip the
    // lookup.
    if (m_SpriteCoin.empty()) {
        m_SpriteCoin = CoinSprite();
        for (ui::SpriteRenderer* coin : {m_Coin.Get(), m_Coin2.Get(), m_PigCoinIcon.Get()})
            if (coin) coin->sprite = m_SpriteCoin;
    }
    ++m_WorkPigCount;
    SetText(amount->ToShortValue());
    if (m_Pig) m_Pig->PlayFillAnimation();
}

void SuperManagerPigController::ExplosionPig(const LineKey& line) {
    // The animation may call back after this figure is gone, so the callbacks hold a checked
    // reference and their own copy of the sprite name, which is cleared below.
    engine::Ref<SuperManagerPigController> self(this);
    const std::string sprite = CoinSprite();
    auto startMove = [self, line, sprite] {
        if (!self) return;
        self->m_SpriteCoin = sprite;
        self->StartMoveCoin(line);
        self->m_SpriteCoin.clear();
    };
    auto complete = [self] {
        if (self) self->DeactivatePig();
    };
    // A bank restored from a save pays without having been shown: the pig appears to burst.
    if (m_Pig && !m_Pig->GetGameObject()->ActiveSelf()) m_Pig->GetGameObject()->SetActive(true);
    if (m_Pig) m_Pig->PlayExplosionAnimation(startMove, complete);
    else {
        startMove();
        complete();
    }
    m_WorkPigCount = 0;
    m_SpriteCoin.clear();
    // Forgetting the target makes the next throw look up the counter again.
    m_Target = nullptr;
    m_TargetIcon = nullptr;
    if (m_FlyCurrencyLineKeyPool) m_FlyCurrencyLineKeyPool->RemovePool(line);
}

void SuperManagerPigController::StartMoveCoin(const LineKey& line) {
    if (!m_Target) {
        engine::GameObject* target = nullptr;
        ui::Image* icon = nullptr;
        auto* finder = Hollin::Beans::Find<IPigCoinTarget>();
        // Without a target the coins are left out and only an error is logged; the sale is not
        // affected.
        if (!finder || !finder->FindCoinTarget(target, icon) || !target) {
            engine::Debug::LogError("SuperManagerPigController >>> none IndicatorType");
            return;
        }
        m_Target = target;
        m_TargetIcon = icon;
    }
    if (!m_FlyCurrencyLineKeyPool) m_FlyCurrencyLineKeyPool = std::make_unique<FlyCurrencyLineKeyPool>();
    // One swarm per line at a time: a second one while the first flies is dropped.
    const std::string sprite = m_SpriteCoin.empty() ? CoinSprite() : m_SpriteCoin;
    engine::GameObject* from = m_Pig ? m_Pig->GetGameObject() : GetGameObject();
    // Only a swarm that really started is counted.
    if (m_FlyCurrencyLineKeyPool->RunAnimation(sprite, from, m_Target.Get(), m_TargetIcon.Get(), line, {0, 0}, false)) ++m_Swarms;
}
