#include "DialogFactory.h"

#include "DriveLevelDialog.h"

namespace {
// A dialog of its own class.
template<class Dialog>
[[maybe_unused]] std::unique_ptr<CTestDialog> create()
{
    return std::make_unique<Dialog>();
}

// A dialog shared by several keywords, with the keyword's descriptor.
template<const DriveLevelDialogType &type>
std::unique_ptr<CTestDialog> driveLevel()
{
    return std::make_unique<CDriveLevelDialog>(type);
}

// One row per keyword; each dialog adds its rows here.
constexpr CDialogFactory::Entry kTable[] = {
    {"LP", &driveLevel<kLPDialog>},
    {"LS", &driveLevel<kLSDialog>},
};
} // namespace

std::span<const CDialogFactory::Entry> CDialogFactory::Table()
{
    return kTable;
}

std::vector<std::string> CDialogFactory::Keywords()
{
    std::vector<std::string> keywords;
    for (const Entry &entry : kTable)
        keywords.emplace_back(entry.keyword);
    return keywords;
}

std::unique_ptr<CTestDialog> CDialogFactory::Create(const std::string &keyword)
{
    for (const Entry &entry : kTable) {
        if (keyword == entry.keyword)
            return entry.create();
    }
    return nullptr;
}
