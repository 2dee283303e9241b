#include "DialogFactory.h"

#include "ANGLDialog.h"
#include "BINDialog.h"
#include "BreakdownDialog.h"
#include "C2Dialog.h"
#include "CCDialog.h"
#include "CTYDialog.h"
#include "DecibelLimitDialog.h"
#include "DriveLevelDialog.h"
#include "GBALDialog.h"
#include "HelpContext.h"
#include "ILKDialog.h"
#include "ILOSDialog.h"
#include "IRDialog.h"
#include "L2Dialog.h"
#include "LBALDialog.h"
#include "LVOCDialog.h"
#include "LeakageDialog.h"
#include "MagnetisingDialog.h"
#include "OUTDialog.h"
#include "PHASDialog.h"
#include "PowerDialog.h"
#include "R2Dialog.h"
#include "RESPDialog.h"
#include "SURGDialog.h"
#include "SignalDialog.h"
#include "StressDialog.h"
#include "TRDialog.h"
#include "TRIMDialog.h"
#include "TRLDialog.h"
#include "VoltageDialog.h"
#include "WithstandDialog.h"

namespace dialogfactory {
// A dialog of its own class.
template<class Dialog>
std::unique_ptr<CTestDialog> create(QWidget *parent)
{
    return std::make_unique<Dialog>(parent);
}

// A dialog class shared by several keywords, made with the keyword's descriptor.
template<class Dialog, const auto &type>
std::unique_ptr<CTestDialog> typed(QWidget *parent)
{
    return std::make_unique<Dialog>(type, parent);
}

// One row per keyword, in the keyword factory's order.
constexpr CDialogFactory::Entry kTable[] = {
    {"ACRT", &typed<CWithstandDialog, kACRTDialog>},
    {"ACVB", &typed<CBreakdownDialog, kACVBDialog>},
    {"ANGL", &create<CANGLDialog>},
    {"BIN", &create<CBINDialog>},
    {"C2", &create<CC2Dialog>},
    {"C", &create<CCDialog>},
    {"CTY", &create<CCTYDialog>},
    {"DCRT", &typed<CWithstandDialog, kDCRTDialog>},
    {"DCVB", &typed<CBreakdownDialog, kDCVBDialog>},
    {"D", &typed<CSignalDialog, kDDialog>},
    {"GBAL", &create<CGBALDialog>},
    {"HPAC", &typed<CWithstandDialog, kHPACDialog>},
    {"HPDC", &typed<CWithstandDialog, kHPDCDialog>},
    {"ILK", &create<CILKDialog>},
    {"ILOS", &create<CILOSDialog>},
    {"IR", &create<CIRDialog>},
    {"L2", &create<CL2Dialog>},
    {"LBAL", &create<CLBALDialog>},
    {"LLO", &typed<CLeakageDialog, kLLODialog>},
    {"LL", &typed<CLeakageDialog, kLLDialog>},
    {"LLU", &typed<CLeakageDialog, kLLUDialog>},
    {"LP", &typed<CDriveLevelDialog, kLPDialog>},
    {"LSB", &typed<CSignalDialog, kLSBDialog>},
    {"LPB", &typed<CSignalDialog, kLPBDialog>},
    {"LSBX", &typed<CSignalDialog, kLSBXDialog>},
    {"LPBX", &typed<CSignalDialog, kLPBXDialog>},
    {"LS", &typed<CDriveLevelDialog, kLSDialog>},
    {"LVOC", &create<CLVOCDialog>},
    {"MAGI", &typed<CMagnetisingDialog, kMAGIDialog>},
    {"MAGX", &typed<CMagnetisingDialog, kMAGXDialog>},
    {"OUT", &create<COUTDialog>},
    {"PHAS", &create<CPHASDialog>},
    {"QL", &typed<CSignalDialog, kQLDialog>},
    {"R2", &create<CR2Dialog>},
    {"RESP", &create<CRESPDialog>},
    {"RLOS", &typed<CDecibelLimitDialog, kRLOSDialog>},
    {"RLP", &typed<CSignalDialog, kRLPDialog>},
    {"RLS", &typed<CSignalDialog, kRLSDialog>},
    {"R", &typed<CSignalDialog, kRDialog>},
    {"STRW", &typed<CStressDialog, kSTRWDialog>},
    {"STRX", &typed<CStressDialog, kSTRXDialog>},
    {"SURG", &create<CSURGDialog>},
    {"THDN", &typed<CDecibelLimitDialog, kTHDNDialog>},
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
} // namespace dialogfactory

std::span<const CDialogFactory::Entry> CDialogFactory::Table()
{
    return dialogfactory::kTable;
}

std::vector<std::string> CDialogFactory::Keywords()
{
    std::vector<std::string> keywords;
    for (const Entry &entry : dialogfactory::kTable)
        keywords.emplace_back(entry.keyword);
    return keywords;
}

std::unique_ptr<CTestDialog> CDialogFactory::Create(const std::string &keyword, QWidget *parent)
{
    for (const Entry &entry : dialogfactory::kTable) {
        if (keyword == entry.keyword) {
            std::unique_ptr<CTestDialog> dialog = entry.create(parent);
            CHelpContext::SetStep(dialog.get(), keyword);
            return dialog;
        }
    }
    return nullptr;
}
