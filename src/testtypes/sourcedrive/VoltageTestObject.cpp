#include "VoltageTestObject.h"

#include "LanguagePack.h"
#include "LineFields.h"
#include "StringIds.h"
#include "TestLine.h"
#include "TestListing.h"

#include <string_view>

namespace voltagestep {

// Limits in volts: a letter outside the modes writes the upper limit, lists
// as 'P' and passes the range check; the tolerances are not checked.
constexpr LimitRules kLimits = {.modes = "VPGL",
                                .writeOther = 'L',
                                .listOther = 'P',
                                .checkOther = LimitRules::kNothing,
                                .checkTolerances = false};

int measureTypeText(char type)
{
    return type == 'A' ? IDS_SETTING_AC : type == 'D' ? IDS_SETTING_DC : IDS_SETTING_MEAN;
}

int polarityText(char polarity)
{
    return polarity == '+'   ? IDS_SETTING_POSITIVE
           : polarity == '-' ? IDS_SETTING_NEGATIVE
                             : IDS_SETTING_ANY;
}
} // namespace voltagestep

void CVoltageTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strTerminal1, m_strTerminal2, m_strTerminal3, m_strTerminal4};
}

void CVoltageTestObject::GetSourceTerminals(CStringArray &out) const
{
    out = {m_strTerminal1, m_strTerminal2};
}

void CVoltageTestObject::WriteLine(std::string &line) const
{
    std::string code{m_cMeasureType, m_cLimitMode};
    if (Type().fromInstrument)
        code += m_cSourceType;
    code += m_cUserOffsetMode;

    CTestLine l(Type().keyword, code);
    WriteDrive(l);
    l.Terminal(m_strTerminal1)
        .Terminal(m_strTerminal2)
        .Terminal(m_strTerminal3)
        .Terminal(m_strTerminal4)
        .Raw(WriteUserOffset(true));
    WriteLimits(voltagestep::kLimits, l);
    line = l.Letter(m_cPolarity).End();
}

bool CVoltageTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = Type().keyword;
    // Code: measurement type, limit mode, [drive,] user-offset mode. The
    // older line has the first two letters alone, no second level and no
    // user offset.
    const std::string code = ReadCode(line);
    const size_t newestLength = Type().fromInstrument ? 4 : 3;
    const bool newest = code.size() == newestLength;
    if (!newest && code.size() != 2)
        return false;
    if (newest) {
        if (Type().fromInstrument)
            m_cSourceType = code[2];
        m_cUserOffsetMode = code.back();
    } else {
        m_cSourceType = 'V';
        m_cUserOffsetMode = 'N';
    }
    m_cMeasureType = code[0];
    m_cLimitMode = code[1];
    if (std::string_view("ADR").find(m_cMeasureType) == std::string_view::npos)
        return false;
    if (!IsLimitMode(voltagestep::kLimits))
        return false;

    // Level, [second level,] frequency, integration, four terminals, [user
    // offset,] limits, polarity.
    const bool second = Type().fromInstrument && newest;
    CLineFields f;
    if (!f.Scan(line,
                CLineFields::Head(Type().keyword),
                DriveKinds(second) + "tttt" + (newest ? "e" : "") + LimitKinds(voltagestep::kLimits)
                    + "c"))
        return false;
    ReadDrive(f, second);
    m_strTerminal1 = f.Terminal();
    m_strTerminal2 = f.Terminal();
    m_strTerminal3 = f.Terminal();
    m_strTerminal4 = f.Terminal();
    ParseUserOffset(newest ? f.Text() : std::string());
    ReadLimits(voltagestep::kLimits, f);
    m_cPolarity = f.Letter();
    return IsIntegrationLetter(m_cIntegration);
}

bool CVoltageTestObject::CheckLimits(const CTestContainer *c) const
{
    // Each measure type has its limit pair, as the window holds the limits
    // to: 'A' the first, 'D' the second, 'R' the third; a letter the
    // readers refuse, as 'A'.
    const size_t type = std::string_view("ADR").find(m_cMeasureType);
    return InRange(voltagestep::kLimits, c, type == std::string_view::npos ? 0 : int(type));
}

void CVoltageTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    CTestListing l(out, *this, index, Type().titleId);
    ListDrive(l);
    l.Text(IDS_LABEL_MEASUREMENT_TYPE,
           " " + LoadString(voltagestep::measureTypeText(m_cMeasureType)))
        .Integration(m_cIntegration)
        .TerminalPairs({IDS_LABEL_SOURCE_HIGH,
                        IDS_LABEL_SOURCE_LOW,
                        IDS_LABEL_MEASURE_HIGH,
                        IDS_LABEL_MEASURE_LOW},
                       {m_strTerminal1, m_strTerminal2, m_strTerminal3, m_strTerminal4})
        .UserOffset("V")
        .Raw(LimitListing(voltagestep::kLimits, *this, LimitLabels::FromPack(), "V"));
    l.Setting(IDS_LABEL_POLARITY, voltagestep::polarityText(m_cPolarity));
}
