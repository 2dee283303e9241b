#pragma once

#include "CmTrLmDialog.h"
#include "TesterLimits.h"

#include <string>

class CSourceDriveTestObject;
struct ExternalSource;

// What sets one keyword of the voltage and power dialogs apart: the
// external-source twin (VOCX, WATX) enters level and frequency with unit
// groups and has neither drive choice nor second value.
struct SourceDriveDialogType
{
    const char *keyword;
    int titleId;
    bool externalSource;
    // Tester-range pairs.
    int voltagePair; // the level with voltage drive (or any external level); the second value
    int currentPair; // the level with current drive; -1 without a drive choice
    int frequencyPair;
    int limitPair; // the first of the limit pairs
    int offsetPair;
    float offsetScale;      // the offset edit shows the step's offset x this
    const char *offsetUnit; // of the offset's range message
};

// The common part of the VOC/VOCX and WATT/WATX dialogs: a level driven as
// a voltage or a current (with a second value in volts), or by the
// program's external source, at a frequency and speed on terminal pairs,
// with limits over a base of 1e-3 (mV, mW) and a trial measurement whose
// result goes into the entries of the limit mode.
class CSourceDriveDialog : public CCmTrLmDialog
{
    Q_OBJECT

public:
    static constexpr int kPlainLevelEdit = 1528;
    static constexpr int kDriveCurrent = 1527;
    static constexpr int kDriveVoltage = 1177;
    static constexpr float kLimitBase = 1e-3f;

    CSourceDriveDialog(DialogTemplate table,
                       const SourceDriveDialogType &type,
                       std::span<const PairIds> pairs,
                       const LimitLayout &layout,
                       QWidget *parent = nullptr);

    const SourceDriveDialogType &Type() const { return m_type; }
    int LevelEditId() const { return m_type.externalSource ? kLevelEdit : kPlainLevelEdit; }
    bool CurrentDrive() const { return !m_type.externalSource && m_nDrive == 0; }
    // The trial measurement of button 1006.
    void OnMeasure() override = 0;

protected:
    void prepareOpen() override;
    void finishOpen() override;

    // The drive, frequency and speed between the step, the members and the
    // controls; the offset too.
    void loadDrive(const CSourceDriveTestObject &step);
    void driveToControls(const CSourceDriveTestObject &step);
    bool driveFromControls();
    // OK's checks of level, second value and frequency; false after the message.
    bool checkDrive(float level, float second, float frequency);
    // The offset (in the step's unit) against its pair; false after message 244.
    bool checkOffsetRange();
    // The limits, mode and range as the limit block checks them.
    bool checkLimitValues(int limitPair, int rangeMessage, int orderMessage);
    void storeDrive(CSourceDriveTestObject &step) const;
    float offsetInStepUnit() const { return OffsetValue() / m_type.offsetScale; }

    // --- Trial measurement -----------------------------------------------
    // The texts the line carries: level, second value ("0" without a
    // current drive) and frequency.
    void trialTexts(std::string &level, std::string &second, std::string &frequency) const;
    // True after message 133 when the level or the frequency is 0: these
    // tests never let the instrument choose them.
    bool zeroTextRefused(const std::string &level, const std::string &frequency);
    // The texts of an instrument-driven trial after OK's checks of their
    // values and of the offset; false after a message.
    bool instrumentTrialTexts(std::string &level, std::string &second, std::string &frequency);
    // The selected source and the free pin for it; null after 280 or 279.
    const ExternalSource *trialSource(int &freePin);
    // The source's two values for the level; false after message 281.
    bool trialSourceValues(const ExternalSource &source, float level, float &first, float &second);
    // False after message 292: a type 2 source above its frequency.
    bool checkSourceFrequency(const ExternalSource &source, float frequency);
    // Measures once (no automatic-level retry) and shows value + offset in
    // the entries of the limit mode; `reply` is preset and returns the
    // instrument's letter. False when nothing was measured.
    bool measureAndShow(const std::string &line, char &reply);

    const SourceDriveDialogType &m_type;
    float m_fLevel = 0.0f;
    float m_fSecond = 0.0f;
    float m_fFrequency = 0.0f;
    int m_nDrive = 1; // 0 current, 1 voltage
    int m_nSpeed = 1; // 0 S, 1 M, 2 L
    CLimitModes::Values m_limits;

private:
    void setDrive(int drive);
};
