#pragma once
// What an offer gave, once the store granted it: the offer's art and its title (or the
// craftsman's line of an offer that has one). RewardMineWindow, its neighbour, shows a
// picture with the count of mines opened.
#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/Offers/OverviewWindowSettings.h"
#include "ui/Windows/Window.h"

class RewardOfferWindow final : public Window {
public:
    engine::Ref<ui::Image> m_Art;
    engine::Ref<ui::Text> m_Description;
    engine::Ref<ui::Button> m_CloseButton;

    void SetSettings(const OverviewSettingsPtr& settings);

protected:
    void AtInit() override;
};

class RewardMineWindow final : public Window {
public:
    static constexpr const char* m_KeyLocalizeTitlel = "mainland/open_mines";
    engine::Ref<ui::Image> m_Art;
    engine::Ref<ui::Text> m_Title;
    engine::Ref<ui::Button> m_CloseButton;

    void SetSettings(const std::string& art, int level);

protected:
    void AtInit() override;

private:
    bool m_Bound = false;
};

HOLLIN_CLASS(RewardOfferWindow, .MonoController());
HOLLIN_CLASS(RewardMineWindow, .MonoController());
