#include "TestContainer.h"

#include "ACRTTestObject.h"
#include "BINTestObject.h"
#include "RESPTestObject.h"
#include "RLOSTestObject.h"
#include "STRWTestObject.h"
#include "STRXTestObject.h"
#include "SURGTestObject.h"
#include "THDNTestObject.h"
#include "TRIMTestObject.h"
#include "VOCTestObject.h"
#include "VOCXTestObject.h"
#include "WATTTestObject.h"
#include "WATXTestObject.h"

#include <string_view>

namespace {
template<typename T>
std::unique_ptr<CTestObject> make()
{
    return std::make_unique<T>();
}

struct FactoryRow
{
    std::string_view keyword;
    std::unique_ptr<CTestObject> (*create)();
};

// Keyword to step class, for every keyword the program knows. A row without
// a class creates no step.
constexpr FactoryRow kFactory[] = {
    {"CTY", nullptr},
    {"R", nullptr},
    {"LS", nullptr},
    {"LP", nullptr},
    {"QL", nullptr},
    {"ZB", nullptr},
    {"ZBX", nullptr},
    {"LVOC", nullptr},
    {"D", nullptr},
    {"RLS", nullptr},
    {"RLP", nullptr},
    {"LL", nullptr},
    {"LLO", nullptr},
    {"LLU", nullptr},
    {"C", nullptr},
    {"TR", nullptr},
    {"PHAS", nullptr},
    {"TRL", nullptr},
    {"MAGI", nullptr},
    {"WATT", make<CWATTTestObject>},
    {"VOC", make<CVOCTestObject>},
    {"IR", nullptr},
    {"HPDC", nullptr},
    {"HPAC", nullptr},
    {"DCRT", nullptr},
    {"ACRT", make<CACRTTestObject>},
    {"DCVB", nullptr},
    {"ACVB", nullptr},
    {"STRW", make<CSTRWTestObject>},
    {"R2", nullptr},
    {"L2", nullptr},
    {"C2", nullptr},
    {"SURG", make<CSURGTestObject>},
    {"TRIM", make<CTRIMTestObject>},
    {"LSB", nullptr},
    {"LPB", nullptr},
    {"LSBX", nullptr},
    {"LPBX", nullptr},
    {"BIN", make<CBINTestObject>},
    {"OUT", nullptr},
    {"RLOS", make<CRLOSTestObject>},
    {"ILOS", nullptr},
    {"LBAL", nullptr},
    {"GBAL", nullptr},
    {"Z", nullptr},
    {"ANGL", nullptr},
    {"ILK", nullptr},
    {"THDN", make<CTHDNTestObject>},
    {"RESP", make<CRESPTestObject>},
    {"WATX", make<CWATXTestObject>},
    {"STRX", make<CSTRXTestObject>},
    {"VOCX", make<CVOCXTestObject>},
    {"MAGX", nullptr},
};
static_assert(std::size(kFactory) == 53);
} // namespace

std::unique_ptr<CTestObject> CTestContainer::CreateTestObject(const std::string &keyword)
{
    for (const FactoryRow &row : kFactory) {
        if (row.keyword == keyword)
            return row.create ? row.create() : nullptr;
    }
    return nullptr;
}

std::vector<std::string> CTestContainer::FactoryKeywords()
{
    std::vector<std::string> keywords;
    for (const FactoryRow &row : kFactory)
        keywords.emplace_back(row.keyword);
    return keywords;
}
