#pragma once
// One production line kind in the mine review: a card per manager placed on it, its
// productivity, and the marker that points at the weakest kind; a tap on the marker says why
// for a few seconds.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"
#include "production/Managers/ManagerViewSettings.h"
#include "screens/Managers/ManagerBannerReview.h"

class MainPartReviewWindow final : public engine::Component {
public:
    using Banner = Windows::Managers::ManagerBannerReview;
    // Makes one card under the parent: a shaft card for the shafts' kind.
    using BannerTemplate = std::function<Banner*(engine::GameObject* parent)>;

    // ---- set in the scene ----
    ProductionGroup productionGroup = ProductionGroup::Mine;
    BannerTemplate bannerTemplate;
    engine::Ref<engine::GameObject> linesParent;
    engine::Ref<ui::Text> m_ProductivityText;
    engine::Ref<engine::GameObject> notifyButton;
    // The hint bubble the marker opens.
    engine::Ref<engine::GameObject> messObject;
    static constexpr float kHintSeconds = 6;
    // Shown while no manager stands on this kind of line.
    engine::Ref<engine::GameObject> emptyLine;
    float lineStep = 96;
    // Above the first card: the kind's caption and productivity.
    float headerHeight = 80;

    void Init();
    void SetLines(const std::vector<std::shared_ptr<ManagerViewSettings>>& views, int minesCount, const std::string& productivity);
    // What the group's lines produce a second.
    Utility::Datas::BigIntegerWrapper Income() const;
    const std::vector<engine::Ref<Banner>>& Lines() const { return m_Shown; }
    engine::GameObject* NotifyButton() const { return notifyButton.Get(); }
    // Shows the hint bubble at the marker, unless it shows already, and hides it again after
    // kHintSeconds of real time.
    void OnClickNotify();

protected:
    void Start() override;

private:
    tween::TweenPtr m_HideHint;
    std::vector<engine::Ref<Banner>> m_Shown;
    // Cards made once and reused on every refill.
    std::vector<engine::Ref<Banner>> m_Pool;
};
