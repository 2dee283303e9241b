/*
 * Reads, writes, range-checks and lists the bias-inductance line. ReadLine scans the line three
 * times: keyword and code, then the fields up to the user offset, then the limits with everything
 * before them skipped. The limit format is chosen by m_cLimitMode once TakeCode has accepted the
 * code. WriteLine and GetListing hand the bias current to the shared Compose and Listing.
 */
#include "BiasInductanceTestObject.h"

#include "EngNumber.h"
#include "FieldScanner.h"
#include "LanguagePack.h"
#include "RangeCheck.h"
#include "TestLine.h"

namespace {
constexpr int kBiasCurrent = 61325;

// The line is read in three scans: keyword and code, the fields up to the
// user offset, then the limits with everything before them skipped. A blank
// before a comma lets the line carry blanks before that separator.
constexpr const char *kHead = "%15[^ \t,], %15[^,\t ], ";
// Skips keyword and code, then takes level, frequency, bias, one integration character, and the
// high and low terminal names of up to 6 characters each.
constexpr const char *kFields = "%*[^ \t,] , %*[^ \t,] , %8[^ \t,] , %8[^ \t,] , %8[^ \t,] , %c, "
                                "%6[^ \t,] , %6[^ \t,] , ";
constexpr const char *kUserOffset = "%8[^ \t,] ,";
constexpr const char *kSkipFields = "%*[^ \t,] , %*[^ \t,] , %*[^ \t,] , %*[^ \t,] , %*[^ \t,] , "
                                    "%*c, %*[^ \t,] , %*[^ \t,] , ";
constexpr const char *kSkipUserOffset = "%*[^ \t,] , ";

// 'V' has two limit fields, 'P' three, any other mode one. Each format ends with a %10s trailing
// field.
const char *limitFormat(char mode)
{
    switch (mode) {
    case 'V':
        return "%8[^ \t,] , %8[^ \t,] , %10s";
    case 'P':
        return "%8[^ \t,], %7[^ \t,], %7[^ \t,], %10s";
    default:
        return "%8[^ \t,], %10s";
    }
}
} // namespace

bool CBiasInductanceTestObject::ReadLine(const std::string &line)
{
    std::string code;
    m_strKeyword.clear();
    if (ScanFields(line, kHead, {&m_strKeyword, &code}) != 2 || !TakeCode(code))
        return false;
    const int limitCount = LimitFieldCount();
    if (limitCount < 0)
        return false;
    // A three-letter code marks a line that carries a user-offset field.
    const bool withOffset = code.size() == 3;

    std::string level, frequency, bias, integration, high, low, offset;
    const std::string fields = std::string(kFields) + (withOffset ? kUserOffset : "");
    // With an offset there are 7 conversions, without it 6, and the offset then stays empty.
    if (ScanFields(line, fields, {&level, &frequency, &bias, &integration, &high, &low, &offset})
        != (withOffset ? 7 : 6))
        return false;

    std::string limits[4];
    const std::string limitFields = std::string(kSkipFields) + (withOffset ? kSkipUserOffset : "")
                                    + limitFormat(m_cLimitMode);
    // The limit fields plus the trailing field must all match. For example, a mode with 3 limit
    // fields needs 4.
    if (ScanFields(line, limitFields, {&limits[0], &limits[1], &limits[2], &limits[3]})
        != limitCount + 1)
        return false;

    m_fLevel = EngValue(level);
    m_fFrequency = EngValue(frequency);
    m_fBiasCurrent = EngValue(bias);
    m_cIntegration = integration[0];
    m_strHighTerminal = TerminalName(high);
    m_strLowTerminal = TerminalName(low);
    TakeLimits(limits);
    ParseUserOffset(offset);
    // Every field is stored before the integration letter is judged, so a refused line still
    // leaves its values in the object.
    return IsIntegrationLetter(m_cIntegration);
}

void CBiasInductanceTestObject::WriteLine(std::string &line) const
{
    line = Compose(m_strKeyword, m_fBiasCurrent);
}

bool CBiasInductanceTestObject::CheckLimits(const CTestContainer *c) const
{
    return LevelAndFrequencyInRange(c) && range::InPair(c, m_bias->biasPair, m_fBiasCurrent)
           && range::UserOffsetInPair(*this, c, Type().userOffsetPair) && LimitsInRange(c);
}

void CBiasInductanceTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    // Any keyword other than the type's own takes m_bias->parallelTitleId as its title.
    const int title = m_strKeyword == Type().keyword ? Type().titleId : m_bias->parallelTitleId;
    out = Listing(index,
                  title,
                  "\t" + LoadString(kBiasCurrent) + ": "
                      + CEngNumber(m_fBiasCurrent).GetListingText() + "A\n");
}
