/*
 * Maps every step keyword to two plain functions: one that builds the keyword's parameter dialog
 * over a parent window, and one that returns that dialog's control template without building a
 * dialog. Classes that serve one keyword are made from the parent alone. Classes shared by several
 * keywords get the keyword's descriptor as a template argument, so each row is still a pair of
 * argument-free function pointers and the whole table can be a constexpr array. Create scans that
 * array for an exact keyword, builds the dialog and registers its help step; Table and Keywords
 * expose the same rows in the same order.
 */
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
// A dialog of its own class, and its template.
template<class Dialog>
std::unique_ptr<CTestDialog> create(QWidget *parent)
{
    // Needs a constructor that takes only the parent; make_unique throws rather than returning
    // null, so a table row always yields a dialog.
    return std::make_unique<Dialog>(parent);
}

// Needs a static Template() without arguments. The LS and LP rows pair this with a typed creator,
// since CDriveLevelDialog's template is the same for both descriptors.
template<class Dialog>
DialogTemplate table()
{
    return Dialog::Template();
}

// A dialog class shared by several keywords, made with the keyword's
// descriptor, and its template.
template<class Dialog, const auto &type>
std::unique_ptr<CTestDialog> typed(QWidget *parent)
{
    // The descriptor is bound by reference as a template argument, so each keyword gets its own
    // instantiation that holds no state; the descriptor must be an object with static storage,
    // like the k...Dialog constants.
    return std::make_unique<Dialog>(type, parent);
}

template<class Dialog, const auto &type>
DialogTemplate typedTable()
{
    // Passes the same descriptor to the class's Template overload, so the template matches the
    // dialog that typed<> builds for that keyword.
    return Dialog::Template(type);
}

// One row per keyword, in the keyword factory's order.
constexpr CDialogFactory::Entry kTable[] = {
    {"ACRT", &typed<CWithstandDialog, kACRTDialog>, &typedTable<CWithstandDialog, kACRTDialog>},
    {"ACVB", &typed<CBreakdownDialog, kACVBDialog>, &typedTable<CBreakdownDialog, kACVBDialog>},
    {"ANGL", &create<CANGLDialog>, &table<CANGLDialog>},
    {"BIN", &create<CBINDialog>, &table<CBINDialog>},
    {"C2", &create<CC2Dialog>, &table<CC2Dialog>},
    {"C", &create<CCDialog>, &table<CCDialog>},
    {"CTY", &create<CCTYDialog>, &table<CCTYDialog>},
    {"DCRT", &typed<CWithstandDialog, kDCRTDialog>, &typedTable<CWithstandDialog, kDCRTDialog>},
    {"DCVB", &typed<CBreakdownDialog, kDCVBDialog>, &typedTable<CBreakdownDialog, kDCVBDialog>},
    {"D", &typed<CSignalDialog, kDDialog>, &typedTable<CSignalDialog, kDDialog>},
    {"GBAL", &create<CGBALDialog>, &table<CGBALDialog>},
    {"HPAC", &typed<CWithstandDialog, kHPACDialog>, &typedTable<CWithstandDialog, kHPACDialog>},
    {"HPDC", &typed<CWithstandDialog, kHPDCDialog>, &typedTable<CWithstandDialog, kHPDCDialog>},
    {"ILK", &create<CILKDialog>, &table<CILKDialog>},
    {"ILOS", &create<CILOSDialog>, &table<CILOSDialog>},
    {"IR", &create<CIRDialog>, &table<CIRDialog>},
    {"L2", &create<CL2Dialog>, &table<CL2Dialog>},
    {"LBAL", &create<CLBALDialog>, &table<CLBALDialog>},
    {"LLO", &typed<CLeakageDialog, kLLODialog>, &typedTable<CLeakageDialog, kLLODialog>},
    {"LL", &typed<CLeakageDialog, kLLDialog>, &typedTable<CLeakageDialog, kLLDialog>},
    {"LLU", &typed<CLeakageDialog, kLLUDialog>, &typedTable<CLeakageDialog, kLLUDialog>},
    {"LP", &typed<CDriveLevelDialog, kLPDialog>, &table<CDriveLevelDialog>},
    {"LSB", &typed<CSignalDialog, kLSBDialog>, &typedTable<CSignalDialog, kLSBDialog>},
    {"LPB", &typed<CSignalDialog, kLPBDialog>, &typedTable<CSignalDialog, kLPBDialog>},
    {"LSBX", &typed<CSignalDialog, kLSBXDialog>, &typedTable<CSignalDialog, kLSBXDialog>},
    {"LPBX", &typed<CSignalDialog, kLPBXDialog>, &typedTable<CSignalDialog, kLPBXDialog>},
    {"LS", &typed<CDriveLevelDialog, kLSDialog>, &table<CDriveLevelDialog>},
    {"LVOC", &create<CLVOCDialog>, &table<CLVOCDialog>},
    {"MAGI", &typed<CMagnetisingDialog, kMAGIDialog>, &typedTable<CMagnetisingDialog, kMAGIDialog>},
    {"MAGX", &typed<CMagnetisingDialog, kMAGXDialog>, &typedTable<CMagnetisingDialog, kMAGXDialog>},
    {"OUT", &create<COUTDialog>, &table<COUTDialog>},
    {"PHAS", &create<CPHASDialog>, &table<CPHASDialog>},
    {"QL", &typed<CSignalDialog, kQLDialog>, &typedTable<CSignalDialog, kQLDialog>},
    {"R2", &create<CR2Dialog>, &table<CR2Dialog>},
    {"RESP", &create<CRESPDialog>, &table<CRESPDialog>},
    {"RLOS",
     &typed<CDecibelLimitDialog, kRLOSDialog>,
     &typedTable<CDecibelLimitDialog, kRLOSDialog>},
    {"RLP", &typed<CSignalDialog, kRLPDialog>, &typedTable<CSignalDialog, kRLPDialog>},
    {"RLS", &typed<CSignalDialog, kRLSDialog>, &typedTable<CSignalDialog, kRLSDialog>},
    {"R", &typed<CSignalDialog, kRDialog>, &typedTable<CSignalDialog, kRDialog>},
    {"STRW", &typed<CStressDialog, kSTRWDialog>, &typedTable<CStressDialog, kSTRWDialog>},
    {"STRX", &typed<CStressDialog, kSTRXDialog>, &typedTable<CStressDialog, kSTRXDialog>},
    {"SURG", &create<CSURGDialog>, &table<CSURGDialog>},
    {"THDN",
     &typed<CDecibelLimitDialog, kTHDNDialog>,
     &typedTable<CDecibelLimitDialog, kTHDNDialog>},
    {"TRIM", &create<CTRIMDialog>, &table<CTRIMDialog>},
    {"TRL", &create<CTRLDialog>, &table<CTRLDialog>},
    {"TR", &create<CTRDialog>, &table<CTRDialog>},
    {"VOC", &typed<CVoltageDialog, kVOCDialog>, &typedTable<CVoltageDialog, kVOCDialog>},
    {"VOCX", &typed<CVoltageDialog, kVOCXDialog>, &typedTable<CVoltageDialog, kVOCXDialog>},
    {"WATT", &typed<CPowerDialog, kWATTDialog>, &typedTable<CPowerDialog, kWATTDialog>},
    {"WATX", &typed<CPowerDialog, kWATXDialog>, &typedTable<CPowerDialog, kWATXDialog>},
    {"ZB", &typed<CSignalDialog, kZBDialog>, &typedTable<CSignalDialog, kZBDialog>},
    {"ZBX", &typed<CSignalDialog, kZBXDialog>, &typedTable<CSignalDialog, kZBXDialog>},
    {"Z", &typed<CSignalDialog, kZDialog>, &typedTable<CSignalDialog, kZDialog>},
};
} // namespace dialogfactory

// The span views the static array itself, so it stays valid for the whole run and needs no copy.
std::span<const CDialogFactory::Entry> CDialogFactory::Table()
{
    return dialogfactory::kTable;
}

// Copies each keyword into a new string, in table order.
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
        // The comparison is whole-string and case-sensitive, so a short keyword such as "C" or "R"
        // never matches "C2" or "RLOS", and the rows need no ordering by length.
        if (keyword == entry.keyword) {
            std::unique_ptr<CTestDialog> dialog = entry.create(parent);
            // The help context is tied to the keyword that was asked for, which equals the row's
            // keyword.
            CHelpContext::SetStep(dialog.get(), keyword);
            return dialog;
        }
    }
    // An unknown keyword gets no dialog and no help context; callers must test for null.
    return nullptr;
}
