/*
 * Reads and writes the driven line through references to a step's members, and hands the limits to
 * CLimitBlock under the caller's rules. Read takes the versioned code, then the fixed fields, then
 * the limit fields. WriteDrivenLine writes the same order from a snapshot of the values.
 */
#include "DrivenLine.h"

#include "LineFields.h"
#include "TestLine.h"
#include "TestObject.h"

bool DrivenLine::Read(const std::string &line,
                      const char *keyword,
                      const LimitRules &rules,
                      CTestObject &step,
                      CLimitBlock &limits) const
{
    step.m_strKeyword = keyword;
    std::string code;
    if (!step.ReadVersionedCode(line, 2, code))
        return false;
    // Only a three-letter code marks the newest line, the one that carries the user-offset field.
    const bool newest = code.size() == 3;
    // The drive and the limit mode are stored before they are checked, so a refused code leaves
    // them set.
    drive = code[0];
    limits.m_cLimitMode = code[1];
    if (drive != 'V' && drive != 'C')
        return false;
    if (!limits.IsLimitMode(rules))
        return false;

    CLineFields f;
    if (!f.Scan(line,
                CLineFields::Head(keyword),
                std::string(bias ? "eee" : "ee") + "ctt" + (newest ? "e" : "")
                    + limits.LimitKinds(rules)))
        return false;
    level = f.Eng();
    frequency = f.Eng();
    if (bias)
        *bias = f.Eng();
    integration = f.Letter();
    high = f.Terminal();
    low = f.Terminal();
    step.ParseUserOffset(newest ? f.Text() : std::string());
    limits.ReadLimits(rules, f);
    return IsIntegrationLetter(integration);
}

std::string WriteDrivenLine(std::string_view keyword,
                            const DrivenLineValues &values,
                            const CTestObject &step,
                            const CLimitBlock &limits,
                            const LimitRules &rules)
{
    // The code is always written with three letters, so an older line is written back in the
    // newest form.
    const char code[] = {values.drive, limits.m_cLimitMode, step.m_cUserOffsetMode};
    CTestLine line(keyword, std::string_view(code, sizeof code));
    line.Eng(values.level).Eng(values.frequency);
    if (values.bias)
        line.Eng(*values.bias);
    line.Letter(values.integration)
        .Terminal(values.high)
        .Terminal(values.low)
        .Raw(step.WriteUserOffset(true));
    limits.WriteLimits(rules, line);
    return line.End();
}
