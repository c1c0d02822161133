#pragma once
// Hands every registered feature its live-ops values: one request at a time to the live-ops
// server, the accepted reply cached for the next run, and each feature given the object under
// its key or told to use its defaults. One presenter per run, kept across scene loads.
//
// A reply that is not a status 200 without error text is logged and dropped: the cache and
// the features keep what they had. A request that never completes stops holding new ones back
// once its time-out (with a margin) is over.
#include <memory>
#include <string>
#include <vector>

#include "content/liveops/ILiveOpsImpl.h"
#include "content/liveops/KorvaneLiveOpsModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace VexPlugins::LiveOps {

class LiveOpsPresenter final : public engine::Component {
public:
    static constexpr int RequestTimeout = 15;
    // Past the time-out by this much, a request that never reported is given up.
    static constexpr double LostRequestMargin = 5;

    // The first presenter that awoke (entered in the container's type index, so a fake given
    // with Hollin::Beans::Provide answers too), else a new one that survives scene loads.
    static LiveOpsPresenter& Instance();

    // Static facade, each call to the one instance.
    static void UpdateRemoteInfo() { Instance().UpdateRemoteInfoImpl(); }
    static void UpdateRemoteInfoIfOutdate() { Instance().UpdateRemoteInfoIfOutdateImpl(); }
    static void SetUserProperty(const std::string& key, const std::string& value) { Instance().m_Model.SetUserProperty(key, value); }
    // Registered features are held weakly: one that is gone is skipped and forgotten.
    static void RegisterImpl(const std::shared_ptr<ILiveOpsImpl>& impl, bool updateParameters) {
        Instance().RegisterImplImpl(impl, updateParameters);
    }
    static void UnregisterImpl(const std::shared_ptr<ILiveOpsImpl>& impl) { Instance().UnregisterImplImpl(impl); }
    static bool IsImplRegistered(const std::shared_ptr<ILiveOpsImpl>& impl) { return Instance().Find(impl.get()) >= 0; }
    static void UpdateAllImpls() { Instance().UpdateAllImplsImpl(); }
    static void UpdateImplParams(ILiveOpsImpl* impl) { Instance().UpdateImplParamsImpl(impl); }
    // Whether a live-ops server is set at all; without one nothing is ever asked.
    static bool HasServer() { return !Instance().m_Model.RequestUrl().empty(); }

    // Raised when a request fails or its reply is refused.
    static inline engine::Event<> OnUpdateFailed;

    KorvaneLiveOpsModel& Model() { return m_Model; }
    bool RequestInProgress() const { return m_RequestInProgress; }

protected:
    void Awake() override;

private:
    engine::Subscription m_Entry;
    void UpdateRemoteInfoImpl();
    void UpdateRemoteInfoIfOutdateImpl();
    void RegisterImplImpl(const std::shared_ptr<ILiveOpsImpl>& impl, bool updateParameters);
    void UnregisterImplImpl(const std::shared_ptr<ILiveOpsImpl>& impl);
    void UpdateAllImplsImpl();
    void UpdateImplParamsImpl(ILiveOpsImpl* impl);
    void OnReceiveLiveOpsInfo(int request, const nlohmann::json& content, bool success, const std::string& error);
    void Fail();
    int Find(const ILiveOpsImpl* impl);
    std::string Name() const;

    KorvaneLiveOpsModel m_Model;
    bool m_RequestInProgress = false;
    double m_RequestStarted = 0;
    int m_Request = 0;
    std::vector<std::weak_ptr<ILiveOpsImpl>> RegisteredImpls;
};

}  // namespace VexPlugins::LiveOps
