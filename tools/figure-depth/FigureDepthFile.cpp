/*
 * Flattens the sprite nodes of a figure template into records and writes edited records back into
 * the tree. The constructor parses the document and Collect notes a pointer and a path for each
 * sprite node; Records, Apply and Paths then share that order, so index i means the same node in
 * all three. The pointers lead into m_Tree, so its child lists must not change after Collect.
 */
#include "FigureDepthFile.h"

#include "production/Views/AssetJson.h"

FigureDepthFile::FigureDepthFile(nlohmann::json document) : m_Document(std::move(document)) {
    AssetJson::Object(m_Document, "");
    if (!AssetJson::Has(m_Document, "root")) AssetJson::Fail("", "\"root\" missing");
    m_Tree = SceneTemplate::FromJson(m_Document.at("root"), "root");
    if (AssetJson::Has(m_Document, "character"))
        m_EquipmentPath = AssetJson::String(m_Document.at("character"), "equipment", "character", std::string());
    Collect(m_Tree.root, nullptr, true, "");
}

// Nodes without a sprite get no entry, but their children are still visited and inherit their
// inactive state. The root's path is empty and is left out of the others, which gives
// "Body/B_Head" rather than a leading slash.
void FigureDepthFile::Collect(SceneNodeSpec& node, const SceneNodeSpec* parent, bool parentActive, const std::string& path) {
    bool active = parentActive && node.active;
    if (node.sprite) {
        m_Entries.push_back({&node, parent, active});
        m_Paths.push_back(path);
    }
    for (auto& child : node.children) Collect(child, &node, active, path.empty() ? child.name : path + "/" + child.name);
}

CharacterSetDistanceZ::Records FigureDepthFile::Records() const {
    CharacterSetDistanceZ::Records records;
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        const Entry& e = m_Entries[i];
        FigureRendererRecord r;
        r.name = e.node->name;
        r.parent = e.parent ? e.parent->name : std::string();
        r.sortingOrder = e.node->sprite->sortingOrder;
        r.position = e.node->position;
        r.active = e.activeInHierarchy;
        r.rendererEnabled = e.node->sprite->enabled;
        r.hasSprite = !e.node->sprite->sprite.empty();
        r.hasChildren = !e.node->children.empty();
        // The first test keeps a root sprite, whose path is also empty, from counting as equipment
        // when the file names none.
        r.isEquipment = !m_EquipmentPath.empty() && m_Paths[i] == m_EquipmentPath;
        records.push_back(std::move(r));
    }
    return records;
}

// Records are matched by position, not by name, since names may have changed; they must come back
// in the order Records gave them.
void FigureDepthFile::Apply(const CharacterSetDistanceZ::Records& records) {
    for (std::size_t i = 0; i < m_Entries.size() && i < records.size(); ++i) {
        const Entry& e = m_Entries[i];
        const FigureRendererRecord& r = records[i];
        e.node->name = r.name;
        e.node->position = r.position;
        e.node->sprite->sortingOrder = r.sortingOrder;
        e.node->sprite->enabled = r.rendererEnabled;
        // A part the tool switched off; parts that were off already stay as they are.
        if (e.activeInHierarchy && !r.active) e.node->active = false;
    }
}

nlohmann::json FigureDepthFile::Document() const {
    nlohmann::json out = m_Document;
    // Only the tree is replaced, so other top-level entries such as "character" are carried over
    // from the input.
    out["root"] = ToJson(m_Tree.root);
    return out;
}
