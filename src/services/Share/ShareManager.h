#pragma once
// Sharing and invitations. The desktop has no share sheet: the stub writes what it was given
// to the debug log and reports success.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"

class IShareManager {
public:
    virtual ~IShareManager() = default;
    virtual void ShareURL(const std::string& url, std::function<void(bool)> completionHandler) = 0;
    virtual void ShareText(const std::string& text) = 0;
};

class ShareManagerStub final : public IShareManager {
public:
    void ShareURL(const std::string& url, std::function<void(bool)> completionHandler) override;
    void ShareText(const std::string& text) override;
    // The last text shared, for the developer page's tests.
    const std::string& LastText() const { return m_LastText; }

private:
    std::string m_LastText;
};

HOLLIN_CLASS(ShareManagerStub, .Controller().Implements<IShareManager>());

class IInviteHandler {
public:
    virtual ~IInviteHandler() = default;
    virtual void OnInvitationSent() = 0;
    virtual void OnInvitationAccepted(const std::string& userID) = 0;
    virtual void OnInvited(const std::string& senderID) = 0;
};

class InviteDispatcher final : public IInviteHandler {
public:
    // Without a list the dispatcher says so and forwards nothing.
    explicit InviteDispatcher(std::optional<std::vector<std::shared_ptr<IInviteHandler>>> handlers);
    void OnInvitationSent() override;
    void OnInvitationAccepted(const std::string& userID) override;
    void OnInvited(const std::string& senderID) override;

private:
    std::vector<std::shared_ptr<IInviteHandler>> m_Handlers;
};
