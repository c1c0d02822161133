#include "screens/Research/ResearchPopups.h"

#include <sstream>

#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "progression/Research/ResearchController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"

namespace {
ResearchController* Lab() { return Hollin::Beans::Find<ResearchController>(); }

std::string Percent(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}
}  // namespace

// ---------------------------------------------------------------- not enough points

void NotEnoughtResearchPointsWindow::AtInit() {
    if (close) m_Subscriptions.push_back(close->onClick.Subscribe([this] { Close(); }));
    for (std::size_t i = 0; i < shopCardResearch.size(); ++i) {
        ResearchPointsCard& card = shopCardResearch[i];
        if (card.softButton) m_Subscriptions.push_back(card.softButton->onClick.Subscribe([this, i] { Buy(i, false); }));
        if (card.hardButton) m_Subscriptions.push_back(card.hardButton->onClick.Subscribe([this, i] { Buy(i, true); }));
    }
}

NotEnoughtResearchPointsWindow& NotEnoughtResearchPointsWindow::SetWindow(const std::string& icon, Island island, int missing,
                                                                          const std::string& currencySprite) {
    continent = island;
    if (mainIconResearch) mainIconResearch->sprite = icon;
    if (NotEnoughtPoint)
        NotEnoughtPoint->SetText(CompositeFormat::Format(TextLocalizer::Localize("ResearchNotEnough_Missing"), {std::to_string(missing)}));
    for (ResearchPointsCard& card : shopCardResearch) {
        if (card.pointIcon) card.pointIcon->sprite = icon;
        if (card.softIcon && !currencySprite.empty()) card.softIcon->sprite = currencySprite;
        if (card.amountText)
            card.amountText->SetText(CompositeFormat::Format(TextLocalizer::Localize("ResearchNotEnough_Card"), {std::to_string(card.amount)}));
    }
    if (iconSoftIndicator && !currencySprite.empty()) iconSoftIndicator->sprite = currencySprite;
    SetPrices();
    return *this;
}

void NotEnoughtResearchPointsWindow::SetPrices() {
    ResearchController* lab = Lab();
    if (!lab) return;
    auto* soft = Hollin::Beans::Find<SoftCurrencyController>();
    auto* hard = Hollin::Beans::Find<HardCurrencyController>();
    for (ResearchPointsCard& card : shopCardResearch) {
        const auto softPrice = lab->GetSoftPrice(card.amount, continent);
        const auto hardPrice = lab->GetHardPrice(card.amount);
        // A price the player cannot pay reads red.
        if (card.softPrice) {
            card.softPrice->SetText(softPrice.ToShortValue());
            card.softPrice->color = soft && soft->CanBuyAtIsland(softPrice, continent) ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0.35f, 0.3f, 1};
        }
        if (card.hardPrice) {
            card.hardPrice->SetText(hardPrice.ToShortValue());
            card.hardPrice->color = hard && hard->CanBuy(hardPrice) ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0.35f, 0.3f, 1};
        }
    }
    if (indicatorSoftText && soft) indicatorSoftText->SetText(soft->GetCurrencyValue(continent)->ToShortValue());
    if (indicatorHardText && hard) indicatorHardText->SetText(hard->CurrencyValue()->ToShortValue());
}

void NotEnoughtResearchPointsWindow::Buy(std::size_t card, bool hard) {
    ResearchController* lab = Lab();
    if (!lab || card >= shopCardResearch.size()) return;
    const int amount = shopCardResearch[card].amount;
    const bool bought = hard ? lab->BuyPointsHard(amount, continent) : lab->BuyPointsSoft(amount, continent);
    if (bought) SetPrices();
}

// ---------------------------------------------------------------- reset window

void ResetResearchPointWindow::AtInit() {
    if (close) m_Subscriptions.push_back(close->onClick.Subscribe([this] { Close(); }));
    if (resetAll) m_Subscriptions.push_back(resetAll->onClick.Subscribe([this] { OnClickAllReset(); }));
    for (const ResetResearchline& row : resetResearchlines) {
        const Island island = row.island;
        if (row.resetButton) m_Subscriptions.push_back(row.resetButton->onClick.Subscribe([this, island] { Resetisland(island); }));
    }
}

ResetResearchPointWindow& ResetResearchPointWindow::SetWindow(int all, const std::vector<ResearchDataIsland>& entries) {
    if (allAmountPointText) allAmountPointText->SetText(CompositeFormat::Format(TextLocalizer::Localize("ResearchReset_Spent"), {std::to_string(all)}));
    bool any = false;
    for (ResetResearchline& row : resetResearchlines) {
        int spent = 0;
        for (const auto& entry : entries)
            if (entry.island == row.island) {
                spent = entry.LocalData.Spent();
                break;
            }
        any = any || spent > 0;
        if (row.amountPoint) row.amountPoint->SetText(std::to_string(spent));
        if (row.resetButton) row.resetButton->interactable = spent > 0;
    }
    if (resetAll) resetAll->interactable = any;
    return *this;
}

void ResetResearchPointWindow::Resetisland(Island island) {
    ResearchController* lab = Lab();
    if (!lab) return;
    lab->ResetResearches(island);
    if (lab->GetData()) SetWindow(lab->AllPointsToReset(), lab->GetData()->researchDataIslands);
}

void ResetResearchPointWindow::OnClickAllReset() {
    if (ResearchController* lab = Lab()) lab->ResetResearches();
    Close();
}

// ---------------------------------------------------------------- opened research

void OpenResearchPopap::AtInit() {
    if (continueButton) m_Continue = continueButton->onClick.Subscribe([this] { Close(); });
}

OpenResearchPopap& OpenResearchPopap::SetOpenResearchPopap(const ResearchDescription& description, engine::Vector3) {
    if (movingImage) movingImage->sprite = description.Config.icon;
    const float value =
        description.Data.level < static_cast<int>(description.Config.values.size()) ? description.Config.values[static_cast<std::size_t>(description.Data.level)] : 0.0f;
    if (titleText) titleText->SetText(TextLocalizer::Localize("ResearchOpened_Title"));
    if (youAsomeText) youAsomeText->SetText(CompositeFormat::Format(TextLocalizer::Localize(description.Config.desc_text), {Percent(value)}));
    return *this;
}

// ---------------------------------------------------------------- reset notice

void ResetPopap::AtInit() {
    if (closeButton) m_Subscriptions.push_back(closeButton->onClick.Subscribe([this] { Close(); }));
    if (goToButton)
        m_Subscriptions.push_back(goToButton->onClick.Subscribe([this] {
            Close();
            if (ResearchController* lab = Lab()) lab->OpenWindow();
        }));
}
