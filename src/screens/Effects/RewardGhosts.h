#pragma once
// Reward icons that scatter around a start point and then fly to their counter, one ghost
// per unit up to the amount the caller chose. Each ghost that lands calls its entry's
// callback; the amounts themselves are the caller's business.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SmartPool.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "screens/Effects/RewardGhostAnimationConfig.h"

namespace Tweeners::RewardGhosts {

class RewardGhost final : public engine::Component {
public:
    ENGINE_CLONEABLE(RewardGhost)
    engine::Ref<ui::Image> m_Icon;
    void SetIcon(const std::string& sprite) {
        if (m_Icon) m_Icon->sprite = sprite;
    }

protected:
    void OnCloned(const engine::CloneMap& map) override { map.Remap(m_Icon); }
};

struct RewardGhostAnimationSettings {
    std::string Icon;
    int Amount = 0;
    std::function<void()> CompleteAnimationCallback;
};

struct RewardGhostsAnimationSettings {
    std::vector<RewardGhostAnimationSettings> GhostsSettings;
    std::function<engine::GameObject*()> StartPoint;  // asked once per ghost
    engine::Ref<engine::GameObject> EndPoint;
    RewardGhostAnimationConfig Config;
};

class RewardGhostsPool {
public:
    // ---- set in the scene ----
    engine::Ref<RewardGhost> m_GhostPrefab;
    engine::Ref<engine::GameObject> m_Root;

    void Init();
    RewardGhost* Pop();
    void ReturnToPool(RewardGhost* ghost);
    void ReturnAll();
    SmartPool<RewardGhost>* Pool() const { return m_Pool.get(); }

private:
    std::unique_ptr<SmartPool<RewardGhost>> m_Pool;
};

class RewardGhostsAnimator {
public:
    explicit RewardGhostsAnimator(RewardGhostsPool* pool);
    ~RewardGhostsAnimator();
    RewardGhostsAnimator(const RewardGhostsAnimator&) = delete;
    RewardGhostsAnimator& operator=(const RewardGhostsAnimator&) = delete;

    void Animate(const RewardGhostsAnimationSettings* settings);
    void StopAnimation();
    const tween::TweenPtr& Animation() const { return m_Animation; }

private:
    RewardGhostsPool* m_GhostsPool = nullptr;
    tween::TweenPtr m_Animation;
};

}  // namespace Tweeners::RewardGhosts
