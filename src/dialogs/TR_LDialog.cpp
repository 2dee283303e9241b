#include "TR_LDialog.h"

#include "CLocale.h"
#include "DialogValues.h"
#include "Document.h"
#include "MessageService.h"
#include "SignalTrial.h"
#include "SpeedRadios.h"
#include "StringIds.h"
#include "TurnsRatioTestObject.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace tr_ldialog {
constexpr int kLimitEdits[8] = {CTR_LDialog::kN1,
                                CTR_LDialog::kN2,
                                CTR_LDialog::kMinus,
                                CTR_LDialog::kPlus,
                                CTR_LDialog::kTurns1,
                                CTR_LDialog::kTolerance1,
                                CTR_LDialog::kTurns2,
                                CTR_LDialog::kTolerance2};
// The labels of the limit entries, shown and hidden with them by type.
enum : int {
    kN1Label = 1272,
    kN2Label = 1284,
    kMinusLabel = 1098,
    kMinusPercent = 1282,
    kPlusLabel = 1099,
    kPlusPercent = 1283,
    kTurns1Label = 1274,
    kTolerance1Label = 1275,
    kTurns2Label = 1276,
    kTolerance2Label = 1277,
    kTurnsUnit = 1278,
};
using D = CTR_LDialog;
constexpr int kRatioControls[] = {kN1Label,
                                  D::kN1,
                                  kN2Label,
                                  D::kN2,
                                  kMinusLabel,
                                  D::kMinus,
                                  kMinusPercent,
                                  kPlusLabel,
                                  D::kPlus,
                                  kPlusPercent};
constexpr int kTurnsControls[] = {kTurns1Label,
                                  D::kTurns1,
                                  kTolerance1Label,
                                  D::kTolerance1,
                                  kTurns2Label,
                                  D::kTurns2,
                                  kTolerance2Label,
                                  D::kTolerance2,
                                  kTurnsUnit};
constexpr char kPolarityLetters[] = {'+', '-', 'X'};

float *member(ratiolimits::Values &v, int index)
{
    float *fields[8]
        = {&v.n1, &v.n2, &v.minus, &v.plus, &v.turns1, &v.tolerance1, &v.turns2, &v.tolerance2};
    return fields[index];
}
} // namespace tr_ldialog

CTR_LDialog::CTR_LDialog(DialogTemplate table,
                         int titleId,
                         std::span<const PairIds> pairs,
                         int firstPair,
                         int offsetPosition,
                         QWidget *parent)
    : CCmTrDialog(table, titleId, pairs, {}, parent)
    , m_nFirstPair(firstPair)
    , m_nOffsetPosition(offsetPosition)
    , m_ownFields(*this,
                  {CFieldBinder::VoltageLevel(m_fLevel, firstPair),
                   CFieldBinder::Frequency(m_fFrequency, firstPair + 1),
                   CFieldBinder::Offset({}, firstPair + offsetPosition, "")})
    // The limit entries keep their validity by type (m_bValid).
    , m_ratioFields(
          *this,
          CFieldBinder::Unbound(
              {CFieldBinder::Count(kN1, m_values.n1, firstPair + 3, IDS_DLG_RATIO_NUMBER_RANGE),
               CFieldBinder::Count(kN2, m_values.n2, firstPair + 3, IDS_DLG_RATIO_NUMBER_RANGE),
               CFieldBinder::Within(kMinus, m_values.minus, 0.0f, 99.99f),
               CFieldBinder::Within(kPlus, m_values.plus, 0.0f, 99.99f)}))
    , m_turnsFields(
          *this,
          CFieldBinder::Unbound(
              {CFieldBinder::Count(kTurns1, m_values.turns1, firstPair + 2, IDS_DLG_TURNS_RANGE),
               CFieldBinder::Count(
                   kTolerance1, m_values.tolerance1, firstPair + 4, IDS_DLG_TURNS_TOLERANCE_RANGE),
               CFieldBinder::Count(kTurns2, m_values.turns2, firstPair + 2, IDS_DLG_TURNS_RANGE),
               CFieldBinder::Count(kTolerance2,
                                   m_values.tolerance2,
                                   firstPair + 4,
                                   IDS_DLG_TURNS_TOLERANCE_RANGE)}))
{
    // The driven and the measured pair of every ratio step.
    using S = CTurnsRatioTestObject;
    m_fields.Add({PairField(0, &S::m_strTerminal1, &S::m_strTerminal2),
                  PairField(1, &S::m_strTerminal3, &S::m_strTerminal4)});
    for (int i = 0; i < 8; ++i) {
        connect(control<QLineEdit>(tr_ldialog::kLimitEdits[i]),
                &QLineEdit::textChanged,
                this,
                [this, i] { onLimitEdit(i); });
    }
    auto onClick = [this](int id, auto handler) {
        connect(control<QAbstractButton>(id), &QAbstractButton::clicked, this, handler);
    };
    onClick(kTypeRatio, [this] { SetLimitType(ratiolimits::kRatio); });
    onClick(kTypeTurns, [this] { SetLimitType(ratiolimits::kTurns); });
}

CTR_LDialog::Ranges CTR_LDialog::LoadTesterRanges() const
{
    const int first = m_nFirstPair;
    return {TesterPair(first),
            TesterPair(first + 1),
            TesterPair(first + 2),
            TesterPair(first + 3),
            TesterPair(first + 4),
            TesterPair(first + m_nOffsetPosition)};
}

void CTR_LDialog::onLimitEdit(int index)
{
    if (m_bWriting)
        return;
    const std::string text
        = control<QLineEdit>(tr_ldialog::kLimitEdits[index])->text().toStdString();
    m_bValid[index] = IsNumericText(text, false);
    double number = 0.0;
    if (m_bValid[index] && ParseNumber(text, number))
        *tr_ldialog::member(m_values, index) = float(number);
    UpdateControls();
}

bool CTR_LDialog::isInputComplete() const
{
    const int first = m_nLimitType == ratiolimits::kTurns ? 4 : 0;
    for (int i = first; i < first + 4; ++i) {
        if (!m_bValid[i])
            return false;
    }
    return CCmTrDialog::isInputComplete();
}

void CTR_LDialog::setTypeFlags(bool ratio, bool turns)
{
    for (int i = 0; i < 4; ++i) {
        m_bValid[i] = ratio;
        m_bValid[4 + i] = turns;
    }
}

void CTR_LDialog::writeLimitValues()
{
    m_bWriting = true;
    for (int i = 0; i < 8; ++i)
        control<QLineEdit>(tr_ldialog::kLimitEdits[i])
            ->setText(
                QString::fromStdString(clocale::format("%g", *tr_ldialog::member(m_values, i))));
    m_bWriting = false;
}

void CTR_LDialog::SetLimitType(int type)
{
    if (type != ratiolimits::kRatio && type != ratiolimits::kTurns)
        return;
    if (type != m_nLimitType) {
        switch (ratiolimits::Switch(m_values, m_nLimitType, type)) {
        case ratiolimits::Leaving::Convert:
            setTypeFlags(type == ratiolimits::kRatio, type == ratiolimits::kTurns);
            break;
        case ratiolimits::Leaving::ZeroWithMessage:
            ShowMessage(IDS_DLG_LIMIT_CONVERSION_FAILED, MsgIcon::Error, MsgButtons::Ok);
            [[fallthrough]];
        case ratiolimits::Leaving::ZeroSilently:
            // The counts wait for an entry; a tolerance of 0 is a valid one.
            for (int i : {0, 1, 4, 6})
                m_bValid[i] = false;
            for (int i : {2, 3, 5, 7})
                m_bValid[i] = true;
            break;
        }
    }
    m_nLimitType = type;
    setRadioValue(kTypeRatio, type);
    for (int id : tr_ldialog::kRatioControls)
        controlWidget(id)->setVisible(type == ratiolimits::kRatio);
    for (int id : tr_ldialog::kTurnsControls)
        controlWidget(id)->setVisible(type == ratiolimits::kTurns);
    UpdateControls();
    // Only the limit entries are refreshed: level, frequency, polarity,
    // speed and offset stay as typed.
    writeLimitValues();
}

void CTR_LDialog::finishOpen()
{
    CCmTrDialog::finishOpen();
    // The type loaded: set up without conversion.
    SetLimitType(m_nLimitType);
}

void CTR_LDialog::loadCommon(const CTurnsRatioTestObject &s)
{
    m_fLevel = s.m_fVoltage;
    m_fFrequency = s.m_fFrequency;
    m_nPolarity = s.m_cPolarity == '+' ? 0 : s.m_cPolarity == '-' ? 1 : 2;
    m_nSpeed = s.m_cIntegration == 'S' ? 0 : s.m_cIntegration == 'M' ? 1 : 2;
    if (s.m_cLimitType == kTurnsLetter) {
        m_nLimitType = ratiolimits::kTurns;
        m_values.turns1 = s.m_fTurns1;
        m_values.tolerance1 = s.m_fTurnsTolerance1;
        m_values.turns2 = s.m_fTurns2;
        m_values.tolerance2 = s.m_fTurnsTolerance2;
        for (int i = 4; i < 8; ++i)
            m_bValid[i] = true;
    } else {
        m_nLimitType = ratiolimits::kRatio;
        m_values.n1 = s.m_fRatioN1;
        m_values.n2 = s.m_fRatioN2;
        m_values.minus = s.m_fMinusTolerance;
        m_values.plus = s.m_fPlusTolerance;
        for (int i = 0; i < 4; ++i)
            m_bValid[i] = true;
    }
}

void CTR_LDialog::toControls()
{
    m_ranges = LoadTesterRanges();
    m_ownFields.Show(!IsNewStep());
    setRadioValue(kPolarityPlus, m_nPolarity);
    setRadioValue(kSpeedShort, m_nSpeed);
    writeLimitValues();
}

bool CTR_LDialog::fromControls()
{
    if (!m_ownFields.Read())
        return false;
    if (!limitFields().Read())
        return false;
    m_nPolarity = radioValue(kPolarityPlus);
    m_nSpeed = radioValue(kSpeedShort);
    return true;
}

bool CTR_LDialog::Validate()
{
    if (!m_ownFields.Check({kLevelEdit, kFrequencyEdit, kOffsetEdit}))
        return false;
    if (m_nLimitType == ratiolimits::kRatio)
        return m_ratioFields.Check({kN1, kN2});
    return m_turnsFields.Check({kTurns1, kTurns2, kTolerance1, kTolerance2});
}

CFieldBinder &CTR_LDialog::limitFields()
{
    return m_nLimitType == ratiolimits::kRatio ? m_ratioFields : m_turnsFields;
}

bool CTR_LDialog::ratioStorable()
{
    if (m_nLimitType != ratiolimits::kRatio)
        return true;
    float n1 = 0.0f;
    float n2 = 0.0f;
    const TesterRange &range = m_ranges.ratioNumber;
    if (ratiolimits::RatioFieldReadsBack(m_values.n1, m_values.n2, range.min, range.max, n1, n2))
        return true;
    ShowError(IDS_DLG_RATIO_NOT_STORABLE, kN1);
    return false;
}

void CTR_LDialog::storeCommon(CTurnsRatioTestObject &s, const char *keyword) const
{
    s.m_strKeyword = keyword;
    s.m_fVoltage = m_fLevel;
    s.m_fFrequency = m_fFrequency;
    m_ownFields.Store(s);
    if (m_nLimitType == ratiolimits::kTurns) {
        s.m_fTurns1 = m_values.turns1;
        s.m_fTurnsTolerance1 = m_values.tolerance1;
        s.m_fTurns2 = m_values.turns2;
        s.m_fTurnsTolerance2 = m_values.tolerance2;
    } else {
        s.m_fRatioN1 = m_values.n1;
        s.m_fRatioN2 = m_values.n2;
        s.m_fMinusTolerance = m_values.minus;
        s.m_fPlusTolerance = m_values.plus;
    }
    s.m_cPolarity
        = tr_ldialog::kPolarityLetters[m_nPolarity >= 0 && m_nPolarity <= 2 ? m_nPolarity : 2];
    s.m_cIntegration = CSpeedRadios::Letter(m_nSpeed);
    s.m_cLimitType = m_nLimitType == ratiolimits::kTurns ? kTurnsLetter : kRatioLetter;
}

void CTR_LDialog::showReported(bool level, bool frequency)
{
    if (level)
        m_ownFields.Write(kLevelEdit,
                          Clamp(m_fCondVoltage, m_ranges.level.min, m_ranges.level.max));
    if (frequency)
        CSignalTrial::PutBackFrequency(*this, m_ranges.frequency);
}

void CTR_LDialog::showTrialResult(float ratio, char polarity)
{
    if (m_nLimitType == ratiolimits::kRatio) {
        control<QLineEdit>(kN1)->setText(
            QString::fromStdString(clocale::format("%.5g", double(ratio))));
        control<QLineEdit>(kN2)->setText(QStringLiteral("1"));
    } else {
        float turns1 = 0.0f;
        float turns2 = 0.0f;
        ratiolimits::TurnsForRatio(ratio, turns1, turns2);
        control<QLineEdit>(kTurns1)->setText(
            QString::fromStdString(clocale::format("%ld", long(turns1))));
        control<QLineEdit>(kTurns2)->setText(
            QString::fromStdString(clocale::format("%ld", long(turns2))));
    }
    setRadioValue(kPolarityPlus, polarity == '+' ? 0 : polarity == '-' ? 1 : 2);
    UpdateControls();
}

TemplateRows ratiodialog::CommonRows()
{
    static constexpr RadioSpec kPolarities[]
        = {{CTestDialog::kPolarityPlus, IDS_DLG_POLARITY_IN_PHASE},
           {CTestDialog::kPolarityMinus, IDS_DLG_POLARITY_INVERTED},
           {CTestDialog::kPolarityAny, IDS_DLG_POLARITY_NOT_CHECKED}};
    using D = CTR_LDialog;
    static constexpr RadioSpec kLimitTypes[]
        = {{D::kTypeRatio, IDS_DLG_LIMIT_TYPE_RATIO}, {D::kTypeTurns, IDS_DLG_LIMIT_TYPE_TURNS}};
    constexpr int s = kSignalGroup;
    constexpr int g = kLimitGroup;
    TemplateRows rows(std::vector<ControlSpec>{});
    rows.logo(2)
        .frame(s, IDS_DLG_SIGNAL, 1)
        .signal(s, std::span(kVoltageLevelUnits).first(2), 0, kLevelLabel, kFrequencyLabel)
        .speed(s, 2, kSpeedLabel, 1)
        .label(s, 3, 0, IDS_DLG_POLARITY, kPolarityLabel)
        .radios(s, 3, 1, kPolarities)
        .frame(kTerminalGroup, IDS_DLG_TERMINALS, 1, 1)
        .frame(g, IDS_DLG_LIMITS, 2, 0, 3)
        .radios(g, 0, 0, kLimitTypes, 2)
        .entry(g, 1, tr_ldialog::kN1Label, IDS_DLG_RATIO_N1, D::kN1)
        .entryAt(g, 1, 2, tr_ldialog::kN2Label, IDS_DLG_RATIO_N2, D::kN2)
        .entryWithUnit(g,
                       2,
                       tr_ldialog::kMinusLabel,
                       IDS_DLG_MINUS,
                       D::kMinus,
                       IDS_DLG_PERCENT,
                       tr_ldialog::kMinusPercent)
        .entryWithUnit(g,
                       3,
                       tr_ldialog::kPlusLabel,
                       IDS_DLG_PLUS,
                       D::kPlus,
                       IDS_DLG_PERCENT,
                       tr_ldialog::kPlusPercent)
        .entry(g, 4, tr_ldialog::kTurns1Label, IDS_DLG_TURNS_1, D::kTurns1)
        .entryAt(g, 4, 2, tr_ldialog::kTolerance1Label, IDS_DLG_TOLERANCE, D::kTolerance1)
        .entry(g, 5, tr_ldialog::kTurns2Label, IDS_DLG_TURNS_2, D::kTurns2)
        .entryAt(g, 5, 2, tr_ldialog::kTolerance2Label, IDS_DLG_TOLERANCE, D::kTolerance2)
        .label(g, 5, 4, IDS_DLG_TURNS_UNIT, tr_ldialog::kTurnsUnit)
        .offset(g, 6)
        .buttons(2, 1);
    return rows;
}

void ratiodialog::PairBlock(
    TemplateRows &rows, int row, int heading, int headingId, int highLabel, int high, int low)
{
    const int combos[] = {high, low};
    static constexpr int kTexts[] = {IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL};
    rows.wideLabel(kTerminalGroup, row, 0, 2, heading, headingId)
        .terminals(kTerminalGroup, combos, kTexts, highLabel, row + 1);
}
