#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders of src/, lowest first, each with the folders it may include
// besides its own: only folders below it. The model and its step types are
// one library. Every subfolder of src/app is a room, in three storeys: the
// base room at the bottom, which holds what the rooms share; every other
// room above it, none knowing another; the shell on top, which makes every
// room's windows and commands and hands each what it needs.
struct Layer
{
    std::string folder;
    std::string mayInclude; // folder names, separated by blanks
};

const std::string kBelowApp
    = "platform model testtypes firmware link document help widgets dialogs schematic";

const std::vector<Layer> kLayers = {
    {"platform", ""},
    {"model", "platform testtypes"},
    {"testtypes", "platform model"},
    {"firmware", "platform"},
    {"link", "platform firmware"},
    {"document", "platform model testtypes firmware link"},
    {"help", "platform model testtypes"},
    {"widgets", "platform"},
    {"dialogs", "platform model testtypes link document widgets"},
    {"schematic", "platform model testtypes link document widgets"},
    // The help generator reads the parameter windows to write the pages.
    {"helpgen", "platform model testtypes link document help widgets dialogs"},
    {"app/base", kBelowApp},
    {"app/*", kBelowApp + " app/base"},
    {"app/shell", kBelowApp + " app/base app/*"},
};

// The folder a file of src/ belongs to: its first folder, or for src/app
// its room ("app/printing"). Empty for a file at the top of src/.
std::string folderOf(const fs::path &relative)
{
    if (std::distance(relative.begin(), relative.end()) < 2)
        return {};
    auto part = relative.begin();
    const std::string top = part->string();
    if (top != "app")
        return top;
    ++part;
    if (std::next(part) == relative.end())
        return "app"; // a file directly in src/app, outside every room
    return "app/" + part->string();
}

// "app/*" stands for every room but the base room and the shell, which have
// rows of their own.
bool matches(const std::string &pattern, const std::string &folder)
{
    if (pattern == "app/*")
        return folder.rfind("app/", 0) == 0 && folder != "app/base" && folder != "app/shell";
    return pattern == folder;
}

const Layer *layerOf(const std::string &folder)
{
    for (const Layer &layer : kLayers) {
        if (matches(layer.folder, folder))
            return &layer;
    }
    return nullptr;
}

bool mayInclude(const Layer &layer, const std::string &from, const std::string &to)
{
    if (from == to)
        return true;
    std::istringstream allowed(layer.mayInclude);
    std::string pattern;
    while (allowed >> pattern) {
        if (matches(pattern, to))
            return true;
    }
    return false;
}

std::vector<std::string> includesOf(const fs::path &file)
{
    static const std::regex include(R"(^\s*#\s*include\s*\"([^\"]+)\")");
    std::vector<std::string> headers;
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_search(line, match, include))
            headers.push_back(match[1]);
    }
    return headers;
}

// Every arrow of the includes under `sourceRoot` that runs against the
// layers, as "file: what is wrong", in file order. Headers are included by
// their bare names (every folder is an include directory), so a header's
// name says which folder it comes from; a name that is not ours (a Qt
// header, a generated one) is not an arrow.
std::vector<std::string> layerFaults(const fs::path &sourceRoot)
{
    std::vector<fs::path> files;
    for (const auto &entry : fs::recursive_directory_iterator(sourceRoot)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(fs::relative(entry.path(), sourceRoot));
    }
    std::sort(files.begin(), files.end());

    std::vector<std::string> faults;
    std::map<std::string, std::string> folderOfHeader;
    for (const fs::path &file : files) {
        if (file.extension() != ".h")
            continue;
        const std::string name = file.filename().string();
        const auto [known, added] = folderOfHeader.emplace(name, folderOf(file));
        if (!added)
            faults.push_back(file.generic_string() + ": " + name + " stands in " + known->second
                             + " too; a bare include cannot tell them apart");
    }

    for (const fs::path &file : files) {
        const std::string from = folderOf(file);
        if (from.empty())
            continue;
        const std::string where = file.generic_string();
        if (from == "app") {
            faults.push_back(where + ": stands in no room of src/app");
            continue;
        }
        const Layer *layer = layerOf(from);
        if (!layer) {
            faults.push_back(where + ": " + from + " has no place in the layer table");
            continue;
        }
        for (const std::string &header : includesOf(sourceRoot / file)) {
            const auto found = folderOfHeader.find(header);
            if (found == folderOfHeader.end() || mayInclude(*layer, from, found->second))
                continue;
            faults.push_back(where + ": includes " + header + " of " + found->second + ", which "
                             + from + " may not include");
        }
    }
    return faults;
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

TEST(Layers, NoFileIncludesAHeaderOfAHigherFolderOrAnotherRoom)
{
    const std::vector<std::string> faults = layerFaults(TESSEL_SOURCE_DIR);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The check itself, on a small tree with one fault of each kind beside
// arrows that are allowed.
TEST(Layers, NamesTheFileAndTheHeaderOfEachFault)
{
    TempFolder root;
    const auto write = [&](const std::string &path, const std::string &text) {
        fs::create_directories(fs::path(root.File(path)).parent_path());
        std::ofstream(root.File(path)) << text;
    };
    write("platform/Base.h", "#pragma once\n");
    write("platform/Low.cpp", "#include \"Dialog.h\"\n");
    write("widgets/Dialog.h", "#include \"Base.h\"\n#include <QDialog>\n");
    write("model/Step.h", "#include \"Types.h\"\n");
    write("testtypes/Types.h", "#include \"Step.h\"\n");
    write("link/Port.h", "#include \"Step.h\"\n");
    write("schematic/Pane.cpp", "#include \"Field.h\"\n#include \"ui_Pane.h\"\n");
    write("dialogs/Field.h", "#include \"View.h\"\n");
    write("app/shell/View.h", "#include \"Print.h\"\n#include \"Field.h\"\n#include \"Ids.h\"\n");
    write("app/base/Ids.h", "#include \"Field.h\"\n#include \"Results.h\"\n");
    write("app/printing/Print.h", "#include \"View.h\"\n#include \"Results.h\"\n");
    write("app/results/Results.h", "#include \"Print.h\"\n#include \"Ids.h\"\n");
    write("app/Loose.cpp", "#include \"View.h\"\n");
    write("unplaced/Thing.cpp", "#include \"Base.h\"\n");
    write("app/results/Twice.h", "");
    write("platform/Twice.h", "");

    EXPECT_EQ(joined(layerFaults(root.Path())),
              joined({
                  "platform/Twice.h: Twice.h stands in app/results too; a bare include "
                  "cannot tell them apart",
                  "app/Loose.cpp: stands in no room of src/app",
                  "app/base/Ids.h: includes Results.h of app/results, which app/base may "
                  "not include",
                  "app/printing/Print.h: includes View.h of app/shell, which app/printing "
                  "may not include",
                  "app/printing/Print.h: includes Results.h of app/results, which "
                  "app/printing may not include",
                  "app/results/Results.h: includes Print.h of app/printing, which "
                  "app/results may not include",
                  "dialogs/Field.h: includes View.h of app/shell, which dialogs may not include",
                  "link/Port.h: includes Step.h of model, which link may not include",
                  "platform/Low.cpp: includes Dialog.h of widgets, which platform may not "
                  "include",
                  "schematic/Pane.cpp: includes Field.h of dialogs, which schematic may not "
                  "include",
                  "unplaced/Thing.cpp: unplaced has no place in the layer table",
              }));
}

} // namespace
