/*
 * Serves the LLO and LL leakage steps with one class, where a LeakagePairsType pointer chooses the
 * code-letter order and how the user offset and load compensation are handled. WriteLine emits the
 * head, four terminals, the additional low terminals as one blank-ended field, the user offset and
 * the limits, plus the load compensation for LL. ReadLine first learns from the code letters which
 * optional fields to expect, then reads them back in the same order.
 */
#include "LeakagePairsTestObject.h"

#include "FieldScanner.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "LineFields.h"
#include "StringIds.h"
#include "TestLine.h"

namespace leakage {
// LLO's pairs run current, frequency, inductance, voltage and user offset from its row's first
// pair. Its load-compensation pair is -1, so CheckLimits and the listing skip that part.
const LeakagePairsType kLLO = {.keyword = "LLO",
                               .titleId = CKeywordTable::Row("LLO").title,
                               .rules = {.currentPair = CKeywordTable::Row("LLO").firstPair,
                                         .voltagePair = CKeywordTable::Row("LLO").firstPair + 3,
                                         .frequencyPair = CKeywordTable::Row("LLO").firstPair + 1,
                                         .inductancePair = CKeywordTable::Row("LLO").firstPair + 2,
                                         .userOffsetPair = CKeywordTable::Row("LLO").firstPair + 4,
                                         .loadCompensationPair = -1,
                                         .voltageUnlessCurrent = false},
                               .offsetLetterSecond = true,
                               .userOffsetAlwaysWritten = false,
                               .olderVersion = false,
                               .loadCompensation = false};
// LL uses the same order with load compensation at offset 5. It always writes its user offset, and
// its code may take the two-letter older form.
const LeakagePairsType kLL
    = {.keyword = "LL",
       .titleId = CKeywordTable::Row("LL").title,
       .rules = {.currentPair = CKeywordTable::Row("LL").firstPair,
                 .voltagePair = CKeywordTable::Row("LL").firstPair + 3,
                 .frequencyPair = CKeywordTable::Row("LL").firstPair + 1,
                 .inductancePair = CKeywordTable::Row("LL").firstPair + 2,
                 .userOffsetPair = CKeywordTable::Row("LL").firstPair + 4,
                 .loadCompensationPair = CKeywordTable::Row("LL").firstPair + 5,
                 .voltageUnlessCurrent = false},
       .offsetLetterSecond = false,
       .userOffsetAlwaysWritten = true,
       .olderVersion = true,
       .loadCompensation = true};
} // namespace leakage

namespace leakagepairsstep {
// Names written with a blank after each, the list's own form: an empty list
// gives an empty field (one blank between the separators), which reads back
// as no names.
std::string additionalField(const CStringArray &names)
{
    // For names A and B the field is "A B "; an empty list gives an empty string here.
    std::string field;
    for (const std::string &name : names)
        field.append(name).append(" ");
    return field;
}
} // namespace leakagepairsstep

// Duplicates and empty names pass through unchanged, so a caller gets four entries plus one per
// additional name.
void CLeakagePairsTestObject::GetTerminals(CStringArray &out) const
{
    out = {m_strFirstTerminal, m_strSecondTerminal, m_strThirdTerminal, m_strFourthTerminal};
    out.insert(out.end(), m_arAdditionalLowTerminals.begin(), m_arAdditionalLowTerminals.end());
}

void CLeakagePairsTestObject::WriteLine(std::string &line) const
{
    // With drive d, limit mode m and offset letter o, LL writes dmo and LLO writes dom;
    // ReadCodeLetters maps the letters back using the same flag.
    std::string code{m_cDrive, m_cLimitMode, m_cUserOffsetMode};
    if (m_pairs->offsetLetterSecond)
        code = {m_cDrive, m_cUserOffsetMode, m_cLimitMode};
    CTestLine out = LineHead(m_pairs->keyword, code);
    out.Text(m_strFirstTerminal)
        .Text(m_strSecondTerminal)
        .Text(m_strThirdTerminal)
        .Text(m_strFourthTerminal)
        .Text(leakagepairsstep::additionalField(m_arAdditionalLowTerminals))
        .Raw(WriteUserOffset(m_pairs->userOffsetAlwaysWritten));
    WriteLimits(leakage::kLimits, out);
    if (m_pairs->loadCompensation)
        out.Raw(WriteLoadCompensation(true));
    line = out.End();
}

bool CLeakagePairsTestObject::ReadCodeLetters(const std::string &line, bool &currentVersion)
{
    currentVersion = true;
    // For LL, a two-letter code marks an older line: only the drive and limit mode come from the
    // code, and currentVersion tells ReadLine whether the user offset and load compensation may
    // follow.
    if (m_pairs->olderVersion) {
        std::string code;
        if (!ReadVersionedCode(line, 2, code))
            return false;
        currentVersion = code.size() == 3;
        m_cDrive = code[0];
        m_cLimitMode = code[1];
        return true;
    }
    // Only the first three characters count; a shorter code brings the
    // comma or a blank into the last letter, which no mode accepts.
    char letters[3] = {0, 0, 0};
    ScanFields(line, "%*[^,\t ], %c%c%c", {&letters[0], &letters[1], &letters[2]});
    m_cDrive = letters[0];
    // LLO holds the offset letter second and LL holds it third, matching WriteLine.
    m_cUserOffsetMode = m_pairs->offsetLetterSecond ? letters[1] : letters[2];
    m_cLimitMode = m_pairs->offsetLetterSecond ? letters[2] : letters[1];
    return true;
}

bool CLeakagePairsTestObject::ReadLine(const std::string &line)
{
    m_strKeyword = m_pairs->keyword;
    bool currentVersion = true;
    if (!ReadCodeLetters(line, currentVersion) || !IsLimitMode(leakage::kLimits))
        return false;

    // For LL the offset field exists exactly in current-version lines; for LLO it exists only when
    // IsUserOffsetApplied holds.
    const bool offsetField
        = m_pairs->userOffsetAlwaysWritten ? currentVersion : IsUserOffsetApplied();
    // The settings, four terminals, the additional low terminals read from
    // right after their comma, [user offset,] limits, [load compensation].
    // Lines in the lower-and-upper mode may hold blanks before their commas.
    const std::string_view separator = m_cLimitMode == 'V' ? " , " : ", ";
    const std::string head = CLineFields::Head(m_pairs->keyword, separator);
    // For example, LLO with an applied offset expects eec, ttttL and e, then the limit kinds.
    const std::string kinds = kHeadKinds + std::string("ttttL") + (offsetField ? "e" : "")
                              + LimitKinds(leakage::kLimits);
    // A current line may end without its load compensation.
    CLineFields f;
    // The longer scan, with a trailing e for the load compensation, is tried first and only for
    // LL's current lines. If it fails, the shorter form is scanned instead.
    const bool loadCompensation
        = m_pairs->loadCompensation && currentVersion && f.Scan(line, head, kinds + "e", separator);
    if (!loadCompensation && !f.Scan(line, head, kinds, separator))
        return false;

    ReadHead(f);
    m_strFirstTerminal = f.Text();
    m_strSecondTerminal = f.Text();
    m_strThirdTerminal = f.Text();
    m_strFourthTerminal = f.Text();
    const std::string additional = f.Text();
    ParseUserOffset(offsetField ? f.Text() : std::string());
    ReadLimits(leakage::kLimits, f);
    // Cleared so that a line without load compensation does not keep a value from an earlier read.
    m_fLoadCompensation = 0.0f;
    if (loadCompensation)
        ParseLoadCompensation(f.Text());
    StoreAdditionalLowTerminals(additional);
    // Every field is already stored when the integration letter is judged, so a false result still
    // leaves them changed.
    return IsIntegrationLetter(m_cIntegration);
}

void CLeakagePairsTestObject::StoreAdditionalLowTerminals(const std::string &field)
{
    // The field is read from right after its comma: one blank is what an
    // empty list writes, and only a bare "*" stands for none ("*" after the
    // blank is a name).
    m_arAdditionalLowTerminals.clear();
    if (field == " " || field == "*")
        return;
    // Splits at each blank and drops empty pieces: " A  B" gives A and B, and a field holding only
    // blanks gives no names.
    size_t pos = 0;
    while (pos < field.size()) {
        const size_t blank = field.find(' ', pos);
        const size_t end = blank == std::string::npos ? field.size() : blank;
        if (end > pos)
            m_arAdditionalLowTerminals.push_back(field.substr(pos, end - pos));
        pos = end + 1;
    }
}

void CLeakagePairsTestObject::GetListing(int index, std::string &out) const
{
    out.clear();
    if (m_strKeyword.empty())
        return;
    // Unlike LLU, the title comes from the type and the limit labels come from the pack's
    // inductance labels.
    const LeakageTexts texts = {LoadString(m_pairs->titleId),
                                LoadString(IDS_LABEL_TEST_VOLTAGE),
                                LoadString(IDS_LABEL_TEST_CURRENT),
                                LoadString(IDS_LABEL_FREQUENCY),
                                LoadString(IDS_LABEL_INTEGRATION),
                                LoadString(IDS_SETTING_SHORT),
                                LoadString(IDS_SETTING_MEDIUM),
                                LoadString(IDS_SETTING_LONG),
                                LimitLabels::FromPack(IDS_LABEL_MINIMUM_INDUCTANCE,
                                                      IDS_LABEL_MAXIMUM_INDUCTANCE,
                                                      IDS_LABEL_NOMINAL_INDUCTANCE)};
    out = ListingHead(index, texts);
    out += "\t" + LoadString(IDS_LABEL_TERMINALS) + ":\n\t  " + LoadString(IDS_LABEL_PRIMARY_HIGH)
           + ": " + m_strFirstTerminal + "\t" + LoadString(IDS_LABEL_PRIMARY_LOW) + ": "
           + m_strSecondTerminal + "\n\t  " + LoadString(IDS_LABEL_SECONDARY_HIGH) + ": "
           + m_strThirdTerminal + "\t" + LoadString(IDS_LABEL_SECONDARY_LOW) + ": "
           + m_strFourthTerminal + "\n";

    // Four names to a row, each but a row's last filled to eight characters.
    out += "\t" + LoadString(IDS_LABEL_ADDITIONAL_LOW_TERMINALS) + ":\n";
    const CStringArray &names = m_arAdditionalLowTerminals;
    // With no additional names, the section ends with an empty line.
    if (names.empty())
        out += "\n";
    for (size_t k = 0; k < names.size(); ++k) {
        if (k % 4 == 0)
            out += "\t  ";
        out += names[k];
        // With names X, LONGNAME9, C, D, E: X is padded to eight characters, LONGNAME9 gets no
        // padding, D ends the first row and E sits alone on a second row.
        if (k + 1 == names.size() || k % 4 == 3)
            out += "\n";
        else if (names[k].size() < 8)
            out.append(8 - names[k].size(), ' ');
    }
    out += ListingLimits(texts);
}
