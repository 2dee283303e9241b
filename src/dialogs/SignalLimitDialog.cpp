/*
 * Builds the dialogs that set a signal's level and frequency, terminal pins and limits on a step,
 * and runs their trial measurement, all shaped by one SignalLimitDialogType descriptor. The
 * constructor gives the base a limit layout, then registers one field list in m_fields (level,
 * frequency, extras, optional offset, speed, limits), while m_deviations binds the minus and plus
 * entries on its own. OK runs checkValues in the order the descriptor picks. OnMeasure reads and
 * checks the same entries, builds the line through trialLine and writes instrument-chosen values
 * back. The signaltemplaterows functions lay out the rows these templates share.
 */
#include "SignalLimitDialog.h"

#include "CLocale.h"
#include "DeviationLimits.h"
#include "DialogValues.h"
#include "Document.h"
#include "EngNumber.h"
#include "SignalTrial.h"
#include "TrialRunner.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <cstring>
#include <stdexcept>

CSignalLimitDialog::CSignalLimitDialog(const SignalLimitDialogType &type,
                                       DialogTemplate table,
                                       std::span<const PairIds> pairs,
                                       const TemplateRows::BlockControls &limits,
                                       StepFields step,
                                       std::vector<CFieldBinder::Slot<float>> extras,
                                       QWidget *parent)
    // Every mode's entries may be negative (mode D).
    : CCmTrLmDialog(table,
                    type.titleId,
                    pairs,
                    {},
                    TemplateRows::LayoutOf(limits, 1.0f, true)
                        .WithRange({type.limitPair, type.rangeMessage, type.orderMessage}),
                    parent)
    , m_type(type)
    , m_deviations(*this,
                   CFieldBinder::Unbound(
                       {CFieldBinder::Plain(
                            kMinusEdit, m_limits.minus, type.deviationPair, type.rangeMessage),
                        CFieldBinder::Plain(
                            kPlusEdit, m_limits.plus, type.deviationPair, type.rangeMessage)}))
{
    // fields() reads m_type, which is already initialized because it is declared before the other
    // members.
    m_fields.Add(fields(std::move(step), std::move(extras)));
    // Flattens each pair into its two combos in pair order, so pairs (A,B),(C,D) give A,B,C,D;
    // trialCombos returns this list by default.
    for (const PairIds &ids : pairs)
        m_pairCombos.insert(m_pairCombos.end(), {ids.first, ids.second});
    // A new dialog starts in lower/upper mode until a step's stored mode replaces it.
    m_nLimitMode = CLimitModes::LowerUpper;
    WidenEntries({kLevelEdit,
                  kFrequencyEdit,
                  kLowerEdit,
                  kUpperEdit,
                  kNominalEdit,
                  kMinusEdit,
                  kPlusEdit,
                  kOffsetEdit});
}

std::vector<CFieldBinder::Field> CSignalLimitDialog::fields(
    StepFields step, std::vector<CFieldBinder::Slot<float>> extras)
{
    // The extras must match extraCount one to one, because the loop below indexes both by the same
    // i. A mismatch is a construction error, not a user error.
    if (extras.size() != size_t(m_type.extraCount))
        throw std::logic_error("the dialog names a step field for each extra entry");
    // A drive letter other than 'C' is a voltage, as it is for a dialog
    // that drives no current.
    std::vector<CFieldBinder::Field> all
        = {CFieldBinder::DriveLevel(std::move(step.level),
                                    std::move(step.drive),
                                    m_type.voltagePair,
                                    m_type.currentDrive ? m_type.currentPair : -1,
                                    m_type.levelUnit),
           CFieldBinder::Frequency(std::move(step.frequency), m_type.frequencyPair)};
    // Index 1 is the frequency field, since the list above starts with level and then frequency.
    // Reordering that list would move this setting onto another field.
    all[1].newUnit = 0;
    // Each extra takes its edit id, range pair, message and sign and new-step rules from the
    // descriptor, and its slot from the caller's list at the same index.
    for (int i = 0; i < m_type.extraCount; ++i) {
        const SignalExtraEntry &extra = m_type.extras[size_t(i)];
        CFieldBinder::Field field = CFieldBinder::Plain(
            extra.editId, std::move(extras[size_t(i)]), extra.pair, extra.message);
        field.allowNegative = extra.allowNegative;
        field.newUnit = -1;
        field.validWhenNew = extra.validWhenNew;
        all.push_back(field);
    }
    // Without an offset pair (offsetPair -1) no offset field exists, so every later offset check
    // and read is guarded by hasOffset() too.
    if (hasOffset())
        all.push_back(CFieldBinder::Offset({}, m_type.offsetPair, m_type.offsetUnit));
    all.push_back(CFieldBinder::Speed(std::move(step.speed)));
    // Lower and upper go with every one-sided mode; mode D leaves them be.
    all.push_back(LimitsField(step.limits, m_type.modes, m_limits, BoundsStored::Both));
    return all;
}

// The last character, if it is a prefix letter, selects the factor at the same index; for example
// "4.7M" gives 4.7 × 1e6 and "-20m" gives -0.02. A text with no prefix keeps factor 1. A bare
// prefix, or text left non-numeric, returns false and leaves value untouched.
bool CSignalLimitDialog::ParsePrefixedNumber(const std::string &text, double &value)
{
    static constexpr char kPrefixes[] = "afpnumkMGTPE";
    static constexpr double kFactors[]
        = {1e-18, 1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 1e3, 1e6, 1e9, 1e12, 1e15, 1e18};
    std::string number = text;
    double factor = 1.0;
    if (!number.empty()) {
        // 'E' alone is the exponent's letter; as the last character it is the prefix.
        if (const char *p = std::strchr(kPrefixes, number.back()); p && *p) {
            factor = kFactors[p - kPrefixes];
            number.pop_back();
        }
    }
    if (number.empty() || !dialogvalues::IsNumericText(number, true))
        return false;
    double read = 0.0;
    if (!dialogvalues::ParseNumber(number, read))
        return false;
    value = read * factor;
    return true;
}

bool CSignalLimitDialog::acceptsStep(const CTestObject &step) const
{
    // The dynamic class test alone is not enough: the step's keyword must also equal this
    // descriptor's, so one class can serve several dialogs.
    return isStepClass(step)
           && std::strcmp(step.GetRuntimeClass()->m_lpszKeyword, m_type.keyword) == 0;
}

std::string CSignalLimitDialog::entryText(int editId) const
{
    return control<QLineEdit>(editId)->text().trimmed().toStdString();
}

const TesterRange &CSignalLimitDialog::pair(int index) const
{
    // Index is a tester-range pair number from the descriptor; the document's limits table holds
    // the min and max.
    return document()->m_TestContainer.m_Limits.GetPair(index);
}

bool CSignalLimitDialog::checkSignal()
{
    // Level and frequency are checked first, so their message shows before the offset's.
    return m_fields.Check({kLevelEdit, kFrequencyEdit})
           && (!hasOffset() || m_fields.Check(kOffsetEdit));
}

bool CSignalLimitDialog::checkLimitValues()
{
    // Whatever the mode: the hidden deviations count as they stand. They
    // are judged on their own here, so the limits' check takes none.
    const CLimitModes::Values shown = CurrentLimits();
    // Minus and plus are checked against the values the current mode shows, even when the mode
    // hides them.
    if (!m_deviations.CheckValue(kMinusEdit, shown.minus)
        || !m_deviations.CheckValue(kPlusEdit, shown.plus))
        return false;
    // Only lower, upper and nominal are passed, since the deviations were judged just above.
    return CheckLimits(
        {.lower = m_limits.lower, .upper = m_limits.upper, .nominal = m_limits.nominal});
}

bool CSignalLimitDialog::checkExtras()
{
    for (int i = 0; i < m_type.extraCount; ++i) {
        if (!m_fields.Check(m_type.extras[size_t(i)].editId))
            return false;
    }
    return true;
}

bool CSignalLimitDialog::checkValues()
{
    // Only the order changes: checking stops at the first failure, so the flag picks which message
    // the user sees first.
    if (m_type.signalChecksFirst) {
        if (!checkSignal() || !checkLimitValues())
            return false;
    } else if (!checkLimitValues() || !checkSignal()) {
        return false;
    }
    // The terminals are checked last, and with trial = false, the OK variant.
    return checkExtras() && checkTerminals(false);
}

void CSignalLimitDialog::storeToStep()
{
    // Only the keyword is written here; the bound fields carry the values.
    test()->m_strKeyword = m_type.keyword;
}

std::vector<int> CSignalLimitDialog::trialCombos() const
{
    return m_pairCombos;
}

void CSignalLimitDialog::OnMeasure()
{
    // Pins follow trialCombos() order, which is also the order they take on the line. A pin of 0
    // ends the measurement before anything is sent.
    std::vector<int> pins;
    for (int combo : trialCombos()) {
        const int pin = GetTerminalNumber(combo);
        if (pin == 0)
            return;
        pins.push_back(pin);
    }
    if (!checkTerminals(true))
        return;
    std::string level;
    char kind = 'V';
    // A drive that may be a current lets the level's own reader set kind to 'C'; otherwise the
    // level is always a voltage.
    if (m_type.currentDrive)
        ReadLevelVoltageFirst(level, kind);
    else
        level = m_fields.Text(kLevelEdit);
    std::string frequency = m_fields.Text(kFrequencyEdit);
    const bool automatic = m_type.automatic != SignalAuto::None;
    // A zero level (the only engineering text that starts with '0') lets
    // the instrument choose it.
    if (automatic && level.front() == '0') {
        level = "*";
    } else if (!m_fields.CheckValue(kLevelEdit, CEngNumber(level).GetValue())) {
        return;
    }
    // A zero frequency goes as "*" only under LevelAndFreq and only with a "*" level. Under
    // LevelOnly, or with a typed level, it is refused with frequencyNeededMessage.
    if (automatic && frequency.front() == '0') {
        if (m_type.automatic != SignalAuto::LevelAndFreq || level != "*") {
            ShowError(m_type.frequencyNeededMessage);
            return;
        }
        frequency = "*";
    } else if (!m_fields.CheckValue(kFrequencyEdit, CEngNumber(frequency).GetValue())) {
        return;
    }
    std::vector<std::string> extras;
    for (int i = 0; i < m_type.extraCount; ++i) {
        const SignalExtraEntry &extra = m_type.extras[size_t(i)];
        double value = 0.0;
        std::string text;
        // Typed extras keep the text as entered, for example "1k". It must parse with at most one
        // prefix letter, and be non-negative unless the entry allows negatives, before the range
        // check sees its value (1000).
        if (extra.typed) {
            text = entryText(extra.editId);
            if (!ParsePrefixedNumber(text, value) || (!extra.allowNegative && value < 0.0)) {
                ShowError(IDS_SIGNAL_VALUE_FORM, extra.editId);
                return;
            }
        } else {
            text = m_fields.Text(extra.editId);
            value = CEngNumber(text).GetValue();
        }
        if (!m_fields.CheckValue(extra.editId, value))
            return;
        extras.push_back(text);
    }
    if (hasOffset() && !m_fields.ReadAndCheck(kOffsetEdit))
        return;

    // The request's line callback captures these locals by reference, so it must run inside this
    // call, through RunTrial below.
    CTestDialog::TrialRequest request = CSignalTrial::Request(level, [&] {
        return trialLine({kind, level, frequency, extras, pins});
    });
    // A request with automatic choice uses mode 0; one without it uses the repeat mode.
    request.mode = automatic ? 0 : CTrialRunner::kRepeat;
    request.fits = TrialFits(*this);
    TrialReading reading;
    if (!RunTrial(request, reading))
        return;
    // The instrument chose the level, so the condition value it reports is clamped to the voltage
    // or current range and written back with its kind.
    if (level == "*") {
        const TesterRange &range = pair(kind == 'C' ? m_type.currentPair : m_type.voltagePair);
        m_fields.Write(kLevelEdit,
                       Clamp(kind == 'C' ? m_fCondCurrent : m_fCondVoltage, range.min, range.max),
                       kind);
    }
    if (frequency == "*")
        CSignalTrial::PutBackFrequency(*this, pair(m_type.frequencyPair));
    // The entered offset, if any, is added to the reading before rounding to five digits.
    ShowMeasuredValue(dialogvalues::RoundFiveDigits(
        reading.value + (hasOffset() ? m_fields.Value(kOffsetEdit) : 0.0f)));
}

std::string CSignalLimitDialog::trialLine(const TrialTexts &trial)
{
    // For example, keyword K, level "1.5", frequency "1k", speed letter M and pins 3 and 4 give
    // "K,1.5,1k,M,3,4". Extras and kind are not part of this line.
    std::string line = clocale::format("%s,%s,%s,%c",
                                       m_type.keyword,
                                       trial.level.c_str(),
                                       trial.frequency.c_str(),
                                       GetSpeedChar());
    for (int pin : trial.pins)
        line += clocale::format(",%d", pin);
    return line;
}

std::function<bool(const std::string &)> CSignalLimitDialog::TrialFits(CTestDialog &dialog)
{
    // The lambda keeps a reference to the dialog, which must outlive it. A line of exactly 99
    // characters still fits.
    return [&dialog](const std::string &line) {
        if (line.size() <= kMaxTrialLine)
            return true;
        dialog.ShowError(IDS_SIGNAL_LINE_TOO_LONG);
        return false;
    };
}

TemplateRows signaltemplaterows::signalRows(bool current, bool measure)
{
    // The first two level units are always offered; a current adds the third.
    const auto levelUnits = std::span(kVoltageLevelUnits).first(current ? 3 : 2);
    TemplateRows rows;
    rows.frame(kSignalGroup, IDS_DLG_SIGNAL, 1)
        .signal(kSignalGroup, levelUnits, 0, kLevelLabel, kFrequencyLabel)
        .speed(kSignalGroup, 2, kSpeedLabel)
        .buttons(2, 1, measure)
        .frame(kTerminalGroup, IDS_DLG_TERMINALS, 1, 1);
    return rows;
}

void signaltemplaterows::limitRows(
    TemplateRows &rows, const LimitStatics &s, int unitText, bool oneSided, bool offset)
{
    static constexpr ModeSpec kModes[] = {{CLimitModes::Deviation, IDS_DLG_MODE_DEVIATION},
                                          {CLimitModes::LowerUpper, IDS_DLG_MODE_LOWER_UPPER},
                                          {CLimitModes::LowerOnly, IDS_DLG_MODE_LOWER},
                                          {CLimitModes::UpperOnly, IDS_DLG_MODE_UPPER}};
    rows.frame(kLimitGroup, IDS_DLG_LIMITS, 2, 0, 4)
        .modes(kLimitGroup, 0, std::span(kModes).first(oneSided ? 4 : 2));
    // The entries' builder returns the row after them, so the offset row lands right below.
    const int next = rows.labelledLimitEntries(kLimitGroup, 1, s, unitText);
    if (offset)
        rows.offset(kLimitGroup, next, unitText, kOffsetUnit);
}

void signaltemplaterows::terminalRows(TemplateRows &rows,
                                      std::span<const int> combos,
                                      std::span<const int> texts)
{
    rows.terminals(kTerminalGroup, combos, texts, kPairLabel1);
}

void signaltemplaterows::terminalRows(TemplateRows &rows,
                                      std::span<const int> combos,
                                      std::initializer_list<int> texts)
{
    // The initializer list lives until this call returns, which is as long as the span is used.
    terminalRows(rows, combos, std::span(texts.begin(), texts.size()));
}

void signaltemplaterows::extraRow(
    TemplateRows &rows, int which, int editId, int labelText, int unitText, int row)
{
    // Any which other than 1 takes the second label and unit ids.
    rows.entryWithUnit(kSignalGroup,
                       row,
                       which == 1 ? kExtraLabel1 : kExtraLabel2,
                       labelText,
                       editId,
                       unitText,
                       which == 1 ? kExtraUnit1 : kExtraUnit2);
}
