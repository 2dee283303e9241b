/*
 * Reads, writes, range-checks and lists the bias-current inductance steps on top of the
 * drive-level base. ReadLine scans twice: first the keyword and code with kHead, then the fields
 * with a format that allows blanks before separators. The code is handed to TakeCode between the
 * two scans. WriteLine and GetListing reuse the base's Compose and Listing, adding the bias
 * current after the frequency, and the step writes back whichever keyword it read.
 */
#include "BiasInductanceTestObject.h"

#include "EngNumber.h"
#include "FieldScanner.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestLine.h"

namespace biasinductancestep {

// The line is read in two scans: the keyword (one class serves two) and the
// code, then the fields. Blanks are accepted before most separators, not
// after the integration letter nor between the limits of a mode other than V.
constexpr const char *kHead = "%15[^ \t,], %15[^,\t ], ";
// A blank in a scanf format matches any run of whitespace, including none, so blanks may appear on
// either side of the comma.
constexpr const char *kSeparator = " , ";
} // namespace biasinductancestep

bool CBiasInductanceTestObject::ReadLine(const std::string &line)
{
    std::string code;
    m_strKeyword.clear();
    // The keyword and the code are each capped at 15 characters, and both must be found.
    if (ScanFields(line, biasinductancestep::kHead, {&m_strKeyword, &code}) != 2 || !TakeCode(code))
        return false;
    // TakeCode has just stored the limit mode that this check tests.
    if (!IsLimitMode(Type().limits))
        return false;
    const std::string limits = LimitKinds(Type().limits);
    // A three-letter code carries the user-offset mode and adds one field.
    const bool withOffset = code.size() == 3;

    // Level, frequency, bias, integration, high, low, [user offset,] limits.
    const std::string format
        = "%*[^ \t,] , %*[^ \t,] , "
          + CLineFields::Conversions("eee", biasinductancestep::kSeparator)
          + CLineFields::Conversions("c")
          + CLineFields::Conversions("tt", biasinductancestep::kSeparator)
          + (withOffset ? CLineFields::Conversions("e", biasinductancestep::kSeparator)
                        : std::string())
          + CLineFields::Conversions(limits,
                                     m_cLimitMode == 'V' ? biasinductancestep::kSeparator : ", ")
          + "%10s";
    CLineFields f;
    // Expected conversions are six fixed fields, plus one for a user offset, plus one per limit
    // kind, plus the trailing %10s. For example, a three-letter code with two limit kinds expects
    // 6 + 1 + 2 + 1 = 10.
    if (!f.ScanFormat(line, format, 6 + (withOffset ? 1 : 0) + limits.size() + 1))
        return false;
    m_fLevel = f.Eng();
    m_fFrequency = f.Eng();
    m_fBiasCurrent = f.Eng();
    m_cIntegration = f.Letter();
    m_strHighTerminal = f.Terminal();
    m_strLowTerminal = f.Terminal();
    ParseUserOffset(withOffset ? f.Text() : std::string());
    ReadLimits(Type().limits, f);
    return IsIntegrationLetter(m_cIntegration);
}

void CBiasInductanceTestObject::WriteLine(std::string &line) const
{
    // The keyword written back is the one read, series or parallel, with the bias current after
    // the frequency.
    line = Compose(m_strKeyword, &m_fBiasCurrent);
}

bool CBiasInductanceTestObject::CheckLimits(const CTestContainer *c) const
{
    // The bias pair comes from the bias data; the other pairs come from the base type.
    return LevelAndFrequencyInRange(c) && range::InPair(c, m_bias->biasPair, m_fBiasCurrent)
           && range::UserOffsetInPair(*this, c, Type().userOffsetPair)
           && LimitsInRange(Type().limits, c, Type().limitPair);
}

void CBiasInductanceTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    // The series keyword lists under the type's title. Any other keyword read lists under
    // parallelTitleId.
    const int title = m_strKeyword == Type().keyword ? Type().titleId : m_bias->parallelTitleId;
    Listing(out,
            index,
            title,
            "\t" + LoadString(IDS_LABEL_BIAS_CURRENT) + ": "
                + CEngNumber(m_fBiasCurrent).GetListingText() + "A\n");
}
