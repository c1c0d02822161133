/*
 * Fills the chest info window from one CheastConfig. SetCheast keeps a copy of it, and a tap on
 * the buy button sends that copy out through OnBuyClick; the purchase itself is up to the
 * listeners. The legendary and promise blocks write their own labels, while the window decides
 * which of them are visible.
 */
#include "screens/Shop/CheastInfoWindow.h"

#include <cfenv>
#include <cmath>

#include "core/CompositeFormat.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "screens/Common/WindowClose.h"

// llrint follows the current floating-point rounding mode, so nearest is set for this one call and
// the former mode is put back. A tie goes to the even number: 2.5 gives 2 and 3.5 gives 4, where
// std::round would give 3 for the first.
long long LegendaryChanceBlock::Rounded(float chance) {
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long long rounded = std::llrint(chance);
    std::fesetround(mode);
    return rounded;
}

void LegendaryChanceBlock::SetValues(float chance) {
    if (ui::Text* label = legendary_chance_label.Get())
        label->SetText(CompositeFormat::Format(TextLocalizer::Localize(legendary_chance), {std::to_string(Rounded(chance))}));
}

// The first entry of that rarity wins. With no entry the picture is emptied and the label falls
// back to ToString(rarity), but the count is still written.
void CheastPromiseBlock::SetRarity(RarityObject rarity, int count) {
    const CheastPromiseConfig* look = nullptr;
    for (const CheastPromiseConfig& config : configs)
        if (config.rarity == rarity) {
            look = &config;
            break;
        }
    if (!look) engine::Debug::LogError("CheastPromiseBlock >> no look for rarity " + ToString(rarity));
    if (ui::Image* image = card_image.Get()) image->sprite = look ? look->sprite : std::string();
    if (ui::Text* type = card_type_label.Get()) type->SetText(look ? TextLocalizer::Localize(look->localoze_name) : ToString(rarity));
    if (ui::Text* amount = card_count_label.Get()) amount->SetText(std::to_string(count));
}

void CheastInfoWindow::AtInit() {
    engine::Ref<CheastInfoWindow> self(this);
    if (ui::Button* buy = buy_button.Get())
        buy->onClick.AddListener([self] {
            if (self) self->OnBuyClick.Invoke(self->m_Config);
        });
    WindowClose::OnTap(m_CloseButton, this);
}

void CheastInfoWindow::SetCheast(const CheastConfig& config) {
    m_Config = config;
    if (ui::Image* image = cheast_img.Get()) image->sprite = config.Icon();
    if (ui::Text* name = cheast_name.Get()) name->SetText(TextLocalizer::Localize(config.cheastNameLocalization));
    if (ui::Text* count = cards_count_label.Get())
        count->SetText(CompositeFormat::Format(TextLocalizer::Localize(cards_count), {std::to_string(config.cards_per_chest)}));
    if (ui::Text* price = price_lbl.Get()) price->SetText(std::to_string(config.price));
    if (LegendaryChanceBlock* legendary = legendary_block.Get()) {
        const bool shown = config.legendary_chance > 0;
        legendary->GetGameObject()->SetActive(shown);
        if (shown) legendary->SetValues(config.legendary_chance);
    }
    // All rows are hidden first, so a chest with fewer rarities shows none left over from the one
    // before.
    for (auto& block : promise_blocks)
        if (block) block->GetGameObject()->SetActive(false);
    if (config.values.size() > promise_blocks.size())
        engine::Debug::LogError("CheastInfoWindow >> chest " + std::to_string(config.id) + " lists " + std::to_string(config.values.size()) +
                                " rarities for " + std::to_string(promise_blocks.size()) + " rows: the rest are not shown");
    // One index serves both lists, so a missing block drops its rarity instead of moving it to the
    // next row. With 4 rarities and 3 rows, i runs from 0 to 2 and the fourth is only logged.
    for (std::size_t i = 0; i < config.values.size() && i < promise_blocks.size(); ++i) {
        CheastPromiseBlock* block = promise_blocks[i].Get();
        if (!block) continue;
        block->SetRarity(config.values[i].rarity, config.values[i].promice);
        block->GetGameObject()->SetActive(true);
    }
}
