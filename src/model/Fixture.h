#pragma once

#include "Connection.h"
#include "StringArrays.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The part's schematic and fixture wiring: one flat, ordered array of
// connections, one per terminal of an element, owned by the fixture.
//
// A winding has two neighbouring connections (start, then finish terminal);
// a core has one named "CORE1" or "CORE2", a screen one named "SCRN1" to
// "SCRN4". Elements are numbered from 1 and stand in ascending order without
// gaps; every connection with one name has the same pin. Names compare
// exactly (case-sensitive). Positions count from 0; "first" is in array order.
//
// The model shows nothing and reports nothing: queries answer 0, false, ""
// or null when nothing matches.
class CFixture
{
public:
    // The fixture's pins, numbered from 1; pin 0 is none. The one count of
    // them: the schematic draws and offers these, the manual states it.
    static constexpr int kPinCount = 20;
    // Whether `pin` names a pin of the fixture (1 to kPinCount).
    static constexpr bool IsPin(int pin) { return pin >= 1 && pin <= kPinCount; }

    CFixture() = default;
    CFixture(const CFixture &) = delete;
    CFixture &operator=(const CFixture &) = delete;

    int GetSize() const { return static_cast<int>(m_arConnections.size()); }
    bool IsEmpty() const { return m_arConnections.empty(); }
    // The connection at `position`; null outside the array.
    CConnection *GetAt(int position) const;

    // Building and editing.
    void AddConnection(int element, const std::string &name, char side, int pin, int flag);
    void AddCore(const std::string &name, char side);
    void AddScreen(const std::string &name, char side);
    // Appends a terminal of element `element` and returns its position; a name
    // already in use brings its pin. The highest element number is the caller's.
    int AddWindingTerminal(int element, const std::string &name, char side);
    // Sets the pin of every connection with the name; false when one of them
    // was already wired (all are set all the same).
    bool SetPinByName(const std::string &name, int pin);
    void ClearPinByName(const std::string &name);
    void ClearPin(int pin);
    // Deletes element n and closes the gap in the numbering.
    void RemoveElement(int n);
    void RemoveAll();
    // Exchanges the connections with `other`'s.
    void Swap(CFixture &other)
    {
        m_arConnections.swap(other.m_arConnections);
        std::swap(m_nHighestElement, other.m_nHighestElement);
    }
    // Element order, keeping the order within each element.
    void SortByElement();

    // Queries.
    int CountName(const std::string &name) const;
    int CountElementConnections(int n) const;
    int CountCores() const;
    int CountScreens() const;
    CConnection *FindCore() const;
    std::string GetFreeScreenName() const;
    // The first screen at or after `position`, which is set just past it; null at the end.
    CConnection *NextScreen(int &position) const;
    // The k-th (from 0) connection of element n.
    CConnection *FindElementConnection(int n, int k) const;
    std::string GetElementName(int n, int k) const;
    // The side of element n's first connection; 0 when there is none.
    char GetElementSide(int n) const;
    std::string GetOtherEnd(const std::string &name, int n) const;
    // Every terminal name once, in order of first appearance.
    CStringArray GetTerminalNames() const;
    int GetPinOfName(const std::string &name) const;
    std::string GetNameOfPin(int pin) const;
    bool IsPinUsed(int pin) const;
    bool IsPinnedName(const std::string &name) const;
    // True when no connection with the name lies on the other side.
    bool IsNameAcceptable(const std::string &name, char side) const;
    // False when the name is already used by an element below n.
    bool IsNameFromElementOn(const std::string &name, int n) const;
    // The element of the first connection with the name and whether that
    // connection opens its element. Without such a connection `element` keeps
    // its value and `opens` tells whether the last connection's element differs.
    void GetElementOfName(const std::string &name, int &element, bool &opens) const;
    int NextElementUsingName(const std::string &name, int n) const;
    int ElementOfNameAfter(const std::string &name, int n) const;
    // The element number of the k-th element drawn on `side`, cores left out;
    // the highest element number + 1 when the side has fewer.
    int GetWindingOnSide(int k, char side) const;
    // The same for the windings alone: the k-th winding of `side`, whatever
    // screens stand between.
    int GetNthWindingOnSide(int k, char side) const;

    // What moving a winding comes to.
    enum class WindingMove {
        Moved,
        SharedTerminalSide, // it shares a terminal, so it cannot change sides
        LeavesNoneOwn,      // a winding would keep no terminal name of its own
    };
    // Moves winding n to `side`, before element `target` (past the highest:
    // to the end), the windings in between renumbered, under the rule that
    // every winding keeps a terminal name no earlier element uses: moving up
    // puts n before those in between, so each of them that shares one of
    // its names must still own its other one; moving down puts them before
    // n, so n must still own one of its names. `landed` is n's number after.
    // A move refused changes nothing.
    WindingMove MoveWinding(int n, char side, int target, int &landed);
    // "two_l", "top_l", "bot_l" or their "_r" forms.
    std::string GetWindingStyle(int n,
                                const std::string &start,
                                const std::string &finish,
                                char side) const;
    // True when the two terminals are connected through the windings (or are both core terminals).
    bool AreTerminalsJoined(const std::string &name1, const std::string &name2) const;
    // True when giving element n these two names would leave a later winding
    // without a terminal name of its own.
    bool CheckJoinConflict(const std::string &start, const std::string &finish, int n) const;
    // The same answer as 0 (no conflict) or 1.
    int CheckNameConflict(const std::string &start, const std::string &finish, int n) const
    {
        return CheckJoinConflict(start, finish, n) ? 1 : 0;
    }
    // Elements read 1, then each equal to the one before or one more; an empty array passes.
    bool IsContiguous() const;

    // The highest element number (0 when empty); the winding entry raises it
    // before it adds a winding's two terminals.
    int m_nHighestElement = 0;

private:
    const CConnection *firstNamed(const std::string &name) const;

    std::vector<std::unique_ptr<CConnection>> m_arConnections;
};
