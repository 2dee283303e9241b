#include "DialogFactory.h"

#include "BINDialog.h"
#include "BreakdownDialog.h"
#include "C2Dialog.h"
#include "CDialog.h"
#include "CTYDialog.h"
#include "DriveLevelDialog.h"
#include "ILKDialog.h"
#include "IRDialog.h"
#include "L2Dialog.h"
#include "LeakageDialog.h"
#include "R2Dialog.h"
#include "SignalDialog.h"
#include "WithstandDialog.h"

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

template<const BreakdownDialogType &type>
std::unique_ptr<CTestDialog> breakdown()
{
    return std::make_unique<CBreakdownDialog>(type);
}

template<const WithstandDialogType &type>
std::unique_ptr<CTestDialog> withstand()
{
    return std::make_unique<CWithstandDialog>(type);
}

template<const SignalDialogType &type>
std::unique_ptr<CTestDialog> signal()
{
    return std::make_unique<CSignalDialog>(type);
}

template<const LeakageDialogType &type>
std::unique_ptr<CTestDialog> leakage()
{
    return std::make_unique<CLeakageDialog>(type);
}

// One row per keyword; each dialog adds its rows here.
constexpr CDialogFactory::Entry kTable[] = {
    {"ACRT", &withstand<kACRTDialog>}, {"ACVB", &breakdown<kACVBDialog>},
    {"BIN", &create<CBINDialog>},      {"C", &create<CCDialog>},
    {"C2", &create<CC2Dialog>},        {"CTY", &create<CCTYDialog>},
    {"DCRT", &withstand<kDCRTDialog>}, {"DCVB", &breakdown<kDCVBDialog>},
    {"HPAC", &withstand<kHPACDialog>}, {"HPDC", &withstand<kHPDCDialog>},
    {"ILK", &create<CILKDialog>},      {"IR", &create<CIRDialog>},
    {"L2", &create<CL2Dialog>},        {"LP", &driveLevel<kLPDialog>},
    {"LS", &driveLevel<kLSDialog>},    {"R", &signal<kRDialog>},
    {"QL", &signal<kQLDialog>},        {"ZB", &signal<kZBDialog>},
    {"ZBX", &signal<kZBXDialog>},      {"D", &signal<kDDialog>},
    {"RLS", &signal<kRLSDialog>},      {"RLP", &signal<kRLPDialog>},
    {"LL", &leakage<kLLDialog>},       {"LLO", &leakage<kLLODialog>},
    {"LLU", &leakage<kLLUDialog>},     {"R2", &create<CR2Dialog>},
    {"LSB", &signal<kLSBDialog>},      {"LPB", &signal<kLPBDialog>},
    {"LSBX", &signal<kLSBXDialog>},    {"LPBX", &signal<kLPBXDialog>},
    {"Z", &signal<kZDialog>},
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
