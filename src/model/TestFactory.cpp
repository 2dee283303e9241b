#include "TestContainer.h"

#include "ACRTTestObject.h"
#include "BINTestObject.h"
#include "DTestObject.h"
#include "L2TestObject.h"
#include "LPTestObject.h"
#include "LSPBTestObject.h"
#include "LSPBXTestObject.h"
#include "LSTestObject.h"
#include "QLTestObject.h"
#include "TRIMTestObject.h"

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
    {"LS", make<CLSTestObject>},
    {"LP", make<CLPTestObject>},
    {"QL", make<CQLTestObject>},
    {"ZB", nullptr},
    {"ZBX", nullptr},
    {"LVOC", nullptr},
    {"D", make<CDTestObject>},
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
    {"R2", nullptr},
    {"L2", make<CL2TestObject>},
    {"C2", nullptr},
    {"SURG", nullptr},
    {"TRIM", make<CTRIMTestObject>},
    {"LSB", make<CLSPBTestObject>},
    {"LPB", make<CLSPBTestObject>},
    {"LSBX", make<CLSPBXTestObject>},
    {"LPBX", make<CLSPBXTestObject>},
    {"BIN", make<CBINTestObject>},
    {"OUT", nullptr},
    {"RLOS", nullptr},
    {"ILOS", nullptr},
    {"LBAL", nullptr},
    {"GBAL", nullptr},
    {"Z", nullptr},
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
