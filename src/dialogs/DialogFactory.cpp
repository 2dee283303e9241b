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
#include "OUTDialog.h"
#include "PowerDialog.h"
#include "R2Dialog.h"
#include "SignalDialog.h"
#include "StressDialog.h"
#include "TRDialog.h"
#include "TRIMDialog.h"
#include "TRLDialog.h"
#include "VoltageDialog.h"
#include "WithstandDialog.h"

namespace {
// A dialog of its own class.
template<class Dialog>
std::unique_ptr<CTestDialog> create()
{
    return std::make_unique<Dialog>();
}

// A dialog class shared by several keywords, made with the keyword's descriptor.
template<class Dialog, const auto &type>
std::unique_ptr<CTestDialog> typed()
{
    return std::make_unique<Dialog>(type);
}

// One row per keyword, in the keyword factory's order.
constexpr CDialogFactory::Entry kTable[] = {
    {"ACRT", &typed<CWithstandDialog, kACRTDialog>},
    {"ACVB", &typed<CBreakdownDialog, kACVBDialog>},
    {"BIN", &create<CBINDialog>},
    {"C2", &create<CC2Dialog>},
    {"C", &create<CCDialog>},
    {"CTY", &create<CCTYDialog>},
    {"DCRT", &typed<CWithstandDialog, kDCRTDialog>},
    {"DCVB", &typed<CBreakdownDialog, kDCVBDialog>},
    {"D", &typed<CSignalDialog, kDDialog>},
    {"HPAC", &typed<CWithstandDialog, kHPACDialog>},
    {"HPDC", &typed<CWithstandDialog, kHPDCDialog>},
    {"ILK", &create<CILKDialog>},
    {"IR", &create<CIRDialog>},
    {"L2", &create<CL2Dialog>},
    {"LLO", &typed<CLeakageDialog, kLLODialog>},
    {"LL", &typed<CLeakageDialog, kLLDialog>},
    {"LLU", &typed<CLeakageDialog, kLLUDialog>},
    {"LP", &typed<CDriveLevelDialog, kLPDialog>},
    {"LSB", &typed<CSignalDialog, kLSBDialog>},
    {"LPB", &typed<CSignalDialog, kLPBDialog>},
    {"LSBX", &typed<CSignalDialog, kLSBXDialog>},
    {"LPBX", &typed<CSignalDialog, kLPBXDialog>},
    {"LS", &typed<CDriveLevelDialog, kLSDialog>},
    {"OUT", &create<COUTDialog>},
    {"QL", &typed<CSignalDialog, kQLDialog>},
    {"R2", &create<CR2Dialog>},
    {"RLP", &typed<CSignalDialog, kRLPDialog>},
    {"RLS", &typed<CSignalDialog, kRLSDialog>},
    {"R", &typed<CSignalDialog, kRDialog>},
    {"STRW", &typed<CStressDialog, kSTRWDialog>},
    {"STRX", &typed<CStressDialog, kSTRXDialog>},
    {"TRIM", &create<CTRIMDialog>},
    {"TRL", &create<CTRLDialog>},
    {"TR", &create<CTRDialog>},
    {"VOC", &typed<CVoltageDialog, kVOCDialog>},
    {"VOCX", &typed<CVoltageDialog, kVOCXDialog>},
    {"WATT", &typed<CPowerDialog, kWATTDialog>},
    {"WATX", &typed<CPowerDialog, kWATXDialog>},
    {"ZB", &typed<CSignalDialog, kZBDialog>},
    {"ZBX", &typed<CSignalDialog, kZBXDialog>},
    {"Z", &typed<CSignalDialog, kZDialog>},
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
