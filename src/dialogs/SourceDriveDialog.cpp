#include "SourceDriveDialog.h"

#include "DialogValues.h"
#include "Document.h"
#include "EngNumber.h"
#include "ExternalSource.h"
#include "ExternalSourceDrive.h"
#include "SourceDriveTestObject.h"
#include "SpeedRadios.h"
#include "StringIds.h"
#include "TrialRunner.h"

#include <QAbstractButton>
#include <QLineEdit>

CSourceDriveDialog::CSourceDriveDialog(DialogTemplate table,
                                       const SourceDriveDialogType &type,
                                       std::span<const PairIds> pairs,
                                       const LimitLayout &layout,
                                       QWidget *parent)
    : CCmTrLmDialog(table, type.titleId, pairs, {}, layout, parent)
    , m_type(type)
{
    BindNumeric(LevelEditId(), false);
    BindNumeric(kFrequencyEdit, false);
    if (!type.externalSource)
        BindNumeric(kSecondValueEdit, false);
    auto onClick = [this](int id, auto handler) {
        if (auto *button = control<QAbstractButton>(id))
            connect(button, &QAbstractButton::clicked, this, handler);
    };
    onClick(kDriveCurrent, [this] { setDrive(0); });
    onClick(kDriveVoltage, [this] { setDrive(1); });
}

void CSourceDriveDialog::prepareOpen()
{
    if (m_type.externalSource)
        externalsource::NoteVoltageDrive(*document());
    CCmTrLmDialog::prepareOpen();
}

void CSourceDriveDialog::finishOpen()
{
    CCmTrLmDialog::finishOpen();
    if (m_type.externalSource)
        externalsource::NoteSourceAndPins(*document());
}

void CSourceDriveDialog::setDrive(int drive)
{
    m_nDrive = drive;
    setRadioValue(kDriveCurrent, drive);
    if (QWidget *second = controlWidget(kSecondValueEdit))
        second->setEnabled(drive == 0);
}

void CSourceDriveDialog::loadDrive(const CSourceDriveTestObject &step)
{
    m_fLevel = step.m_fLevel;
    m_fSecond = step.m_fSecondLevel;
    m_fFrequency = step.m_fFrequency;
    m_nSpeed = CSpeedRadios::Index(step.m_cIntegration);
}

void CSourceDriveDialog::driveToControls(const CSourceDriveTestObject &step)
{
    if (m_type.externalSource) {
        WriteScaledToEdit(m_fLevel, kLevelEdit, kVoltageUnits, 1e-3f);
        WriteScaledToEdit(m_fFrequency, kFrequencyEdit, kFrequencyUnits, 1.0f);
    } else {
        WriteNumber(kPlainLevelEdit, m_fLevel);
        WriteNumber(kSecondValueEdit, m_fSecond);
        WriteNumber(kFrequencyEdit, m_fFrequency);
        // A new step has the voltage drive as well.
        setDrive(step.m_cSourceType == 'C' ? 0 : 1);
    }
    setRadioValue(kSpeedShort, m_nSpeed);
    const bool existing = !IsNewStep();
    SetFieldValid(LevelEditId(), existing);
    SetFieldValid(kFrequencyEdit, existing);
    InitOffsetFromTest(m_type.offsetScale, step);
}

bool CSourceDriveDialog::driveFromControls()
{
    float level = 0.0f;
    float frequency = 0.0f;
    if (!ReadNumber(LevelEditId(), level)
        || (!m_type.externalSource && !ReadNumber(kSecondValueEdit, m_fSecond))
        || !ReadNumber(kFrequencyEdit, frequency) || !SaveOffset() || !ReadLimits(m_limits))
        return false;
    if (m_type.externalSource) {
        level *= ScaleByUnit(1e-3f, UnitIndex(kVoltageUnits));
        frequency *= ScaleByUnit(1.0f, UnitIndex(kFrequencyUnits));
    } else {
        m_nDrive = radioValue(kDriveCurrent) == 0 ? 0 : 1;
    }
    m_fLevel = level;
    m_fFrequency = frequency;
    m_nSpeed = UnitIndex(kSpeedShort);
    return true;
}

bool CSourceDriveDialog::checkDrive(float level, float second, float frequency)
{
    const int levelEdit = LevelEditId();
    if (CurrentDrive()) {
        const TesterRange &current = TesterPair(m_type.currentPair);
        const TesterRange &voltage = TesterPair(m_type.voltagePair);
        if (CheckRange(level, current.min, current.max, IDS_DLG_LEVEL_CURRENT_RANGE, levelEdit)
            || CheckRange(
                second, voltage.min, voltage.max, IDS_DLG_SECOND_VALUE_RANGE, kSecondValueEdit))
            return false;
    } else {
        const TesterRange &voltage = TesterPair(m_type.voltagePair);
        if (CheckRange(level, voltage.min, voltage.max, IDS_DLG_LEVEL_VOLTAGE_RANGE, levelEdit))
            return false;
    }
    const TesterRange &range = TesterPair(m_type.frequencyPair);
    return !CheckRange(frequency, range.min, range.max, IDS_DLG_FREQUENCY_RANGE, kFrequencyEdit);
}

bool CSourceDriveDialog::checkOffsetRange()
{
    const TesterRange &range = TesterPair(m_type.offsetPair);
    return !CheckOffset(offsetInStepUnit(), range.min, range.max, m_type.offsetUnit);
}

bool CSourceDriveDialog::checkLimitValues(int limitPair, int rangeMessage, int orderMessage)
{
    const TesterRange &range = TesterPair(limitPair);
    return CheckLimits(m_limits, range, rangeMessage, orderMessage);
}

void CSourceDriveDialog::storeDrive(CSourceDriveTestObject &step) const
{
    step.m_strKeyword = m_type.keyword;
    step.m_fLevel = m_fLevel;
    step.m_fFrequency = m_fFrequency;
    step.m_cIntegration = CSpeedRadios::Letter(m_nSpeed);
    if (!m_type.externalSource) {
        step.m_fSecondLevel = m_fSecond;
        step.m_cSourceType = m_nDrive == 0 ? 'C' : 'V';
    }
    step.m_fUserOffset = offsetInStepUnit();
    step.m_cUserOffsetMode = OffsetFlagChar();
    StoreLimits(step);
}

void CSourceDriveDialog::trialTexts(std::string &level,
                                    std::string &second,
                                    std::string &frequency) const
{
    const bool external = m_type.externalSource;
    level = ReadScaledEdit(LevelEditId(), external ? kVoltageUnits : -1, external ? 1e-3f : 1.0f);
    second = CurrentDrive() ? ReadScaledEdit(kSecondValueEdit, -1, 1.0f) : std::string("0");
    frequency = ReadScaledEdit(kFrequencyEdit, external ? kFrequencyUnits : -1, 1.0f);
}

bool CSourceDriveDialog::zeroTextRefused(const std::string &level, const std::string &frequency)
{
    // The only engineering text that starts with '0' is zero.
    if (level.empty() || frequency.empty() || level.front() == '0' || frequency.front() == '0') {
        ShowError(IDS_WS_VALUES_NEEDED);
        return true;
    }
    return false;
}

bool CSourceDriveDialog::instrumentTrialTexts(std::string &level,
                                              std::string &second,
                                              std::string &frequency)
{
    trialTexts(level, second, frequency);
    return !zeroTextRefused(level, frequency)
           && checkDrive(CEngNumber(level).GetValue(),
                         CEngNumber(second).GetValue(),
                         CEngNumber(frequency).GetValue())
           && SaveOffset() && checkOffsetRange();
}

const ExternalSource *CSourceDriveDialog::trialSource(int &freePin)
{
    const ExternalSource *source = document()->GetSelectedSource();
    if (!source) {
        ShowError(IDS_DLG_MEASURE_NO_SOURCE);
        return nullptr;
    }
    freePin = externalsource::FreePin(document()->m_Fixture);
    if (freePin == 0) {
        ShowError(IDS_DLG_NO_FREE_PIN);
        return nullptr;
    }
    return source;
}

bool CSourceDriveDialog::trialSourceValues(const ExternalSource &source,
                                           float level,
                                           float &first,
                                           float &second)
{
    if (externalsource::TrialValues(source, level, first, second))
        return true;
    ShowError(IDS_DLG_SOURCE_LEVEL);
    return false;
}

bool CSourceDriveDialog::checkSourceFrequency(const ExternalSource &source, float frequency)
{
    if (source.m_nType == 2 && frequency > externalsource::kType2MaxFrequency) {
        ShowError(IDS_DLG_SOURCE_FREQUENCY);
        return false;
    }
    return true;
}

bool CSourceDriveDialog::measureAndShow(const std::string &line, char &reply)
{
    TrialReading reading;
    reading.unit = reply;
    if (!RunTrial(line, reading))
        return false;
    reply = reading.unit;
    ShowReading(dialogvalues::RoundFiveDigits(reading.value + offsetInStepUnit()));
    return true;
}
