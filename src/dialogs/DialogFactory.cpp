#include "DialogFactory.h"

#include "ANGLDialog.h"
#include "DecibelLimitDialog.h"
#include "DriveLevelDialog.h"
#include "GBALDialog.h"
#include "ILOSDialog.h"
#include "LBALDialog.h"
#include "LVOCDialog.h"
#include "MagnetisingDialog.h"
#include "PHASDialog.h"
#include "RESPDialog.h"
#include "SURGDialog.h"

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

template<class Dialog>
std::unique_ptr<CTestDialog> signalDialog()
{
    return std::make_unique<Dialog>();
}

template<const DecibelLimitDialogType &type>
std::unique_ptr<CTestDialog> decibelLimit()
{
    return std::make_unique<CDecibelLimitDialog>(type);
}

template<const MagnetisingDialogType &type>
std::unique_ptr<CTestDialog> magnetising()
{
    return std::make_unique<CMagnetisingDialog>(type);
}

// One row per keyword; each dialog adds its rows here.
constexpr CDialogFactory::Entry kTable[] = {
    {"ANGL", &signalDialog<CANGLDialog>},
    {"GBAL", &signalDialog<CGBALDialog>},
    {"ILOS", &signalDialog<CILOSDialog>},
    {"LBAL", &signalDialog<CLBALDialog>},
    {"LP", &driveLevel<kLPDialog>},
    {"LS", &driveLevel<kLSDialog>},
    {"LVOC", &signalDialog<CLVOCDialog>},
    {"MAGI", &magnetising<kMAGIDialog>},
    {"MAGX", &magnetising<kMAGXDialog>},
    {"PHAS", &signalDialog<CPHASDialog>},
    {"RESP", &signalDialog<CRESPDialog>},
    {"RLOS", &decibelLimit<kRLOSDialog>},
    {"SURG", &signalDialog<CSURGDialog>},
    {"THDN", &decibelLimit<kTHDNDialog>},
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
