/*
 * Writes shares to the debug log and passes each invitation event on to a list of handlers that is
 * fixed at construction, one after another in list order.
 */
#include "services/Share/ShareManager.h"

#include "platform/engine/Log.h"

void ShareManagerStub::ShareURL(const std::string& url, std::function<void(bool)> completionHandler) {
    engine::Debug::Log("ShareManagerStub >>> " + url);
    if (completionHandler) completionHandler(true);
}

void ShareManagerStub::ShareText(const std::string& text) {
    engine::Debug::Log("ShareManagerStub >>> " + text);
    m_LastText = text;
}

InviteDispatcher::InviteDispatcher(std::optional<std::vector<std::shared_ptr<IInviteHandler>>> handlers) {
    if (!handlers) {
        engine::Debug::Log("InviteDispatcher >>> handlers is null");
        return;
    }
    // The parameter is the constructor's own copy, so its pointers can be moved out. Null entries
    // are dropped here, which lets the three forwarding loops call through each element unchecked.
    for (auto& handler : *handlers)
        if (handler) m_Handlers.push_back(std::move(handler));
}

void InviteDispatcher::OnInvitationSent() {
    for (auto& handler : m_Handlers) handler->OnInvitationSent();
}
void InviteDispatcher::OnInvitationAccepted(const std::string& userID) {
    for (auto& handler : m_Handlers) handler->OnInvitationAccepted(userID);
}
void InviteDispatcher::OnInvited(const std::string& senderID) {
    for (auto& handler : m_Handlers) handler->OnInvited(senderID);
}
