/*
 * Turns the diagnostics object of an analytics SDK into a rich-text entry and lets that SDK's log
 * lines be read and shared as one text. The page's Start makes the entries through m_Template and
 * gives them their diagnostics by Set, which stores the pointer and writes the label; UpdateButton
 * then decides whether the log can be offered. GetText composes the text afresh from the
 * diagnostics at each call, so PrintValues is enough to refresh an entry. ForLabel has the last
 * word on the tags before the text reaches the label.
 */
#include "services/Testing/DevelopmentStatistics.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "services/Statistics/ProductAnalyticsDiagnostics.h"
#include "services/Statistics/SecondAnalyticsDiagnostics.h"

using Statistics::IDeepLink;
using Statistics::IDiagnostics;

// ---------------------------------------------------------------- logs

void DevelopmentStatisticsItem::LogsHandler::OnReadEntry(const std::string& entry) { m_Builder << entry << '\n'; }

void DevelopmentStatisticsItem::LogsHandler::OnFinish() {
    // Without a share manager nothing is sent, but the collected lines stay readable through
    // Text().
    if (m_ShareManager) m_ShareManager->ShareText(m_Builder.str());
}

// ---------------------------------------------------------------- one SDK

std::string DevelopmentStatisticsItem::PrintSdkKey(const std::string& key) {
    // The length check also guards the subtraction below, which is unsigned and would wrap for a
    // key under four characters. The five stars are fixed, so they don't give the length away:
    // "abcdefgh" becomes "*****efgh".
    if (key.size() < 5) return key;
    return "*****" + key.substr(key.size() - 4);
}

std::string DevelopmentStatisticsItem::PrintRegion(const std::optional<std::string>& region) {
    const std::string shown = region ? *region : "???";
    if (region && *region == Statistics::ProductAnalyticsDiagnostics::m_KeyUSRegion) return shown;
    return "<color=\"red\">" + shown + "</color>";
}

std::string DevelopmentStatisticsItem::PrintDeepLinkStatus(const IDeepLink* link) { return link ? link->Error() : "Not Found"; }

void DevelopmentStatisticsItem::PrintDeepLink(std::string& builder, const IDeepLink* link) {
    builder += "<b>Deep Link:</b> ";
    // The null test must come first, since Error() is called on the link. An empty error is what
    // marks a link as found.
    if (!link || !link->Error().empty()) {
        builder += PrintDeepLinkStatus(link) + "\n";
        return;
    }
    builder += "\n";
    builder += std::string("\t<b>Is Deferred:</b> ") + (link->IsDeferred() ? "True" : "False") + "\n";
    if (!link->MediaSource().empty()) builder += "\t<b>Media Source:</b> " + link->MediaSource() + "\n";
    if (!link->Value().empty()) builder += "\t<b>Value:</b> " + link->Value() + "\n";
}

std::string DevelopmentStatisticsItem::GetText() const {
    // Before Set has stored a diagnostics object the entry is simply empty.
    if (!m_Diagnostics) return {};
    std::string text = "<align=\"center\"><b>" + m_Diagnostics->Name() + "</b></align>\n";
    if (auto key = m_Diagnostics->SdkKey()) text += "<b>SdkKey:</b> " + PrintSdkKey(*key) + "\n";
    const bool initialized = m_Diagnostics->IsInitialized();
    text += std::string("<b>Initialized:</b> ") + (initialized ? "True" : "False") + "\n";
    // What an SDK can tell is found by casting, so an SDK with both interfaces gets both sections
    // and one with neither stops after the Initialized line.
    if (auto* product = dynamic_cast<const Statistics::IProductAnalyticsDiagnostics*>(m_Diagnostics))
        text += "<b>IP Based Region:</b> " + PrintRegion(product->GetIPBasedRegion()) + "\n";
    // The deep link is asked for only after the SDK has started; until then its section is left
    // out altogether.
    if (auto* attribution = dynamic_cast<const Statistics::IAttributionDiagnostics*>(m_Diagnostics); attribution && initialized) {
        auto link = attribution->GetDeepLink();
        PrintDeepLink(text, link.get());
    }
    return text;
}

std::string DevelopmentStatisticsItem::ForLabel(const std::string& text) {
    std::string out = text;
    auto replaceAll = [&out](const std::string& from, const std::string& to) {
        // The search goes on behind the inserted text, so a replacement that contained its own
        // pattern could not loop forever.
        for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size())) out.replace(at, from.size(), to);
    };
    replaceAll("<align=\"center\">", "");
    replaceAll("</align>", "");
    replaceAll("<color=\"red\">", "<color=red>");
    replaceAll("\t", "    ");
    return out;
}

void DevelopmentStatisticsItem::Set(IDiagnostics* diagnostics) {
    // A null leaves the entry's earlier diagnostics, label and button untouched.
    if (!diagnostics) {
        engine::Debug::Log("DevelopmentStatisticsItem >>> diagnostics is null");
        return;
    }
    m_Diagnostics = diagnostics;
    PrintValues();
    if (engine::GameObject* button = m_Button.Get()) button->SetActive(false);
}

void DevelopmentStatisticsItem::PrintValues() {
    if (ui::Text* label = m_Label.Get()) label->SetText(ForLabel(GetText()));
}

void DevelopmentStatisticsItem::UpdateButton() {
    engine::GameObject* button = m_Button.Get();
    // The click is subscribed only when the button is shown. Assigning m_Click drops the former
    // subscription, so repeated calls don't stack handlers.
    if (!button) return;
    // Shown only where there are lines to read.
    const bool available = m_Diagnostics && m_Diagnostics->IsLogsAvailable();
    button->SetActive(available);
    if (auto* click = button->GetComponent<ui::Button>(); click && available)
        m_Click = click->onClick.Subscribe([this] { OpenLog(); });
}

void DevelopmentStatisticsItem::OpenLog() {
    if (engine::GameObject* button = m_Button.Get(); button && m_Diagnostics && m_Diagnostics->IsLogsAvailable()) button->SetActive(false);
    auto* reader = Hollin::Beans::Find<Diagnostics::LogsReader>();
    if (!reader || !m_Diagnostics || !m_Diagnostics->IsLogsAvailable()) return;
    // The handler is a member because the read runs on as a coroutine after this method has
    // returned and still works with it.
    m_Handler = std::make_unique<LogsHandler>(Hollin::Beans::Find<IShareManager>());
    StartCoroutine(reader->Read(*m_Diagnostics, *m_Handler));
}

void DevelopmentStatisticsItem::OnDestroy() { m_Click = {}; }

// ---------------------------------------------------------------- the page

void DevelopmentStatisticsInfo::Start() {
    if (ui::Button* open = m_OpenPanelButton.Get())
        m_Open = open->onClick.Subscribe([this] {
            engine::GameObject* panel = m_Panel.Get();
            if (!panel) return;
            panel->SetActive(!panel->ActiveSelf());
            // What the SDKs say now, not what they said when the page was built.
            if (panel->ActiveSelf())
                for (auto& item : m_Items)
                    if (item) item->PrintValues();
        });
    // The open button is already wired at this point, so the page can be shown and hidden even if
    // the list or the template is missing.
    engine::GameObject* list = m_List.Get();
    if (!list) {
        engine::Debug::Log("DevelopmentStatisticsInfo >>> m_List is null");
        return;
    }
    if (!m_Template) return;
    IDiagnostics* entries[] = {Hollin::Beans::Find<Statistics::ProductAnalyticsDiagnostics>(), Hollin::Beans::Find<Statistics::SecondAnalyticsDiagnostics>(),
                               nullptr};
    for (int i = 0; i < 3; ++i) {
        DevelopmentStatisticsItem* item = m_Template(list);
        // Set comes before UpdateButton because it hides the button that UpdateButton may show
        // again. For an SDK that wasn't found, Set only logs and UpdateButton keeps the button
        // hidden.
        if (i < 2) item->Set(entries[i]);
        if (i < 2) item->UpdateButton();
        m_Items.emplace_back(item);
    }
}
