// figure-depth: prepares figure template files. Turns the drawing order of a figure's sprite
// parts into depth offsets along z (--order, the default), or normalises the rig's part names
// and puts known parts at their fixed depths (--map), with the optional glove, pick and leg
// fixes. Prints each part's depth; --write rewrites the files, -o writes a single file
// elsewhere. Several files share one tool, so depths carry over from file to file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "FigureDepthFile.h"
#include "production/Views/AssetJson.h"

int main(int argc, char** argv) {
    CLI::App app{"Depth offsets for figure template files"};
    std::vector<std::string> files;
    std::string output;
    bool order = false, map = false, glove = false, kirka = false, leg = false, write = false;
    app.add_option("files", files, "figure template files (JSON)")->required()->check(CLI::ExistingFile);
    app.add_option("-o,--output", output, "write the result of a single file here");
    app.add_flag("--order", order, "depths from the sorting orders (default)");
    app.add_flag("--map", map, "normalise part names and use the fixed depths of known parts");
    app.add_flag("--fix-glove", glove, "right glove depth");
    app.add_flag("--fix-kirka", kirka, "pick depth");
    app.add_flag("--fix-leg", leg, "leg depths");
    app.add_flag("--write", write, "rewrite the input files");
    CLI11_PARSE(app, argc, argv);
    if (!output.empty() && files.size() != 1) {
        std::cerr << "figure-depth: -o takes a single input file\n";
        return 2;
    }
    if (!order && !map && !glove && !kirka && !leg) order = true;

    CharacterSetDistanceZ tool;
    for (const auto& path : files) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        auto json = nlohmann::json::parse(text.str(), nullptr, false);
        if (json.is_discarded()) {
            std::cerr << path << ": not valid JSON\n";
            return 1;
        }
        try {
            FigureDepthFile figure(std::move(json));
            auto records = figure.Records();
            if (map) records = tool.SetMapDistanceZ(std::move(records));
            if (order) records = tool.SetDistanceZ(std::move(records));
            if (glove) records = tool.FixGlove(std::move(records));
            if (kirka) records = tool.FixKirka(std::move(records));
            if (leg) records = tool.FixLeg(std::move(records));
            figure.Apply(records);
            for (std::size_t i = 0; i < records.size(); ++i)
                std::cout << fmt::format("{}: {} -> {} z={:.4f}{}\n", path, figure.Paths()[i], records[i].name, records[i].position.z,
                                         records[i].active ? "" : " (off)");
            std::string target = !output.empty() ? output : (write ? path : std::string());
            if (!target.empty()) {
                std::ofstream out(target);
                out << figure.Document().dump(2) << "\n";
                if (!out) {
                    std::cerr << target << ": could not be written\n";
                    return 1;
                }
            }
        } catch (const AssetError& error) {
            std::cerr << path << ": " << error.what() << "\n";
            return 1;
        }
    }
    return 0;
}
