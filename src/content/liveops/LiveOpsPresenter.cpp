/*
 * Runs the round trip from a request to the features' values. UpdateRemoteInfoImpl sends the
 * model's body to the model's URL; OnReceiveLiveOpsInfo checks the answer in stages, and one that
 * passes is cached before UpdateAllImplsImpl hands the values out. Features read from that cache
 * and not from the answer itself, so the save has to come first. A refused answer ends in Fail,
 * which raises OnUpdateFailed and leaves the features as they are. The request number and the
 * in-progress flag tie each answer to the request that is still awaited.
 */
#include "content/liveops/LiveOpsPresenter.h"

#include <fmt/format.h>

#include "content/liveops/IRegionController.h"
#include "content/web/LogExcerpt.h"
#include "content/web/plugin/WebManager.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace VexPlugins::LiveOps {

LiveOpsPresenter& LiveOpsPresenter::Instance() {
    if (auto* entered = Hollin::Beans::Find<LiveOpsPresenter>()) return *entered;
    auto* object = engine::GameObject::Create("LiveOpsPresenter");
    object->DontDestroyOnLoad();
    // Its Awake enters it.
    return *object->AddComponent<LiveOpsPresenter>();
}

void LiveOpsPresenter::Awake() {
    // A presenter that finds one already offered does not enter itself, so Instance keeps
    // answering with the earlier one.
    if (!Hollin::Beans::Offers<LiveOpsPresenter>()) m_Entry = Hollin::Beans::EnterObject(this);
}

std::string LiveOpsPresenter::Name() const { return GetGameObject() ? GetGameObject()->GetName() + " (LiveOpsPresenter)" : "LiveOpsPresenter"; }

void LiveOpsPresenter::UpdateRemoteInfoImpl() {
    const double now = engine::Clock::Get().Seconds();
    if (m_RequestInProgress) {
        // The limit is 15 + 5 = 20 seconds: for a request started at second 100, calls up to
        // second 120 are turned away, and a later one may ask again.
        if (now - m_RequestStarted <= RequestTimeout + LostRequestMargin) {
            engine::Debug::LogWarning(fmt::format("Info request for {0} already in progress! Wait for a {1}s.", Name(), RequestTimeout));
            return;
        }
        // The transfer was lost without a report (its carrier went away): its late answer,
        // if one ever comes, is ignored.
        engine::Debug::LogError("LiveOpsPresenter: the info request for " + Name() + " never reported; asking again");
    }
    // Read anew for each request, since the region may be settled only after the presenter was
    // made. Without a code the model keeps the region it had.
    if (auto* region = Hollin::Beans::Find<Common::Analytics::IRegionController>())
        if (auto code = region->GetRegion()) m_Model.SetRegion(*code);
    const std::string url = m_Model.RequestUrl();
    if (url.empty()) {
        engine::Debug::LogWarning("LiveOpsPresenter: no live-ops server is set; the features keep their cached values");
        // The flag can still be set here by a request just given up as lost.
        m_RequestInProgress = false;
        OnUpdateFailed.Invoke();
        return;
    }
    // Flag, start time and number are set before the post, so an answer would find them ready
    // however soon it came.
    m_RequestInProgress = true;
    m_RequestStarted = now;
    const int request = ++m_Request;
    // The presenter may be gone when the answer arrives, so the callback goes through this
    // reference and does nothing if it yields null.
    engine::Ref<LiveOpsPresenter> self(this);
    // The body goes as text, so it is sent compact as built.
    Web::Management::WebManager::PostRequest<nlohmann::json>(
        nlohmann::json(m_Model.CreateRequestInfoJson()), url,
        [self, request](const nlohmann::json& content, bool success, const std::string& error) {
            if (auto* presenter = self.Get()) presenter->OnReceiveLiveOpsInfo(request, content, success, error);
        },
        RequestTimeout);
}

void LiveOpsPresenter::UpdateRemoteInfoIfOutdateImpl() {
    // The first call in a run goes through to a request, as no reply has been accepted yet.
    if (m_Model.InfoIsOutdated()) UpdateRemoteInfoImpl();
    else engine::Debug::Log("LiveOps Info still relevant [" + Name() + "]!");
}

void LiveOpsPresenter::Fail() { OnUpdateFailed.Invoke(); }

void LiveOpsPresenter::OnReceiveLiveOpsInfo(int request, const nlohmann::json& content, bool success, const std::string& error) {
    // If request 1 was given up and request 2 sent, an answer to 1 stops here, before it can clear
    // the flag that now belongs to 2.
    if (request != m_Request) return;  // an answer to a request given up as lost
    m_RequestInProgress = false;
    // Error text counts as a failure even when the transfer reports success.
    if (!success || !error.empty()) {
        engine::Debug::LogError(fmt::format("LiveOpsPresenter: Info request for {0} failed with result: [{1}]; error: [{2}];", Name(),
                                            success ? "True" : "False", error));
        Fail();
        return;
    }
    std::string reason;
    // An answer of the wrong shape gives no reply, only a reason; the content is logged as an
    // excerpt.
    auto reply = LiveOpsResponceJsonContainer::FromJson(content, &reason);
    if (!reply) {
        engine::Debug::LogError(fmt::format("LiveOpsPresenter: Output content isn't ILiveOpsServerResponse! Content [{0}]; Output type: [{1}];",
                                            Common::Web::LogExcerpt(content.dump()), reason));
        Fail();
        return;
    }
    // Only a reply that carries values may replace the cached one: a server error must not
    // throw away the values the last good reply gave.
    if (!KorvaneLiveOpsModel::StatusValidator(*reply)) {
        engine::Debug::LogError(fmt::format("LiveOpsPresenter: Info request for {0} failed with validation error: [status: {1}; error: {2}]!",
                                            Name(), reply->StatusText(), reply->Error()));
        Fail();
        return;
    }
    std::string tooLarge;
    if (!m_Model.SetResponseInfoJson(std::move(*reply), &tooLarge)) {
        // Not kept, so not handed out either: the features keep the values of the cached reply,
        // which the next start will find as well.
        engine::Debug::LogError(fmt::format("LiveOpsPresenter: Info request for {0} failed with validation error: [{1}]!", Name(), tooLarge));
        Fail();
        return;
    }
    // Reached only with the new reply in the cache, from which each feature now reads.
    UpdateAllImplsImpl();
}

// Compares by object, not by key, so two features with the same key can both be registered.
// Expired entries and a null argument match nothing, which gives -1.
int LiveOpsPresenter::Find(const ILiveOpsImpl* impl) {
    for (std::size_t i = 0; i < RegisteredImpls.size(); ++i)
        if (auto held = RegisteredImpls[i].lock(); held && held.get() == impl) return static_cast<int>(i);
    return -1;
}

void LiveOpsPresenter::RegisterImplImpl(const std::shared_ptr<ILiveOpsImpl>& impl, bool updateParameters) {
    if (!impl) {
        engine::Debug::LogWarning("[" + Name() + "]: Given liveOps impl to register is null!");
        return;
    }
    if (Find(impl.get()) >= 0)
        engine::Debug::LogWarning("[" + Name() + "]: Can't add liveOps impl " + impl->ImplKey() + " because it's already added!");
    else
        RegisteredImpls.push_back(impl);
    // Runs for a feature that was already registered too, so registering again with the flag set
    // refreshes its values without a second entry.
    if (updateParameters) UpdateImplParamsImpl(impl.get());
}

void LiveOpsPresenter::UnregisterImplImpl(const std::shared_ptr<ILiveOpsImpl>& impl) {
    if (!impl) {
        engine::Debug::LogWarning("[" + Name() + "]: Given liveOps impl to register is null!");
        return;
    }
    // The index is used at once, before anything else can change the list.
    const int at = Find(impl.get());
    if (at < 0) {
        engine::Debug::LogWarning("[" + Name() + "]: Can't remove liveOps impl with key " + impl->ImplKey() + " because it isn't in added!");
        return;
    }
    RegisteredImpls.erase(RegisteredImpls.begin() + at);
}

void LiveOpsPresenter::UpdateAllImplsImpl() {
    // Over a copy: a feature may register or unregister while it takes its values.
    std::vector<std::shared_ptr<ILiveOpsImpl>> impls;
    // Gone features leave the list here; registering and unregistering do not clean it up.
    std::erase_if(RegisteredImpls, [](const std::weak_ptr<ILiveOpsImpl>& weak) { return weak.expired(); });
    for (const auto& weak : RegisteredImpls)
        if (auto impl = weak.lock()) impls.push_back(std::move(impl));
    // The copy holds strong references, so a feature dropped by its owner during the loop lives
    // until the loop is over. One unregistered meanwhile still gets its values in this pass, and
    // one added meanwhile is not in it.
    for (const auto& impl : impls) UpdateImplParamsImpl(impl.get());
}

void LiveOpsPresenter::UpdateImplParamsImpl(ILiveOpsImpl* impl) {
    std::unique_ptr<ILiveOpsParams> parameters;
    if (impl && m_Model.GetLiveOpsParameters(impl, parameters)) {
        // The parameters are freed when this method returns, so a feature must copy what it wants
        // to keep.
        impl->UpdateParameters(*parameters);
        return;
    }
    if (!impl) {
        engine::Debug::LogError("LiveOpsPresenter: Given implementation is null!");
        return;
    }
    engine::Debug::LogWarning("LiveOpsPresenter: Model for implementation " + impl->ImplKey() + " has no parameters!");
    // Any failed lookup ends here: an unaccepted cached reply, a missing or null entry, or a value
    // the feature could not read. The feature is then told to use its defaults, even if it had
    // remote values before.
    impl->SetDefaultParameters();
}

}  // namespace VexPlugins::LiveOps
