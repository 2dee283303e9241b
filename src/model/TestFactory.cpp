#include "TestContainer.h"

#include "ACRTTestObject.h"
#include "ANGLTestObject.h"
#include "BINTestObject.h"
#include "C2TestObject.h"
#include "CTestObject.h"
#include "GBALTestObject.h"
#include "ILOSTestObject.h"
#include "LBALTestObject.h"
#include "PHASTestObject.h"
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
    {"C", make<CCTestObject>},
    {"TR", nullptr},
    {"PHAS", make<CPHASTestObject>},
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
    {"L2", nullptr},
    {"C2", make<CC2TestObject>},
    {"SURG", nullptr},
    {"TRIM", make<CTRIMTestObject>},
    {"LSB", nullptr},
    {"LPB", nullptr},
    {"LSBX", nullptr},
    {"LPBX", nullptr},
    {"BIN", make<CBINTestObject>},
    {"OUT", nullptr},
    {"RLOS", nullptr},
    {"ILOS", make<CILOSTestObject>},
    {"LBAL", make<CLBALTestObject>},
    {"GBAL", make<CGBALTestObject>},
    {"Z", nullptr},
    {"ANGL", make<CANGLTestObject>},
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
