#pragma once

#include "StringArrays.h"

#include <memory>
#include <string>
#include <string_view>

class CTestContainer;

// The record every step class carries in place of a run-time class record:
// its class name and the keyword of its type.
struct CRuntimeClass
{
    const char *m_lpszClassName;
    const char *m_lpszKeyword; // the type's keyword ("LSB" for the LSB/LPB class)
    unsigned m_wSchema;
};

#define DECLARE_TESTOBJECT(class_name) \
public: \
    static const CRuntimeClass class##class_name; \
    const CRuntimeClass *GetRuntimeClass() const override \
    { \
        return &class##class_name; \
    }

// Also defines the creator that the keyword table names for the class.
#define IMPLEMENT_TESTOBJECT(class_name, keyword) \
    const CRuntimeClass class_name::class##class_name = {#class_name, keyword, 0xFFFF}; \
    std::unique_ptr<CTestObject> Create##class_name() \
    { \
        return std::make_unique<class_name>(); \
    }

// Base of every test step. It holds what every step has (keyword, user
// offset with its mode letter, load compensation) and the operations through
// which the container, the document, the panes, the dialogs and the link
// handle a step without knowing its type.
class CTestObject
{
public:
    CTestObject() = default;
    virtual ~CTestObject() = default;
    CTestObject(const CTestObject &) = default;
    CTestObject &operator=(const CTestObject &) = default;

    virtual const CRuntimeClass *GetRuntimeClass() const = 0;
    virtual void Serialize() {}
    // Empties `out`, then appends every terminal name the step uses.
    virtual void GetTerminals(CStringArray &out) const = 0;
    // The terminals the source is applied to.
    virtual void GetSourceTerminals(CStringArray &out) const { GetTerminals(out); }
    // Replaces `line` with the step's program-file line (no line end).
    virtual void WriteLine(std::string &line) const = 0;
    // Replaces `out` with the listing entry for 0-based position `index`.
    virtual void GetListing(int index, std::string &out) const = 0;
    virtual const char *GetKeyword() const { return m_strKeyword.c_str(); }
    // Test frequency in Hz; 0 when the step has none.
    virtual float GetFrequency() const { return 0.0f; }
    // Test voltage in V; -1 when none.
    virtual float GetTestVoltage() const { return -1.0f; }
    // Polarity letter; 0xFF when none.
    virtual char GetPolarity() const { return static_cast<char>(0xFF); }
    // Insulation-resistance limit in ohms; -1 when none.
    virtual float GetResistanceLimit() const { return -1.0f; }
    // Bias current in A; -1 when none.
    virtual float GetBiasCurrent() const { return -1.0f; }
    // True when every value lies in the step's tester-range pairs of `c`.
    virtual bool CheckLimits(const CTestContainer *c) const = 0;
    // Reads the step's program-file line; false refuses it.
    virtual bool ReadLine(const std::string &line) = 0;
    virtual bool IsValid() const { return true; }
    // Bit 1: short-circuit compensation; bit 2: open-circuit compensation.
    // Answered from the one table of every keyword by default.
    virtual int GetCompensationNeeds() const;
    virtual void EmptyHook() {}
    // A value's engineering text made ready for its unit (a blank before the
    // prefix letter, or after the digits).
    virtual std::string FormatValueUnit(const std::string &text) const;
    virtual float GetLimitMinimum() const { return -1.0f; }
    virtual float GetLimitMaximum() const { return -1.0f; }
    virtual float GetLimitNominal() const { return -1.0f; }
    virtual float GetLimitPlusTolerance() const { return -1.0f; }
    virtual char GetMeasureType() const { return '?'; }

    // User offset and load compensation shared by the step types.
    std::string WriteUserOffset(bool forced) const;
    void ParseUserOffset(const std::string &text);
    bool IsUserOffsetApplied() const { return m_cUserOffsetMode == 'A'; }
    // Within min..max by the tester's range rule (RangeCheck.h).
    bool IsUserOffsetInRange(float min, float max) const;
    std::string FormatUserOffset(const std::string &unit) const;
    // The same line appended to `out` (a listing of a long program adds
    // thousands of these).
    void AppendUserOffset(std::string &out, std::string_view unit) const;
    std::string WriteLoadCompensation(bool forced) const;
    void ParseLoadCompensation(const std::string &text);
    bool HasLoadCompensation() const { return m_fLoadCompensation != 0.0f; }
    // Within min..max by the tester's range rule (RangeCheck.h).
    bool IsLoadCompensationInRange(float min, float max) const;
    std::string FormatLoadCompensation(const std::string &unit) const;
    // One six-character column of a relay or output state row: the pack's
    // On or Off set right in three characters, then three blanks.
    static std::string SwitchStateCell(bool on);
    // Reads the setting code of `line` into `code`: `letters` letters, then,
    // in the newest line, the user-offset mode letter, which it stores ('N'
    // for the older line, which has the letters alone). False for a code of
    // any other length.
    bool ReadVersionedCode(const std::string &line, size_t letters, std::string &code);
    // Appends the names of a terminal-list field; "*" empties `out`.
    static void ParseTerminalList(CStringArray &out, const std::string &text);

    // The keyword of the step's type ("" for a class without one).
    const char *TypeKeyword() const;

    std::string m_strKeyword;
    float m_fUserOffset = 0.0f; // in the unit of the measured quantity
    float m_fLoadCompensation = 0.0f;
    char m_cUserOffsetMode = 'N'; // 'N' none, 'A' applied; others kept as read
};
