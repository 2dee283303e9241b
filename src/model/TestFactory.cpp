/*
 * Maps each of the 53 step keywords to a function that builds a new, empty step of its class.
 * CreateTestObject and FactoryKeywords both read this one table. CreateTestObject scans the rows
 * in order and builds the step of the row whose keyword matches exactly. FactoryKeywords lists the
 * keywords in table order. The table is constant and set up at compile time, so the two functions
 * share no changing state and can be called in any order.
 */
#include "TestContainer.h"

#include "ACRTTestObject.h"
#include "ACVBTestObject.h"
#include "ANGLTestObject.h"
#include "BINTestObject.h"
#include "C2TestObject.h"
#include "CTYTestObject.h"
#include "CTestObject.h"
#include "DCRTTestObject.h"
#include "DCVBTestObject.h"
#include "DTestObject.h"
#include "GBALTestObject.h"
#include "HPACTestObject.h"
#include "HPDCTestObject.h"
#include "ILKTestObject.h"
#include "ILOSTestObject.h"
#include "IRTestObject.h"
#include "L2TestObject.h"
#include "LBALTestObject.h"
#include "LLOTestObject.h"
#include "LLTestObject.h"
#include "LLUTestObject.h"
#include "LPTestObject.h"
#include "LSPBTestObject.h"
#include "LSPBXTestObject.h"
#include "LSTestObject.h"
#include "LVOCTestObject.h"
#include "MAGITestObject.h"
#include "MAGXTestObject.h"
#include "OUTTestObject.h"
#include "PHASTestObject.h"
#include "QLTestObject.h"
#include "R2TestObject.h"
#include "RESPTestObject.h"
#include "RLOSTestObject.h"
#include "RLPTestObject.h"
#include "RLSTestObject.h"
#include "RTestObject.h"
#include "STRWTestObject.h"
#include "STRXTestObject.h"
#include "SURGTestObject.h"
#include "THDNTestObject.h"
#include "TRIMTestObject.h"
#include "TRLTestObject.h"
#include "TRTestObject.h"
#include "VOCTestObject.h"
#include "VOCXTestObject.h"
#include "WATTTestObject.h"
#include "WATXTestObject.h"
#include "ZBTestObject.h"
#include "ZBXTestObject.h"
#include "ZTestObject.h"

#include <string_view>

namespace {
// Gives every step class a creator with one signature, so a row can hold a plain function pointer
// instead of a class.
template<typename T>
std::unique_ptr<CTestObject> make()
{
    return std::make_unique<T>();
}

// A string_view over a literal and a plain function pointer keep each row constant, so the whole
// table can be constexpr.
struct FactoryRow
{
    std::string_view keyword;
    std::unique_ptr<CTestObject> (*create)();
};

// Keyword to step class, for every keyword the program knows. A row without
// a class creates no step.
constexpr FactoryRow kFactory[] = {
    {"CTY", make<CCTYTestObject>},
    {"R", make<CRTestObject>},
    {"LS", make<CLSTestObject>},
    {"LP", make<CLPTestObject>},
    {"QL", make<CQLTestObject>},
    {"ZB", make<CZBTestObject>},
    {"ZBX", make<CZBXTestObject>},
    {"LVOC", make<CLVOCTestObject>},
    {"D", make<CDTestObject>},
    {"RLS", make<CRLSTestObject>},
    {"RLP", make<CRLPTestObject>},
    {"LL", make<CLLTestObject>},
    {"LLO", make<CLLOTestObject>},
    {"LLU", make<CLLUTestObject>},
    {"C", make<CCTestObject>},
    {"TR", make<CTRTestObject>},
    {"PHAS", make<CPHASTestObject>},
    {"TRL", make<CTRLTestObject>},
    {"MAGI", make<CMAGITestObject>},
    {"WATT", make<CWATTTestObject>},
    {"VOC", make<CVOCTestObject>},
    {"IR", make<CIRTestObject>},
    {"HPDC", make<CHPDCTestObject>},
    {"HPAC", make<CHPACTestObject>},
    {"DCRT", make<CDCRTTestObject>},
    {"ACRT", make<CACRTTestObject>},
    {"DCVB", make<CDCVBTestObject>},
    {"ACVB", make<CACVBTestObject>},
    {"STRW", make<CSTRWTestObject>},
    {"R2", make<CR2TestObject>},
    {"L2", make<CL2TestObject>},
    {"C2", make<CC2TestObject>},
    {"SURG", make<CSURGTestObject>},
    {"TRIM", make<CTRIMTestObject>},
    {"LSB", make<CLSPBTestObject>},
    {"LPB", make<CLSPBTestObject>},
    {"LSBX", make<CLSPBXTestObject>},
    {"LPBX", make<CLSPBXTestObject>},
    {"BIN", make<CBINTestObject>},
    {"OUT", make<COUTTestObject>},
    {"RLOS", make<CRLOSTestObject>},
    {"ILOS", make<CILOSTestObject>},
    {"LBAL", make<CLBALTestObject>},
    {"GBAL", make<CGBALTestObject>},
    {"Z", make<CZTestObject>},
    {"ANGL", make<CANGLTestObject>},
    {"ILK", make<CILKTestObject>},
    {"THDN", make<CTHDNTestObject>},
    {"RESP", make<CRESPTestObject>},
    {"WATX", make<CWATXTestObject>},
    {"STRX", make<CSTRXTestObject>},
    {"VOCX", make<CVOCXTestObject>},
    {"MAGX", make<CMAGXTestObject>},
};
// The row count is checked at compile time. Rows are counted, not classes: LSB and LPB both build
// a CLSPBTestObject, and LSBX and LPBX both build a CLSPBXTestObject.
static_assert(std::size(kFactory) == 53);
} // namespace

std::unique_ptr<CTestObject> CTestContainer::CreateTestObject(const std::string &keyword)
{
    for (const FactoryRow &row : kFactory) {
        // The comparison is exact and case-sensitive, so "ls" finds no row. Every keyword in the
        // table is distinct, so which matching row comes first never decides the result.
        if (row.keyword == keyword)
            return row.create ? row.create() : nullptr;
    }
    // A keyword that matches no row creates no step.
    return nullptr;
}

std::vector<std::string> CTestContainer::FactoryKeywords()
{
    std::vector<std::string> keywords;
    // One entry per row, so keywords that share a class, such as LSB and LPB, are both listed.
    for (const FactoryRow &row : kFactory)
        keywords.emplace_back(row.keyword);
    return keywords;
}
