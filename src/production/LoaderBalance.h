#pragma once
// The remote balance: a level table per line, downloaded as comma-separated text
//   element,level,cost,mining speed,worker capacity,workers count,walking speed
// with consecutive lines of one element ("Lift", "Warehouse", "Shaft1" ...) forming its table.
// The game has no balance server, so nothing starts a download; the tables it would deliver
// reach the balance record only when NeedLoadBalance is set.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "production/LocationKeys.h"
#include "production/ProdInfo.h"
#include "production/ProductionBalance.h"

class LoaderBalance final : public engine::Component {
public:
    // Texts longer than this are not a balance table.
    static constexpr std::size_t m_MaxTextLength = 8 * 1024 * 1024;

    // The one loader: the first that awoke (entered in the container's type index, so a fake
    // given with Hollin::Beans::Provide answers too), else a new object "LoaderBalance".
    static LoaderBalance* Instance();

    // "Lift", "Warehouse", or "Shaft<n>" for shaft n - 1; nothing for another text.
    static std::optional<LineKey> ParseElement(std::string_view element);
    // Fills the three tables from a downloaded text; false (logged) for a text it cannot read,
    // which leaves them empty.
    bool ParseBalanceText(std::string_view text);
    void ClearLoaderBalance();

    bool NeedLoadBalance = false;
    bool ableToContinue = false;
    std::vector<ProdInfo> LiftInfo;
    std::vector<ProdInfo> TradeInfo;
    std::vector<ProductionBalance> MainesInfo;

protected:
    void Awake() override;

private:
    engine::Subscription m_Entry;
};
