/*
 * Keeps the fixture's connections as owned records in one vector and answers every query by a
 * linear scan over it. A run of connections with equal element numbers is one element: two
 * neighbouring entries for a winding (start, then finish), one for a core or a screen. The editing
 * calls keep the element numbering and m_nHighestElement in step, and MoveWinding re-sorts after
 * renumbering. Many queries depend on array order, taking "first" as the lowest position, and on a
 * winding's two terminals standing next to each other.
 */
#include "Fixture.h"

#include <algorithm>

namespace {

bool isCoreName(const std::string &name)
{
    return name == "CORE1" || name == "CORE2";
}

bool isScreenName(const std::string &name)
{
    return name == "SCRN1" || name == "SCRN2" || name == "SCRN3" || name == "SCRN4";
}

bool startsWith(const std::string &name, const char *prefix)
{
    // rfind starting at position 0 can only match at position 0, so this is a prefix test.
    return name.rfind(prefix, 0) == 0;
}

} // namespace

CConnection *CFixture::GetAt(int position) const
{
    if (position < 0 || position >= GetSize())
        return nullptr;
    return m_arConnections[static_cast<size_t>(position)].get();
}

const CConnection *CFixture::firstNamed(const std::string &name) const
{
    for (const auto &c : m_arConnections) {
        if (c->m_strName == name)
            return c.get();
    }
    return nullptr;
}

void CFixture::AddConnection(int element, const std::string &name, char side, int pin, int flag)
{
    // The highest element number is only ever raised here, never lowered.
    m_nHighestElement = std::max(m_nHighestElement, element);
    m_arConnections.push_back(std::make_unique<CConnection>(element, name, side, pin, flag));
}

void CFixture::AddCore(const std::string &name, char side)
{
    // A core takes a fresh element number one past the highest, with pin 0 (unwired) and flag 1;
    // AddScreen does the same for screens.
    ++m_nHighestElement;
    m_arConnections.push_back(std::make_unique<CConnection>(m_nHighestElement, name, side, 0, 1));
}

void CFixture::AddScreen(const std::string &name, char side)
{
    AddCore(name, side);
}

int CFixture::AddWindingTerminal(int element, const std::string &name, char side)
{
    // A name already in the array brings its first nonzero pin, so all connections with one name
    // share a pin; a new name starts unwired (0).
    const int pin = CountName(name) > 0 ? GetPinOfName(name) : 0;
    m_arConnections.push_back(std::make_unique<CConnection>(element, name, side, pin, 1));
    return GetSize() - 1;
}

bool CFixture::SetPinByName(const std::string &name, int pin)
{
    // Every match is set even after a wired one is found; a name not in the array changes nothing
    // and returns true.
    bool wasFree = true;
    for (auto &c : m_arConnections) {
        if (c->m_strName == name) {
            if (c->m_nPin != 0)
                wasFree = false;
            c->m_nPin = pin;
        }
    }
    return wasFree;
}

void CFixture::ClearPinByName(const std::string &name)
{
    for (auto &c : m_arConnections) {
        if (c->m_strName == name)
            c->m_nPin = 0;
    }
}

void CFixture::ClearPin(int pin)
{
    for (auto &c : m_arConnections) {
        if (c->m_nPin == pin)
            c->m_nPin = 0;
    }
}

void CFixture::RemoveElement(int n)
{
    // The element's connections are erased first, then every number above n drops by one and the
    // highest is recounted (0 when empty); elements 1, 2, 3 with 2 removed become 1, 2 with
    // highest 2.
    std::erase_if(m_arConnections, [n](const auto &c) { return c->m_nElement == n; });
    int highest = 0;
    for (auto &c : m_arConnections) {
        if (c->m_nElement > n)
            --c->m_nElement;
        highest = std::max(highest, c->m_nElement);
    }
    m_nHighestElement = highest;
}

void CFixture::RemoveAll()
{
    m_arConnections.clear();
    m_nHighestElement = 0;
}

void CFixture::SortByElement()
{
    // A stable sort keeps each winding's start before its finish.
    std::stable_sort(m_arConnections.begin(),
                     m_arConnections.end(),
                     [](const auto &a, const auto &b) { return a->m_nElement < b->m_nElement; });
}

int CFixture::CountName(const std::string &name) const
{
    return static_cast<int>(std::count_if(m_arConnections.begin(),
                                          m_arConnections.end(),
                                          [&](const auto &c) { return c->m_strName == name; }));
}

int CFixture::CountElementConnections(int n) const
{
    return static_cast<int>(std::count_if(m_arConnections.begin(),
                                          m_arConnections.end(),
                                          [n](const auto &c) { return c->m_nElement == n; }));
}

int CFixture::CountCores() const
{
    return static_cast<int>(std::count_if(m_arConnections.begin(),
                                          m_arConnections.end(),
                                          [](const auto &c) { return isCoreName(c->m_strName); }));
}

int CFixture::CountScreens() const
{
    return static_cast<int>(
        std::count_if(m_arConnections.begin(), m_arConnections.end(), [](const auto &c) {
            return isScreenName(c->m_strName);
        }));
}

CConnection *CFixture::FindCore() const
{
    for (const auto &c : m_arConnections) {
        if (isCoreName(c->m_strName))
            return c.get();
    }
    return nullptr;
}

std::string CFixture::GetFreeScreenName() const
{
    // SCRN4 is returned once SCRN1 to SCRN3 are taken, whether or not SCRN4 is itself in use.
    for (const char *name : {"SCRN1", "SCRN2", "SCRN3"}) {
        if (CountName(name) == 0)
            return name;
    }
    return "SCRN4";
}

CConnection *CFixture::NextScreen(int &position) const
{
    // A negative position starts at 0; passing the updated position back walks every screen in
    // turn until null.
    for (int i = std::max(position, 0); i < GetSize(); ++i) {
        if (isScreenName(m_arConnections[static_cast<size_t>(i)]->m_strName)) {
            position = i + 1;
            return m_arConnections[static_cast<size_t>(i)].get();
        }
    }
    position = GetSize();
    return nullptr;
}

CConnection *CFixture::FindElementConnection(int n, int k) const
{
    for (const auto &c : m_arConnections) {
        // k counts down on each connection of element n, so k = 1 returns the element's second
        // connection (a winding's finish).
        if (c->m_nElement == n && k-- == 0)
            return c.get();
    }
    return nullptr;
}

std::string CFixture::GetElementName(int n, int k) const
{
    const CConnection *c = FindElementConnection(n, k);
    return c ? c->m_strName : std::string();
}

char CFixture::GetElementSide(int n) const
{
    const CConnection *c = FindElementConnection(n, 0);
    return c ? c->m_cSide : 0;
}

std::string CFixture::GetOtherEnd(const std::string &name, int n) const
{
    // The loop stops before the last entry, so i + 1 is always in range; a name matching neither
    // end returns the start.
    for (int i = 0; i + 1 < GetSize(); ++i) {
        const CConnection &c = *m_arConnections[static_cast<size_t>(i)];
        if (c.m_nElement != n)
            continue;
        // At the element's first connection: if the start is not `name`, the start is the other
        // end; otherwise the following entry, the finish, is.
        if (c.m_strName != name)
            return c.m_strName;
        return m_arConnections[static_cast<size_t>(i) + 1]->m_strName;
    }
    return std::string();
}

CStringArray CFixture::GetTerminalNames() const
{
    CStringArray names;
    for (const auto &c : m_arConnections) {
        // In an array in element order, a name qualifies only at the element that first uses it;
        // the array check drops any repeat.
        if (IsNameFromElementOn(c->m_strName, c->m_nElement)
            && !IsStringInArray(c->m_strName, names))
            names.push_back(c->m_strName);
    }
    return names;
}

int CFixture::GetPinOfName(const std::string &name) const
{
    for (const auto &c : m_arConnections) {
        // Unwired connections are skipped, so a name wired anywhere reports that pin.
        if (c->m_strName == name && c->m_nPin != 0)
            return c->m_nPin;
    }
    return 0;
}

std::string CFixture::GetNameOfPin(int pin) const
{
    for (const auto &c : m_arConnections) {
        // Pin 0 matches the first unwired connection.
        if (c->m_nPin == pin)
            return c->m_strName;
    }
    return std::string();
}

bool CFixture::IsPinUsed(int pin) const
{
    return std::any_of(m_arConnections.begin(), m_arConnections.end(), [pin](const auto &c) {
        return c->m_nPin == pin;
    });
}

bool CFixture::IsPinnedName(const std::string &name) const
{
    // Only the first connection with the name is checked, which relies on all connections with one
    // name sharing a pin.
    const CConnection *c = firstNamed(name);
    return c && c->m_nPin != 0;
}

bool CFixture::IsNameAcceptable(const std::string &name, char side) const
{
    return std::none_of(m_arConnections.begin(), m_arConnections.end(), [&](const auto &c) {
        // A name not yet used is acceptable on either side.
        return c->m_strName == name && c->m_cSide != side;
    });
}

bool CFixture::IsNameFromElementOn(const std::string &name, int n) const
{
    const CConnection *c = firstNamed(name);
    // A name not in use at all counts as owned from element n on.
    return !c || c->m_nElement >= n;
}

void CFixture::GetElementOfName(const std::string &name, int &element, bool &opens) const
{
    for (size_t i = 0; i < m_arConnections.size(); ++i) {
        if (m_arConnections[i]->m_strName == name) {
            element = m_arConnections[i]->m_nElement;
            // The connection opens its element when it is the first entry or the entry before
            // belongs to another element, i.e. it is a start terminal.
            opens = i == 0 || m_arConnections[i - 1]->m_nElement != element;
            return;
        }
    }
    // For a name not found, this tells whether a new connection for the caller's `element` would
    // open an element.
    opens = m_arConnections.empty() || m_arConnections.back()->m_nElement != element;
}

int CFixture::NextElementUsingName(const std::string &name, int n) const
{
    for (const auto &c : m_arConnections) {
        // The first match in array order, which is the lowest element above n when the array is
        // sorted; n itself means none.
        if (c->m_nElement > n && c->m_strName == name)
            return c->m_nElement;
    }
    return n;
}

int CFixture::ElementOfNameAfter(const std::string &name, int n) const
{
    // below is the highest element under n using the name and atOrAbove the lowest at or above n
    // (0 when none).
    int below = 0;
    int atOrAbove = 0;
    for (const auto &c : m_arConnections) {
        if (c->m_strName != name)
            continue;
        if (c->m_nElement < n)
            below = std::max(below, c->m_nElement);
        else if (atOrAbove == 0 || c->m_nElement < atOrAbove)
            atOrAbove = c->m_nElement;
    }
    // Example with the name on elements 2 and 5: n = 5 gives 2; with the name only on 5, n = 5
    // gives 5; only on 7, n = 5 gives 0; only on 2, n = 5 gives 0.
    if (atOrAbove == 0)
        return 0;
    if (below == 0 && atOrAbove == n)
        return n;
    return below;
}

int CFixture::GetWindingOnSide(int k, char side) const
{
    int seen = 0;
    for (size_t i = 0; i < m_arConnections.size(); ++i) {
        const CConnection &c = *m_arConnections[i];
        // Only an element's first connection is counted, so a winding counts once; screens count
        // but cores do not.
        const bool opensRun = i == 0 || m_arConnections[i - 1]->m_nElement != c.m_nElement;
        if (!opensRun || isCoreName(c.m_strName) || c.m_cSide != side)
            continue;
        if (seen++ == k)
            return c.m_nElement;
    }
    // The element number one past the highest also serves as the end position when passed to
    // MoveWinding as its target.
    return m_nHighestElement + 1;
}

int CFixture::GetNthWindingOnSide(int k, char side) const
{
    int seen = 0;
    for (size_t i = 0; i < m_arConnections.size(); ++i) {
        const CConnection &c = *m_arConnections[i];
        if (i > 0 && m_arConnections[i - 1]->m_nElement == c.m_nElement)
            continue;
        // A winding is recognised by having at least two connections, which skips cores and
        // screens.
        if (c.m_cSide != side || CountElementConnections(c.m_nElement) < 2)
            continue;
        if (seen++ == k)
            return c.m_nElement;
    }
    return m_nHighestElement + 1;
}

CFixture::WindingMove CFixture::MoveWinding(int n, char side, int target, int &landed)
{
    const std::string start = GetElementName(n, 0);
    const std::string finish = GetElementName(n, 1);
    // A winding whose start or finish appears on another connection cannot change side; this is
    // checked before anything is changed.
    if (GetElementSide(n) != side && (CountName(start) > 1 || CountName(finish) > 1))
        return WindingMove::SharedTerminalSide;
    auto renumber = [this](auto map) {
        for (const auto &c : m_arConnections)
            map(*c);
    };
    // Moving up: each element from target to n - 1 that shares one of n's names will come after n,
    // so it must still own its other terminal name.
    if (target < n) {
        for (const std::string &name : {start, finish}) {
            int previous = target - 1;
            // Starting from target - 1 finds the first user at or above target; the walk ends when
            // NextElementUsingName returns its argument (no further user) or reaches n.
            for (int e = NextElementUsingName(name, previous); e != previous && e < n;
                 previous = e, e = NextElementUsingName(name, e)) {
                if (!IsNameFromElementOn(GetOtherEnd(name, e), e))
                    return WindingMove::LeavesNoneOwn;
            }
        }
        // Example n = 5, target = 2: element 5 becomes 2 and elements 2, 3, 4 become 3, 4, 5;
        // m_nHighestElement is unchanged because this only permutes numbers.
        renumber([&](CConnection &c) {
            if (c.m_nElement == n) {
                c.m_nElement = target;
                c.m_cSide = side;
            } else if (c.m_nElement >= target && c.m_nElement < n) {
                ++c.m_nElement;
            }
        });
        landed = target;
    } else if (target > n) {
        // Whether a winding that comes before n after the move uses `name`,
        // and whether an element before n uses it already.
        auto before = [&](const std::string &name) {
            const int next = NextElementUsingName(name, n);
            return next < target && next != n;
        };
        auto shared = [&](const std::string &name) { return ElementOfNameAfter(name, n) < n; };
        // The move is refused when each of n's names is either used below n or used by an element
        // that will come before it, leaving n owning none.
        if ((shared(start) && before(finish)) || (shared(finish) && before(start))
            || (!shared(finish) && before(start) && before(finish)))
            return WindingMove::LeavesNoneOwn;
        // Example n = 2, target = 6 with highest 5: element 2 becomes 5 and 3, 4, 5 become 2, 3,
        // 4, so n lands at target - 1.
        renumber([&](CConnection &c) {
            if (c.m_nElement == n) {
                c.m_nElement = target - 1;
                c.m_cSide = side;
            } else if (c.m_nElement > n && c.m_nElement <= target - 1) {
                --c.m_nElement;
            }
        });
        landed = target - 1;
    } else {
        // Same position: only the side changes.
        renumber([&](CConnection &c) {
            if (c.m_nElement == n)
                c.m_cSide = side;
        });
        landed = n;
    }
    // Renumbering leaves the array out of element order; the stable sort restores it with each
    // start still before its finish.
    SortByElement();
    return WindingMove::Moved;
}

std::string CFixture::GetWindingStyle(int n,
                                      const std::string &start,
                                      const std::string &finish,
                                      char side) const
{
    // Any side other than 'L' is drawn as right.
    const bool right = side != 'L';
    // "two" when neither name is used by an earlier element, "top" when only the start is new,
    // "bot" when the start is already used earlier, whatever the finish.
    if (IsNameFromElementOn(start, n)) {
        if (IsNameFromElementOn(finish, n))
            return right ? "two_r" : "two_l";
        return right ? "top_r" : "top_l";
    }
    return right ? "bot_r" : "bot_l";
}

bool CFixture::AreTerminalsJoined(const std::string &name1, const std::string &name2) const
{
    // Core terminals join only each other, and screens join nothing.
    const bool core1 = startsWith(name1, "CORE");
    const bool core2 = startsWith(name2, "CORE");
    if (core1 && core2)
        return true;
    if (core1 || core2)
        return false;
    if (startsWith(name1, "SCRN") || startsWith(name2, "SCRN"))
        return false;

    // Breadth-first search over terminal names: a winding's two neighbouring entries link its
    // names, and each newly reached name is queued once.
    CStringArray toVisit{name1};
    for (size_t v = 0; v < toVisit.size(); ++v) {
        const std::string visited = toVisit[v];
        size_t i = 0;
        while (i < m_arConnections.size()) {
            const std::string &first = m_arConnections[i]->m_strName;
            // Single core and screen entries are skipped so that the remaining entries pair up as
            // winding start and finish; a trailing unpaired entry pairs with an empty name.
            if (startsWith(first, "CORE") || startsWith(first, "SCRN")) {
                ++i;
                continue;
            }
            const std::string second = i + 1 < m_arConnections.size()
                                           ? m_arConnections[i + 1]->m_strName
                                           : std::string();
            i += 2;
            std::string other;
            if (visited == first)
                other = second;
            else if (visited == second)
                other = first;
            else
                continue;
            if (other == name2)
                return true;
            if (!IsStringInArray(other, toVisit))
                toVisit.push_back(other);
        }
    }
    return false;
}

bool CFixture::CheckJoinConflict(const std::string &start, const std::string &finish, int n) const
{
    auto isNew = [&](const std::string &name) { return name == start || name == finish; };
    // Only windings after n are checked, each found as two neighbouring entries with the same
    // element.
    for (size_t c = 0; c + 1 < m_arConnections.size(); ++c) {
        const int e = m_arConnections[c]->m_nElement;
        if (e <= n || m_arConnections[c + 1]->m_nElement != e)
            continue;
        const std::string &n1 = m_arConnections[c]->m_strName;
        const std::string &n2 = m_arConnections[c + 1]->m_strName;
        // The winding's first name is owned by an earlier element and its second is being given to
        // n; this passes only when the nearest earlier element using the first name is n itself,
        // whose names are being replaced.
        if (!IsNameFromElementOn(n1, e) && isNew(n2)) {
            if (ElementOfNameAfter(n1, e) != n)
                return true;
        } else if (!IsNameFromElementOn(n2, e) && isNew(n1)) {
            if (ElementOfNameAfter(n2, e) != n)
                return true;
        }
        // A later winding whose two names are both the new ones would own neither.
        if (isNew(n1) && isNew(n2))
            return true;
    }
    return false;
}

bool CFixture::IsContiguous() const
{
    // Example: 1, 1, 2, 3, 3 passes; 1, 3 and a start at 2 fail.
    int previous = 0;
    for (const auto &c : m_arConnections) {
        // The first element must be 1; each later one repeats or follows the one before.
        if (c->m_nElement != previous + 1 && (previous == 0 || c->m_nElement != previous))
            return false;
        previous = c->m_nElement;
    }
    return true;
}
