#pragma once
// Ore pieces flying along a curved path while ore is moved between lines. Each running
// stream (transaction) has an integer id per fountain; its launcher sends one piece per
// `delay` seconds, 40 pieces at time factor 1. A burst sends one piece per 0.01 s, as many as
// the time factor says. The path is a cubic curve through three points with handles: every
// piece starts at the first, passes the middle one moved by its own random offset and lands
// on the last. Display only: nothing here changes an amount.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SmartPool.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "production/Views/BezierPoint.h"
#include "production/Views/FountainFlights.h"
#include "production/Views/FountainItem.h"

class FountainAnim final : public engine::Component {
public:
    struct Transaction {
        std::optional<engine::Vector3> start;
        std::optional<engine::Vector3> end;
        tween::TweenPtr tween;
        // In launch order; a vector keeps its storage while pieces come and go.
        std::vector<engine::Ref<FountainItem>> active_items;
        // The flights of the pieces launched in the launcher's current step.
        std::shared_ptr<FountainFlights> flights;
    };

    // Set in the scene.
    // The start, the middle and the end of the curve. With fewer than three a piece flies
    // straight from the stream's start to its end.
    std::vector<engine::Ref<BezierPoint>> points;
    engine::Ref<FountainItem> item;
    float delay = 0.05f;
    float duration = 0.5f;
    float rnd_distance = 0;
    tween::Ease ease = tween::Ease::Linear;
    int m_MaxCountAnimationFly = 0;

    // The item pool under this fountain and an empty table.
    void Init();
    // Ends every flight and returns every piece, and starts a pool of the new template; the
    // running streams go on with it.
    void SetNewPrefab(FountainItem* itemTemplate, const std::string& icon);
    // The same with the template made from a view prefab, kept under the fountain while it is
    // the one in use. An empty name, the name in use, or a prefab without a FountainItem (logged)
    // keeps the current template and only changes the icon.
    void SetNewPrefab(const std::string& prefabName, const std::string& icon);
    void SetFactorTime(int factor) {
        if (factor != m_FactorTime) m_FactorTime = factor;
    }
    int FactorTime() const { return m_FactorTime; }
    const std::string& Icon() const { return m_Icon; }

    // Replaces a running stream of the same id (its pieces in flight land normally).
    void CreateTransaction(int id, std::optional<engine::Vector3> start = std::nullopt,
                           std::optional<engine::Vector3> end = std::nullopt);
    // A short burst of `factor` pieces 0.01 s apart; `callBack` (may be empty) runs 0.9 s after
    // it starts, whether or not its pieces have landed.
    void CreateTransactionBatches(int id, std::optional<engine::Vector3> start, std::optional<engine::Vector3> end,
                                  std::function<void()> callBack);
    // Stops the stream's launcher and its pieces in flight.
    void StopTransaction(int id);
    void StopAllTransactions();

    bool HasTransaction(int id) const { return dict.count(id) > 0; }
    const Transaction* GetTransaction(int id) const;
    SmartPool<FountainItem>* Pool() const { return pool.get(); }

protected:
    void OnDestroy() override;

private:
    // Takes the id's place, ending the emission of a stream that had it.
    std::shared_ptr<Transaction> Replace(int id, std::optional<engine::Vector3> start, std::optional<engine::Vector3> end);
    void Launch(Transaction& transaction);
    // A launcher's new step: its launches from now on fly in a group of their own.
    static void CloseFlights(Transaction& running);
    // Keeps an ended stream for the next one to start, so a stream's start asks nothing of the
    // heap once the fountain has run a while.
    void Recycle(std::shared_ptr<Transaction> transaction);
    // Out of its stream's queue and back to the pool.
    void Landed(FountainItem* piece);
    // The start of the flight, then the waypoints of its path.
    FlightPath PathFor(const Transaction& transaction) const;
    bool HasCurve() const;

    std::unique_ptr<SmartPool<FountainItem>> pool;
    std::map<int, std::shared_ptr<Transaction>> dict;
    std::vector<std::shared_ptr<Transaction>> m_SpareStreams;
    std::vector<std::map<int, std::shared_ptr<Transaction>>::node_type> m_SpareEntries;
    std::string m_Icon;
    int m_FactorTime = 1;
    std::string m_TemplatePrefab;
    engine::Ref<engine::GameObject> m_TemplateObject;
};
