#pragma once
// A runner that walks a path of points over and over: from each point but the first it picks
// up a product (OnGetProduct), at the first it sells (OnSellProduct), and at each it waits
// before it goes on to the next.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

// A demonstration line of the runner: its level and its runner object; nothing reads them.
class ProductionLine {
public:
    int Level() const { return level; }
    engine::GameObject* Runer() const { return runer.Get(); }

    int level = 0;
    engine::Ref<engine::GameObject> runer;
};

class ModulsManagement : public engine::Component {
public:
    struct MoveData {
        engine::Ref<engine::GameObject> transformPosition;
        int indexNextPointToMove = 0;
        // Seconds still to wait at the point reached.
        float timeToWait = 0;
    };

    engine::Event<MoveData&> OnGetProduct;
    engine::Event<MoveData&> OnSellProduct;

    // ---- set in the scene ----
    float timeToNeedToWait = 1;
    // World units per second.
    float speed = 1;
    std::vector<engine::Ref<engine::GameObject>> pathRunner;
    ProductionLine productionLine;

    const std::vector<MoveData>& Instants() const { return instants; }
    const std::vector<engine::Ref<engine::GameObject>>& PathRunner() const { return pathRunner; }
    virtual engine::GameObject* MovableObject() const { return movableObject.Get(); }
    virtual void SetMovableObject(engine::GameObject* value) { movableObject = value; }

    // Puts one runner on the first point and starts it.
    virtual void Init();

protected:
    virtual void StartMotion();
    virtual void OnGetProductFunc(MoveData& runner) { StartTimer(runner); }
    virtual void StartTimer(MoveData& runner);
    virtual void OnSellProductFunc(MoveData& runner) { StartTimer(runner); }
    virtual void SpawnRunner();
    void OnDestroy() override;

    std::vector<MoveData> instants;
    engine::Ref<engine::GameObject> movableObject;

private:
    void Move(std::size_t runner);
    std::vector<tween::TweenPtr> m_Tweens;
    engine::Subscription m_Get;
    engine::Subscription m_Sell;
};
