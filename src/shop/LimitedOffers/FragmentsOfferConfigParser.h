/*
 * Ties one balance document to its parser: the name and sub-path say where the text is found, and
 * Parse turns that text into a shared FragmentsOfferConfig.
 */
#pragma once
// Reads the JSON document "FragmentsOfferConfig" (bundle "common/balance").
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "shop/LimitedOffers/FragmentsOfferConfig.h"

class FragmentsOfferConfigParser final : public Common::ConfigsProviding::ConfigParser<FragmentsOfferConfig> {
public:
    // Static, so other code can name the document without making a parser.
    static constexpr const char* m_ConfigName = "FragmentsOfferConfig";
    static constexpr const char* m_SubPath = "common/balance";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_SubPath; }
    bool LoadConfigFromBundle() const override { return true; }

    // Failure (logged) for a text that is not such a document.
    Utility::Datas::Result<std::shared_ptr<FragmentsOfferConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(FragmentsOfferConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
