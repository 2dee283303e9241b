#include "TestContainer.h"

#include "ACRTTestObject.h"
#include "BINTestObject.h"
#include "R2TestObject.h"
#include "RLPTestObject.h"
#include "RLSTestObject.h"
#include "RTestObject.h"
#include "TRIMTestObject.h"
#include "TRLTestObject.h"
#include "TRTestObject.h"
#include "ZBTestObject.h"
#include "ZBXTestObject.h"
#include "ZTestObject.h"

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
    {"R", make<CRTestObject>},
    {"LS", nullptr},
    {"LP", nullptr},
    {"QL", nullptr},
    {"ZB", make<CZBTestObject>},
    {"ZBX", make<CZBXTestObject>},
    {"LVOC", nullptr},
    {"D", nullptr},
    {"RLS", make<CRLSTestObject>},
    {"RLP", make<CRLPTestObject>},
    {"LL", nullptr},
    {"LLO", nullptr},
    {"LLU", nullptr},
    {"C", nullptr},
    {"TR", make<CTRTestObject>},
    {"PHAS", nullptr},
    {"TRL", make<CTRLTestObject>},
    {"MAGI", nullptr},
    {"WATT", nullptr},
    {"VOC", nullptr},
    {"IR", nullptr},
    {"HPDC", nullptr},
    {"HPAC", nullptr},
    {"DCRT", nullptr},
    {"ACRT", make<CACRTTestObject>},
    {"DCVB", nullptr},
    {"ACVB", nullptr},
    {"STRW", nullptr},
    {"R2", make<CR2TestObject>},
    {"L2", nullptr},
    {"C2", nullptr},
    {"SURG", nullptr},
    {"TRIM", make<CTRIMTestObject>},
    {"LSB", nullptr},
    {"LPB", nullptr},
    {"LSBX", nullptr},
    {"LPBX", nullptr},
    {"BIN", make<CBINTestObject>},
    {"OUT", nullptr},
    {"RLOS", nullptr},
    {"ILOS", nullptr},
    {"LBAL", nullptr},
    {"GBAL", nullptr},
    {"Z", make<CZTestObject>},
    {"ANGL", nullptr},
    {"ILK", nullptr},
    {"THDN", nullptr},
    {"RESP", nullptr},
    {"WATX", nullptr},
    {"STRX", nullptr},
    {"VOCX", nullptr},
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
