#pragma once

#include "LimitBlock.h"
#include "TestObject.h"

#include <span>

// Base of the steps that apply a level between a list of high and a list of
// low terminals (withstand, leakage, insulation and breakdown tests). Their
// lines, readers, range checks and listings share one shape; each type
// describes its own in a WithstandType row and this class does the work.
struct WithstandType;

class CWithstandTestObject : public CTestObject
{
public:
    // Empties `out`, then appends every high terminal, then every low terminal.
    void GetTerminals(CStringArray &out) const override;
    void WriteLine(std::string &line) const override;
    void GetListing(int index, std::string &out) const override;
    bool CheckLimits(const CTestContainer *c) const override;
    bool ReadLine(const std::string &line) override;

    CStringArray m_arHighTerminals;
    CStringArray m_arLowTerminals;

    // A value or letter member of a derived class, seen from this base.
    using Number = float CWithstandTestObject::*;
    using Letter = char CWithstandTestObject::*;

    template<class T>
    static constexpr Number Member(float T::*member)
    {
        return static_cast<Number>(member);
    }
    template<class T>
    static constexpr Letter Member(char T::*member)
    {
        return static_cast<Letter>(member);
    }

    // A unit text: a literal, or a language-pack string when `id` is set.
    struct Unit
    {
        const char *text = "";
        int id = 0;
    };

    // One field of the program-file line, in line order.
    struct LineField
    {
        enum Kind { Value, Character, HighList, LowList, UserOffset, Limits };
        Kind kind;
        Number value = nullptr;         // Value
        Letter letter = nullptr;        // Character
        const char *accepted = "";      // Character: the letters the reader takes
        bool keepsLeadingBlank = false; // a list read from right after its comma
    };

    // One value of the range check, in check order, against its pair by the
    // tester's range rule (RangeCheck.h).
    struct RangeItem
    {
        enum Kind { Value, UserOffset, Limits };
        Kind kind;
        int pair;
        Number value = nullptr; // Value
    };

    // One line of the listing entry, in listing order.
    struct ListingLine
    {
        enum Kind { Value, Integration, UserOffset, Terminals, Limits };
        Kind kind;
        int label = 0;          // Value: label string, unless `literalLabel` is set
        Number value = nullptr; // Value
        Unit unit{};            // Value
        const char *literalLabel = nullptr;
        Letter letter = nullptr; // Integration
    };

    // The limits in volts of the breakdown types, by the limit-mode letter:
    // 'V' lower and upper, 'P' nominal with percentage tolerances, 'L' upper.
    struct LimitMembers
    {
        Letter mode = nullptr;
        Number lower = nullptr;
        Number upper = nullptr;
        Number nominal = nullptr;
        Number minus = nullptr;
        Number plus = nullptr;
    };

    const WithstandType &Type() const { return *m_type; }

protected:
    explicit CWithstandTestObject(const WithstandType &type)
        : m_type(&type)
    {}

private:
    char CodeLetter() const;
    // The limits of a breakdown type, and storing them back.
    CLimitBlock Limits() const;
    void SetLimits(const CLimitBlock &block);

    const WithstandType *m_type;
};

// What sets one withstand type apart: its title, and its line, range
// check and listing as lists of the fields of the type.
struct WithstandType
{
    int title;
    // Reads the one-letter code of the line from before the user offset.
    bool readsOlderVersion;
    std::span<const CWithstandTestObject::LineField> line;
    std::span<const CWithstandTestObject::RangeItem> checks;
    std::span<const CWithstandTestObject::ListingLine> listing;
    CWithstandTestObject::Unit userOffsetUnit;
    // Set for the types whose code starts with the limit-mode letter;
    // the others write "X" there and never examine it on reading.
    CWithstandTestObject::LimitMembers limits{};
};
