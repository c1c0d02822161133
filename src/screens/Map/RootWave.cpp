/*
 * Keeps a set of pooled waves running while the map is shown. AtShow takes them from the pool and
 * starts each; a wave's OnDeath leads to ListenWaveDie, which restarts the same object elsewhere,
 * so the number on screen holds without going back to the pool. AtClose breaks that cycle and
 * returns them.
 */
#include "screens/Map/RootWave.h"

#include "core/RandomSource.h"
#include "platform/ui/Screen.h"

void RootWave::Init() {
    if (m_Pool) return;
    m_Pool = std::make_unique<SmartPool<WaveItem>>(prefab.Get(), GetGameObject());
    engine::Ref<RootWave> self(this);
    // Subscribed before the first Pop, so that waves the pool creates get their death handler.
    m_Created = m_Pool->OnItemCreated.Subscribe([self](WaveItem* wave) {
        if (!self || !wave) return;
        self->m_Deaths.push_back(wave->OnDeath.Subscribe([self](WaveItem* dead) {
            if (self) self->ListenWaveDie(dead);
        }));
    });
    m_Waves.clear();
}

float RootWave::RandomLife() const { return RandomSource::Shared().Range(minRandomTime, maxRandomTime); }

engine::Vector3 RootWave::GetWavePosition() {
    const int width = ui::Screen::Width(), height = ui::Screen::Height();
    RandomSource& random = RandomSource::Shared();
    // On a screen 1000 wide, x falls between -2000 and 2000.
    const int x = random.Range(-2 * width, 2 * width);
    const int y = random.Range(-2 * height, 2 * height);
    return {static_cast<float>(x), static_cast<float>(y), 0};
}

void RootWave::AtShow() {
    Init();
    if (!prefab) return;
    for (int i = 0; i < amountWave; ++i) {
        WaveItem* wave = m_Pool->Pop();
        if (!wave) continue;
        wave->Show(RandomLife(), GetWavePosition());
        m_Waves.emplace_back(wave);
    }
}

void RootWave::ListenWaveDie(WaveItem* wave) {
    if (!wave) return;
    wave->Show(RandomLife(), GetWavePosition());
}

void RootWave::AtClose() {
    // Killing first stops the life timers; one still running would restart a wave already returned
    // to the pool.
    for (auto& wave : m_Waves)
        if (wave) wave->Kill();
    if (m_Pool) m_Pool->ReturnAllItems();
    m_Waves.clear();
}

void RootWave::OnDestroy() {
    for (auto& wave : m_Waves)
        if (wave) wave->Kill();
    m_Waves.clear();
    m_Deaths.clear();
    m_Created.Reset();
}
