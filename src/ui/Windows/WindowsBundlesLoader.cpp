/*
 * Requests the window bundle once and tells subscribers when it is there. Subscribe records the
 * caller and starts the request if needed; the answer goes to OnLoaded, which keeps the loader and
 * calls the subscribers, or to OnFailed, which allows a new request.
 */
#include "ui/Windows/WindowsBundlesLoader.h"

#include <algorithm>

#include "core/DebugExtension.h"

WindowsBundlesLoader::WindowsBundlesLoader() : m_Self(std::make_shared<WindowsBundlesLoader*>(this)) {}

void WindowsBundlesLoader::Load() {
    if (m_IsLoading) return;
    IDataLoadRequester* requester = m_DataLoadRequester.Get();
    if (!requester) return;
    // Set before the request, so a failure reported inside the call can reset it. It stays true
    // after a success, which keeps the bundle from being requested again.
    m_IsLoading = true;
    std::weak_ptr<WindowsBundlesLoader*> self = m_Self;
    requester->RequestDataLoader(
        m_WindowsPath,
        [self](std::shared_ptr<Utility::IDataLoader> loader) {
            if (auto alive = self.lock()) (*alive)->OnLoaded(std::move(loader));
        },
        [self] {
            if (auto alive = self.lock()) (*alive)->OnFailed();
        });
}

void WindowsBundlesLoader::Subscribe(const void* subscriber, std::function<void()> callback) {
    if (!subscriber) {
        DebugExtension::LogErrorMethod(*this, "subscriber is null");
        return;
    }
    bool known = std::any_of(m_Subscribers.begin(), m_Subscribers.end(), [&](auto& entry) { return entry.first == subscriber; });
    // The first callback of a subscriber stays.
    if (!known) m_Subscribers.emplace_back(subscriber, callback);
    // Checked before Load: if the answer came inside the request, OnLoaded would already have
    // called this subscriber, and a later check would call it twice.
    if (callback && m_IsBundlesLoaded) callback();
    if (!m_IsLoading) Load();
}

void WindowsBundlesLoader::Unsubscribe(const void* subscriber) {
    std::erase_if(m_Subscribers, [&](auto& entry) { return entry.first == subscriber; });
}

void WindowsBundlesLoader::OnLoaded(std::shared_ptr<Utility::IDataLoader> dataLoader) {
    if (!dataLoader) {
        OnFailed();
        return;
    }
    m_DataLoader = std::move(dataLoader);
    m_IsBundlesLoaded = true;
    // Subscribers stay registered; a callback may subscribe or unsubscribe others.
    auto subscribers = m_Subscribers;
    for (auto& [subscriber, callback] : subscribers) {
        const void* key = subscriber;
        // Looked up again in the live list, because an earlier callback may have unsubscribed this
        // one since the copy was made.
        bool stillThere = std::any_of(m_Subscribers.begin(), m_Subscribers.end(), [&](auto& entry) { return entry.first == key; });
        if (stillThere && callback) callback();
    }
}

void WindowsBundlesLoader::OnFailed() {
    DebugExtension::LogError(*this, std::string("the bundle ") + m_WindowsPath + " did not load; it is requested again on the next subscription");
    m_IsLoading = false;
}
