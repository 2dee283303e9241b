/*
 * Looks keywords up in kRows to create steps and give compensation answers, returning null or 0
 * for an unknown keyword.
 */
#include "KeywordTable.h"

#include "TestObject.h"
#include "TesterModels.h"

std::unique_ptr<CTestObject> CKeywordTable::Create(const std::string &keyword)
{
    const KeywordRow *row = Find(keyword);
    return row ? row->create() : nullptr;
}

int CKeywordTable::CompensationNeeds(const std::string &keyword, const std::string &testerType)
{
    const KeywordRow *row = Find(keyword);
    if (!row)
        return 0;
    // Only an exact match with the KM7100 model string reads the km7100 column; any other string
    // reads `other`.
    return testerType == CTesterModels::kKM7100 ? row->compensation.km7100
                                                : row->compensation.other;
}
