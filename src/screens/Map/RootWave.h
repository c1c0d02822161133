#pragma once
// The sea waves of the map: while the map is shown, `amountWave` waves rise and fall at
// random places around the board, each shown again elsewhere when its life is over.
#include <memory>
#include <vector>

#include "core/SmartPool.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "screens/Map/WaveItem.h"

class RootWave final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<WaveItem> prefab;
    // A wave lives a random time between these, in seconds.
    float minRandomTime = 3;
    float maxRandomTime = 6;
    int amountWave = 6;
    float speedAnimation = 0;
    float addSpeed = 0;

    // Made once, when the map window initialises.
    void Init();
    void AtShow();
    void AtClose();

    // A place within twice the screen around the middle, in screen pixels as local units.
    static engine::Vector3 GetWavePosition();

    const std::vector<engine::Ref<WaveItem>>& Waves() const { return m_Waves; }
    const SmartPool<WaveItem>* Pool() const { return m_Pool.get(); }

protected:
    void OnDestroy() override;

private:
    void ListenWaveDie(WaveItem* wave);
    float RandomLife() const;

    std::unique_ptr<SmartPool<WaveItem>> m_Pool;
    std::vector<engine::Ref<WaveItem>> m_Waves;
    // Once per wave object: a wave taken again from the pool keeps its first subscription.
    std::vector<engine::Subscription> m_Deaths;
    engine::Subscription m_Created;
};
