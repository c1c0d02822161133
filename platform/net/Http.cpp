/*
 * Holds one service and an optional pinned reachability in a state built on first use. Building it
 * also hooks into the engine: the service is polled in the PreUpdate phase, and a reset drops its
 * transfers and the pin.
 */
#include "platform/net/Http.h"

#include "platform/engine/Engine.h"
#include "platform/net/CurlHttpService.h"

namespace net {

namespace {
struct State {
    std::shared_ptr<IHttpService> service;
    std::optional<NetworkReachability> pinned;
};

State& GetState() {
    static State state = [] {
        State s;
        s.service = std::make_shared<CurlHttpService>();
        // Looks the service up on every call, so one put in by Set is polled too.
        engine::Engine::Get().AddSystemForever(engine::FramePhase::PreUpdate, [] { GetState().service->Poll(); });
        engine::Engine::Get().OnReset().SubscribeForever([] {
            GetState().service->DropAll();
            GetState().pinned.reset();
        });
        return s;
    }();
    return state;
}
}  // namespace

IHttpService& Http::Get() { return *GetState().service; }

void Http::Set(std::shared_ptr<IHttpService> service) {
    State& state = GetState();
    // The engine polls only the current service, so transfers left in the old one would not move
    // on.
    if (state.service) state.service->DropAll();
    state.service = service ? std::move(service) : std::make_shared<CurlHttpService>();
}

NetworkReachability Http::InternetReachability() {
    State& state = GetState();
    return state.pinned ? *state.pinned : state.service->InternetReachability();
}

void Http::SetReachabilityOverride(std::optional<NetworkReachability> reachability) { GetState().pinned = reachability; }

}  // namespace net
