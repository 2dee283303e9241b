#include "DialogFactory.h"

#include "DriveLevelDialog.h"
#include "OUTDialog.h"
#include "PowerDialog.h"
#include "StressDialog.h"
#include "TRDialog.h"
#include "TRIMDialog.h"
#include "TRLDialog.h"
#include "VoltageDialog.h"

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

// A dialog class shared by several keywords, made with the keyword's descriptor.
template<class Dialog, const auto &type>
std::unique_ptr<CTestDialog> createTyped()
{
    return std::make_unique<Dialog>(type);
}

// One row per keyword; each dialog adds its rows here.
constexpr CDialogFactory::Entry kTable[] = {
    {"LP", &driveLevel<kLPDialog>},
    {"LS", &driveLevel<kLSDialog>},
    {"OUT", &create<COUTDialog>},
    {"STRW", &createTyped<CStressDialog, kSTRWDialog>},
    {"STRX", &createTyped<CStressDialog, kSTRXDialog>},
    {"TR", &create<CTRDialog>},
    {"TRIM", &create<CTRIMDialog>},
    {"TRL", &create<CTRLDialog>},
    {"VOC", &createTyped<CVoltageDialog, kVOCDialog>},
    {"VOCX", &createTyped<CVoltageDialog, kVOCXDialog>},
    {"WATT", &createTyped<CPowerDialog, kWATTDialog>},
    {"WATX", &createTyped<CPowerDialog, kWATXDialog>},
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
