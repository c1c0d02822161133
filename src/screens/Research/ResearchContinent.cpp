/*
 * Spreads an island's researches over its nodes and works out which are locked. Init links each
 * node's selection to the detail panel; SetDescriptions fills the nodes, then the locks, then the
 * lines, and at last offers the first node to the panel.
 */
#include "screens/Research/ResearchContinent.h"

#include <algorithm>

#include "core/Hollin/Beans.h"
#include "progression/Research/ResearchController.h"
#include "screens/Research/ResearchBotton.h"

void ResearchContinent::Init(ResearchBotton& panel) {
    m_Selects.clear();
    engine::Ref<ResearchBotton> target(&panel);
    for (auto& line : lines)
        if (line)
            m_Selects.push_back(line->OnSelect.Subscribe([target](ResearchLine* node) {
                if (target) target->SetBotton(node);
            }));
}

void ResearchContinent::SetDescriptions(const std::vector<ResearchDescription>& descriptions, ResearchBotton& panel) {
    // This index only moves forward, skipping other islands. With descriptions for islands 1, 2,
    // 1, the first two nodes of island 1 take entries 0 and 2, and a third node is hidden.
    std::size_t next = 0;
    for (auto& line : lines) {
        if (!line) continue;
        while (next < descriptions.size() && descriptions[next].Config.continent != island) ++next;
        const bool shown = next < descriptions.size();
        line->GetGameObject()->SetActive(shown);
        if (shown) line->SetDesc(descriptions[next++]);
    }
    // Runs once every node has its description, and before the panel opens, since the panel reads
    // Locked.
    SetLocked();
    if (points)
        if (auto* lab = ResearchController::Instance()) points->SetText(std::to_string(std::max(0, lab->AmountIsland(island))));
    for (auto& line : lines)
        if (line && line->GetGameObject()->ActiveSelf()) line->SetLines();
    if (!lines.empty() && lines.front() && lines.front()->GetGameObject()->ActiveSelf()) panel.OnOpenWindow(lines.front().Get());
}

void ResearchContinent::SetLocked() {
    bool knotOpened = false;
    for (auto& line : lines)
        if (line && line->GetGameObject()->ActiveSelf() && line->Knot()) {
            knotOpened = line->Desc().Open();
            break;
        }
    // Starting with true leaves the first shown node unlocked.
    bool previousOpened = true;
    for (auto& line : lines) {
        if (!line || !line->GetGameObject()->ActiveSelf()) continue;
        // A branch head also unlocks through the knot: with the knot open and the node just before
        // the head still closed, the head is available all the same.
        const bool branchHead = dynamic_cast<const ResearchLineFirstBranch*>(line.Get()) != nullptr;
        line->Locked = !previousOpened && !(branchHead && knotOpened);
        line->SetLocked();
        previousOpened = line->Desc().Open();
    }
}
