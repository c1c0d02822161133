#include "production/Views/FountainAnim.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/DebugExtension.h"
#include "core/RandomSource.h"
#include "platform/engine/Log.h"
#include "production/Views/LineViewPrefab.h"

namespace {
constexpr int kItemsPerStream = 40;
constexpr float kBatchInterval = 0.01f;
constexpr float kBatchCallbackDelay = 0.9f;

// The looks draw from their own source: a flight's scatter never moves the game's own draws.
RandomSource& LookRandom() {
    static RandomSource random;
    return random;
}

// A uniform point on the unit sphere.
engine::Vector3 OnUnitSphere() {
    RandomSource& random = LookRandom();
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, 6.2831853f);
    const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}
}  // namespace

void FountainAnim::Init() {
    pool = std::make_unique<SmartPool<FountainItem>>(item.Get(), GetGameObject());
    // A launcher holds its stream by plain pointer: it goes with its stream.
    for (auto& [id, transaction] : dict)
        if (transaction->tween) transaction->tween->Kill(false);
    dict.clear();
}

void FountainAnim::SetNewPrefab(FountainItem* itemTemplate, const std::string& icon) {
    if (pool) {
        // Ended, not dropped: each landing leaves its stream's queue and goes back to the pool.
        for (FountainItem* flying : pool->AllElement()) flying->CompleteFlight();
        pool->ReturnAllItems();
        pool->ClearPool();
    }
    item = itemTemplate;
    pool = std::make_unique<SmartPool<FountainItem>>(itemTemplate, GetGameObject());
    m_Icon = icon;
}

void FountainAnim::SetNewPrefab(const std::string& prefabName, const std::string& icon) {
    if (prefabName.empty() || (prefabName == m_TemplatePrefab && m_TemplateObject)) {
        SetNewPrefab(item.Get(), icon);
        return;
    }
    engine::GameObject* made = LineViewPrefab::Instantiate(prefabName, GetGameObject());
    FountainItem* madeItem = made ? made->GetComponent<FountainItem>() : nullptr;
    if (!madeItem) {
        if (made) engine::Object::Destroy(made);
        DebugExtension::LogError(*this, "the fountain piece \"" + prefabName + "\" has no FountainItem");
        SetNewPrefab(item.Get(), icon);
        return;
    }
    made->SetActive(false);
    if (engine::GameObject* previous = m_TemplateObject.Get()) engine::Object::Destroy(previous);
    m_TemplateObject = made;
    m_TemplatePrefab = prefabName;
    SetNewPrefab(madeItem, icon);
}

const FountainAnim::Transaction* FountainAnim::GetTransaction(int id) const {
    auto found = dict.find(id);
    return found == dict.end() ? nullptr : found->second.get();
}

std::shared_ptr<FountainAnim::Transaction> FountainAnim::Replace(int id, std::optional<engine::Vector3> start,
                                                                 std::optional<engine::Vector3> end) {
    std::shared_ptr<Transaction> transaction;
    if (!m_SpareStreams.empty()) {
        transaction = std::move(m_SpareStreams.back());
        m_SpareStreams.pop_back();
    } else {
        transaction = std::make_shared<Transaction>();
    }
    transaction->start = start;
    transaction->end = end;
    if (auto found = dict.find(id); found != dict.end()) {
        // No further piece of the old stream; those in the air land as they would.
        if (found->second->tween) found->second->tween->Kill(false);
        Recycle(std::exchange(found->second, transaction));
    } else if (!m_SpareEntries.empty()) {
        auto entry = std::move(m_SpareEntries.back());
        m_SpareEntries.pop_back();
        entry.key() = id;
        entry.mapped() = transaction;
        dict.insert(std::move(entry));
    } else {
        dict[id] = transaction;
    }
    return transaction;
}

void FountainAnim::Recycle(std::shared_ptr<Transaction> transaction) {
    // Only a stream nobody else holds; its launcher is dead, so nothing reaches it any more.
    if (!transaction || transaction.use_count() != 1) return;
    transaction->start.reset();
    transaction->end.reset();
    transaction->tween.reset();
    transaction->active_items.clear();
    transaction->flights.reset();
    m_SpareStreams.push_back(std::move(transaction));
}

void FountainAnim::CloseFlights(Transaction& running) {
    // Runs at each step of a launcher before the step's launches.
    if (running.flights) {
        running.flights->Close();
        running.flights.reset();
    }
}

void FountainAnim::CreateTransaction(int id, std::optional<engine::Vector3> start, std::optional<engine::Vector3> end) {
    auto transaction = Replace(id, start, end);
    const int launches = kItemsPerStream * std::max(1, m_FactorTime);
    // The launcher holds its stream by plain pointer (small enough to ask nothing of the heap):
    // whatever ends a stream kills its launcher first, and a killed tween calls nothing.
    Transaction* running = transaction.get();
    transaction->tween = tween::Tween::Float(0, 1, delay, {})
                             ->SetLoops(launches, tween::LoopType::Restart)
                             ->SetEase(tween::Ease::Linear)
                             ->SetIgnoreTimeScale(true)
                             ->SetTarget(this)
                             ->OnUpdate([running] { CloseFlights(*running); })
                             ->OnStepComplete([this, running] { Launch(*running); });
}

void FountainAnim::CreateTransactionBatches(int id, std::optional<engine::Vector3> start, std::optional<engine::Vector3> end,
                                            std::function<void()> callBack) {
    auto transaction = Replace(id, start, end);
    Transaction* running = transaction.get();
    if (m_FactorTime > 0)
        transaction->tween = tween::Tween::Float(0, 1, kBatchInterval, {})
                                 ->SetLoops(m_FactorTime, tween::LoopType::Restart)
                                 ->SetEase(tween::Ease::Linear)
                                 ->SetIgnoreTimeScale(true)
                                 ->SetTarget(this)
                                 ->OnUpdate([running] { CloseFlights(*running); })
                                 ->OnStepComplete([this, running] { Launch(*running); });
    if (callBack) tween::Tween::DelayedCall(kBatchCallbackDelay, std::move(callBack), true)->SetTarget(this);
}

bool FountainAnim::HasCurve() const {
    return points.size() >= 3 && points[0] && points[1] && points[2];
}

FlightPath FountainAnim::PathFor(const Transaction& transaction) const {
    FlightPath path;
    if (!HasCurve()) {
        if (transaction.start) path.Add(*transaction.start);
        if (transaction.end) path.Add(*transaction.end);
        return path;
    }
    const BezierPoint& from = *points[0].Get();
    const BezierPoint& middle = *points[1].Get();
    const BezierPoint& to = *points[2].Get();
    // One offset for the whole flight, so each piece takes its own curve.
    const engine::Vector3 r = OnUnitSphere() * rnd_distance;
    const engine::Vector3 end = transaction.end ? *transaction.end : to.PointPosition();
    // The piece starts at the first point whatever the stream's start: that only bends the curve.
    path.Add(from.PointPosition());
    path.Add(middle.PointPosition() + r);
    path.Add(transaction.start ? *transaction.start : from.OutputPosition());
    path.Add(middle.InputPosition() + r);
    path.Add(end);
    path.Add(middle.OutputPosition() + r);
    path.Add(transaction.end ? end + to.InputOffset() : to.InputPosition());
    return path;
}

void FountainAnim::Launch(Transaction& transaction) {
    if (!pool || !pool->CurrentPrefab()) return;
    const FlightPath path = PathFor(transaction);
    if (path.Empty()) return;
    // Hidden until its first step: a stream stopped before then (in a long frame, most of
    // the pieces it launched) gives it back never shown.
    FountainItem* piece = pool->PopHidden();
    if (!piece) return;
    transaction.active_items.emplace_back(piece);
    // The landing runs from the piece's own flight, which dies with the piece.
    piece->FlyHidden(m_Icon, path, duration, ease, transaction.flights, [this, piece] { Landed(piece); });
}

void FountainAnim::Landed(FountainItem* piece) {
    // A stream that was replaced is gone, and its pieces with it from every queue. A piece is
    // taken from the pool for one launch, so it is in one queue at most, once; pieces mostly
    // land in launch order, so it is found near the front.
    for (auto& [id, stream] : dict) {
        auto& queue = stream->active_items;
        auto found = std::find_if(queue.begin(), queue.end(), [piece](const engine::Ref<FountainItem>& r) { return r.Get() == piece; });
        if (found == queue.end()) continue;
        queue.erase(found);
        break;
    }
    if (pool) pool->ReturnItemInPull(piece);
}

void FountainAnim::StopTransaction(int id) {
    auto found = dict.find(id);
    if (found == dict.end()) {
        if (!dict.empty()) engine::Debug::Log("FountainAnim >>> not found id StopTransaction: " + std::to_string(id));
        return;
    }
    auto entry = dict.extract(found);
    std::shared_ptr<Transaction> transaction = std::move(entry.mapped());
    m_SpareEntries.push_back(std::move(entry));
    if (transaction->tween) transaction->tween->Kill(false);
    // Out of the table and without a launcher, nothing adds to the queue or reads it while its
    // pieces are stopped in launch order.
    std::vector<engine::Ref<FountainItem>> pieces;
    pieces.swap(transaction->active_items);
    // Straight back to this fountain's pool, as each piece's own Kill would give it: every piece
    // a stream holds was taken from the pool of the moment (a new pool comes with a cleared
    // table or with every piece landed), and a pool ignores an item it did not make.
    for (const engine::Ref<FountainItem>& piece : pieces)
        if (FountainItem* flying = piece.Get()) {
            flying->StopFlight();
            if (pool) pool->ReturnItemInPull(flying);
        }
    pieces.clear();
    transaction->active_items.swap(pieces);
    Recycle(std::move(transaction));
}

void FountainAnim::StopAllTransactions() {
    if (dict.empty()) return;
    std::vector<int> ids;
    for (const auto& [id, transaction] : dict) ids.push_back(id);
    for (int id : ids) StopTransaction(id);
    if (!pool) return;
    // Only a taken piece can be in the air; the free ones are given back already. No stream is
    // left to launch a piece meanwhile, so the visit sees the pieces taken when it began.
    pool->ForEachTaken([this](FountainItem* piece) {
        piece->CompleteFlight();
        pool->ReturnItemInPull(piece);
    });
}

void FountainAnim::OnDestroy() {
    for (auto& [id, transaction] : dict)
        if (transaction->tween) transaction->tween->Kill(false);
    dict.clear();
}
