#pragma once
// A figure template file as the depth tool sees it: the sprite renderers of its tree as flat
// records, and the way back into the file.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "production/Characters/CharacterSetDistanceZ.h"
#include "production/Views/SceneTemplate.h"

class FigureDepthFile {
public:
    // Throws AssetError for a document that is not a figure template tree.
    explicit FigureDepthFile(nlohmann::json document);

    // The sprite renderers in tree order (the root first, then depth first).
    CharacterSetDistanceZ::Records Records() const;
    // Takes back names, depths, sorting orders and switched-off parts.
    void Apply(const CharacterSetDistanceZ::Records& records);
    // The node path ("Body/B_Head") of each record.
    const std::vector<std::string>& Paths() const { return m_Paths; }
    nlohmann::json Document() const;

private:
    struct Entry {
        SceneNodeSpec* node;
        const SceneNodeSpec* parent;
        bool activeInHierarchy;
    };
    void Collect(SceneNodeSpec& node, const SceneNodeSpec* parent, bool parentActive, const std::string& path);

    nlohmann::json m_Document;
    SceneTemplate m_Tree;
    std::string m_EquipmentPath;
    std::vector<Entry> m_Entries;
    std::vector<std::string> m_Paths;
};
