#pragma once
// The pig above a piggy-bank super manager: shown while the bank collects, with the amount
// it holds; each load it swallows makes it wobble, and at the pay-out it bursts and throws
// its coins to the HUD's soft-currency counter.
#include <map>
#include <memory>
#include <string>

#include "core/BigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/TextMesh.h"
#include "production/LocationKeys.h"
#include "supermanagers/Effects/PigTween.h"
#include "world/FlyCurrency/FlyCurrencyLineKeyPool.h"

class SuperManagerPigController final : public engine::Component {
public:
    using Amount = Utility::Datas::BigIntegerWrapper;

    // ---- set in the scene ----
    engine::Ref<PigTween> m_Pig;
    engine::Ref<ui::TextMesh> m_CoinReward;
    engine::Ref<ui::SpriteRenderer> m_Coin;
    engine::Ref<ui::SpriteRenderer> m_Coin2;
    engine::Ref<ui::SpriteRenderer> m_PigCoinIcon;

    void ActivatePig();
    void DeactivatePig();
    // The amount in plain digits; none or zero leaves the text.
    void SetPigAmount(const Amount* amount);
    // The pig swallowed a load: the amount in short notation, and a wobble.
    void WorkPig(const Amount* amount);
    // Bursts and throws the coins of `line`'s bank to the HUD.
    void ExplosionPig(const LineKey& line);

    int WorkPigCount() const { return m_WorkPigCount; }
    const std::string& SpriteCoin() const { return m_SpriteCoin; }
    const FlyCurrencyLineKeyPool* FlyPool() const { return m_FlyCurrencyLineKeyPool.get(); }
    // The coins thrown so far (one swarm per line at a time).
    int Swarms() const { return m_Swarms; }

private:
    void StartMoveCoin(const LineKey& line);
    std::string CoinSprite();
    void SetText(const std::string& text);

    std::map<LocationKey, std::string> m_MapIconCoin;
    std::string m_SpriteCoin;
    engine::Ref<engine::GameObject> m_Target;
    engine::Ref<ui::Image> m_TargetIcon;
    int m_WorkPigCount = 0;
    int m_Swarms = 0;
    std::unique_ptr<FlyCurrencyLineKeyPool> m_FlyCurrencyLineKeyPool;
};
