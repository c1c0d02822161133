/*
 * Turns the stored user properties and a subclass's ids into the request text: Create asks
 * CreateDocument for a document with the ids set, writes the properties into it and dumps it.
 */
#include "content/liveops/JsonFactory.h"

namespace VexPlugins::LiveOps {

std::string JsonFactory::Create() const {
    std::unique_ptr<IRequestJson> document = CreateDocument();
    // Without a document the properties have nowhere to go, so the body is an empty object.
    if (!document) return "{}";
    for (const auto& [key, value] : m_Properties) document->SetJsonProperty(key, value);
    return document->ToJson().dump();
}

std::unique_ptr<IRequestJson> TestLiveOpsJsonFactory::CreateDocument() const {
    auto document = std::make_unique<KorvaneLiveOpsRequestJson>();
    document->m_PlayerId = m_UserId;
    document->m_ApsFlyerId = m_AttributionId;
    return document;
}

std::unique_ptr<IRequestJson> LiveOpsJsonFactoryObject::CreateDocument() const {
    auto document = std::make_unique<LiveOpsRequestJson>();
    document->m_PlayerId = PlayerId();
    document->m_ApsFlyerId = AttributionId();
    return document;
}

}  // namespace VexPlugins::LiveOps
