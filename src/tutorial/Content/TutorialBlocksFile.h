#pragma once
// The tutorial's lessons as the designers write them (docs/tutorial-content.md): blocks, their
// steps and each step's plug-ins, read from the data file and checked for their shape. What a
// plug-in's own fields mean is the builder's business; here they are kept as written.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tutorial::Content {

// One plug-in, an activator or an event: its kind and the rest of its fields as written.
struct PlugInEntry {
    std::string type;
    // The child object of the step the plug-in goes on; empty for the step's own object.
    std::string child;
    nlohmann::json fields = nlohmann::json::object();
    // Where it stands in the file, for the error messages.
    std::string where;
};

struct StepEntry {
    std::string name;
    float delay = 0;
    bool expectOneFrame = false;
    bool checkpoint = true;
    std::vector<PlugInEntry> plugins;
    std::string where;
};

struct BlockEntry {
    std::string name;
    bool soft = false;
    std::vector<PlugInEntry> activators;
    std::vector<StepEntry> steps;
    std::vector<std::string> subBlocks;
    bool canBeBlocked = false;
    bool perLocation = false;
    int maxShows = -1;
    std::vector<PlugInEntry> starters;
    std::vector<PlugInEntry> restarters;
    std::string where;
};

struct TutorialBlocksFile {
    static constexpr const char* AssetName = "Data/Tutorial/TutorialBlocks";

    // The blocks whose shape is sound, in file order, and one message per block left out (or
    // one for the whole file when it is no list of blocks at all). `file` names the source in
    // the messages.
    static TutorialBlocksFile Read(const std::string& text, const std::string& file);
    // The built-in file; a missing file is one error and no blocks.
    static TutorialBlocksFile Load();

    std::string file;
    std::vector<BlockEntry> blocks;
    std::vector<std::string> errors;
};

}  // namespace Tutorial::Content
