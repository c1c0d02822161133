#pragma once
// The developer page of the outside analytics SDKs: for each its name, its key (masked),
// whether it started, the geo-IP region its key was chosen by, and an attribution SDK's
// deep link. The log lines of an SDK can be read out and shared as one text.
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/Diagnostics/ILogsHandler.h"
#include "services/Diagnostics/LogsReader.h"
#include "services/Share/ShareManager.h"
#include "services/Statistics/IDiagnostics.h"

class DevelopmentStatisticsItem final : public engine::Component {
public:
    // Collects the lines of a read and shares them as one text at its end.
    class LogsHandler final : public Diagnostics::ILogsHandler {
    public:
        explicit LogsHandler(IShareManager* shareManager) : m_ShareManager(shareManager) {}
        void OnReadEntry(const std::string& entry) override;
        void OnFinish() override;
        std::string Text() const { return m_Builder.str(); }

    private:
        std::ostringstream m_Builder;
        IShareManager* m_ShareManager;
    };

    engine::Ref<ui::Text> m_Label;
    engine::Ref<engine::GameObject> m_Button;

    void Set(Statistics::IDiagnostics* diagnostics);
    void PrintValues();
    void UpdateButton();
    // Reads the SDK's lines from the log and shares them.
    void OpenLog();
    std::string GetText() const;
    Statistics::IDiagnostics* Diagnostics() const { return m_Diagnostics; }

    static std::string PrintSdkKey(const std::string& key);
    static std::string PrintRegion(const std::optional<std::string>& region);
    static void PrintDeepLink(std::string& builder, const Statistics::IDeepLink* link);
    static std::string PrintDeepLinkStatus(const Statistics::IDeepLink* link);
    // The page's label reads the tags the text widget knows.
    static std::string ForLabel(const std::string& text);

protected:
    void OnDestroy() override;

private:
    Statistics::IDiagnostics* m_Diagnostics = nullptr;
    std::unique_ptr<LogsHandler> m_Handler;
    engine::Subscription m_Click;
};

class DevelopmentStatisticsInfo final : public engine::Component {
public:
    engine::Ref<ui::Button> m_OpenPanelButton;
    engine::Ref<engine::GameObject> m_List;
    // The item's prefab: builds one entry under the list.
    std::function<DevelopmentStatisticsItem*(engine::GameObject* list)> m_Template;
    // The page the open button shows and hides.
    engine::Ref<engine::GameObject> m_Panel;

    const std::vector<engine::Ref<DevelopmentStatisticsItem>>& Items() const { return m_Items; }

protected:
    void Start() override;
    void OnDestroy() override { m_Open = {}; }

private:
    std::vector<engine::Ref<DevelopmentStatisticsItem>> m_Items;
    engine::Subscription m_Open;
};
