/*
 * Tests CFixture, the list of connections that ties terminal names, sides and pins to numbered
 * elements such as windings, cores and screens. Helpers build a fixture from element, name, side
 * and pin tuples and read it back as element numbers, names or a compact schematic string. Most
 * tests build a small fixture, call one group of queries or edits, and compare the stored order
 * afterwards. The move test also checks that every outcome leaves the elements numbered from 1
 * without gaps.
 */
#include "Fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace fixturetest {

// Adds connections of (element, name, side, pin).
struct C
{
    int element;
    const char *name;
    char side;
    int pin;
};
void build(CFixture &f, std::initializer_list<C> connections)
{
    for (const C &c : connections)
        f.AddConnection(c.element, c.name, c.side, c.pin, 1);
}

std::vector<int> elements(const CFixture &f)
{
    std::vector<int> out;
    for (int i = 0; i < f.GetSize(); ++i)
        out.push_back(f.GetAt(i)->m_nElement);
    return out;
}

std::vector<std::string> names(const CFixture &f)
{
    std::vector<std::string> out;
    for (int i = 0; i < f.GetSize(); ++i)
        out.push_back(f.GetAt(i)->m_strName);
    return out;
}

TEST(Fixture, RemovingAnElementRenumbersTheOnesAbove)
{
    CFixture f;
    build(f,
          {{1, "A", 'L', 1},
           {1, "B", 'L', 2},
           {2, "CORE1", 'L', 0},
           {3, "C", 'R', 3},
           {3, "D", 'R', 4}});
    // Removing element 2 drops its connection and shifts element 3 down to 2, so numbering stays
    // gapless and the highest becomes 2.
    f.RemoveElement(2);
    EXPECT_EQ(elements(f), (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(names(f), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(f.m_nHighestElement, 2);
    EXPECT_TRUE(f.IsContiguous());
    // After the first removal the old element 2 is now 1, so removing 1 twice clears everything
    // and resets the highest to 0.
    f.RemoveElement(1);
    f.RemoveElement(1);
    EXPECT_TRUE(f.IsEmpty());
    EXPECT_EQ(f.m_nHighestElement, 0);
}

TEST(Fixture, PinsFollowTerminalNames)
{
    CFixture f;
    build(f, {{1, "A", 'L', 0}, {1, "B", 'L', 7}});
    // A new winding end on a name already wired takes its pin.
    f.m_nHighestElement = 2;
    // AddWindingTerminal returns the new connection's index, 2 then 3; the new B copies pin 7 from
    // the B already wired, while C, not wired anywhere, gets 0.
    EXPECT_EQ(f.AddWindingTerminal(2, "B", 'L'), 2);
    EXPECT_EQ(f.AddWindingTerminal(2, "C", 'L'), 3);
    EXPECT_EQ(f.GetAt(2)->m_nPin, 7);
    EXPECT_EQ(f.GetAt(3)->m_nPin, 0);

    // SetPinByName reports whether the name was free, and sets the pin on every connection of that
    // name either way, so both Bs end on 9.
    EXPECT_TRUE(f.SetPinByName("A", 1));  // was free
    EXPECT_FALSE(f.SetPinByName("B", 9)); // was wired: reported, set all the same
    EXPECT_EQ(f.GetAt(1)->m_nPin, 9);
    EXPECT_EQ(f.GetAt(2)->m_nPin, 9);
    EXPECT_EQ(f.GetPinOfName("B"), 9);
    EXPECT_EQ(f.GetNameOfPin(9), "B");
    EXPECT_TRUE(f.IsPinUsed(9));
    EXPECT_TRUE(f.IsPinnedName("B"));
    // C has no pin and Z no connection, and both count as not pinned.
    EXPECT_FALSE(f.IsPinnedName("C"));
    EXPECT_FALSE(f.IsPinnedName("Z"));

    // ClearPin frees by pin number and ClearPinByName by name; afterwards pin 1 names nothing, so
    // an empty string comes back.
    f.ClearPin(9);
    EXPECT_FALSE(f.IsPinUsed(9));
    f.ClearPinByName("A");
    EXPECT_EQ(f.GetPinOfName("A"), 0);
    EXPECT_EQ(f.GetNameOfPin(1), "");
}

TEST(Fixture, CoresAndScreens)
{
    CFixture f;
    build(f, {{1, "A", 'L', 0}, {1, "B", 'L', 0}});
    // Screen names are SCRNn, and the lowest unused n is offered.
    EXPECT_EQ(f.GetFreeScreenName(), "SCRN1");
    // Each added screen or core opens a new element above the highest, here 2, 3 and 4.
    f.AddScreen("SCRN1", 'L');
    f.AddCore("CORE1", 'R');
    f.AddScreen("SCRN3", 'R');
    EXPECT_EQ(elements(f), (std::vector<int>{1, 1, 2, 3, 4}));
    EXPECT_EQ(f.m_nHighestElement, 4);
    EXPECT_EQ(f.GetFreeScreenName(), "SCRN2");
    EXPECT_EQ(f.CountCores(), 1);
    EXPECT_EQ(f.CountScreens(), 2);
    ASSERT_NE(f.FindCore(), nullptr);
    EXPECT_EQ(f.FindCore()->m_nElement, 3);
    EXPECT_EQ(f.CountElementConnections(1), 2);
    EXPECT_EQ(f.CountElementConnections(3), 1);
    EXPECT_EQ(f.CountElementConnections(9), 0);

    // NextScreen scans from position and leaves it just past the screen found: SCRN1 sits at index
    // 2, so position becomes 3, and past the last screen it returns null.
    int position = 0;
    CConnection *screen = f.NextScreen(position);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->m_strName, "SCRN1");
    EXPECT_EQ(position, 3);
    screen = f.NextScreen(position);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->m_strName, "SCRN3");
    EXPECT_EQ(f.NextScreen(position), nullptr);

    f.AddScreen("SCRN2", 'L');
    f.AddScreen("SCRN4", 'L');
    // With SCRN1 to SCRN4 taken, the offer stays SCRN4 instead of moving to SCRN5.
    EXPECT_EQ(f.GetFreeScreenName(), "SCRN4"); // all four in use
}

TEST(Fixture, ElementQueries)
{
    CFixture f;
    build(f,
          {{1, "A", 'L', 0},
           {1, "B", 'L', 0},
           {2, "B", 'R', 0},
           {2, "C", 'R', 0},
           {3, "CORE1", 'L', 0},
           {4, "D", 'R', 0},
           {4, "E", 'R', 0}});
    // GetElementName takes the index within the element, 0 for start and 1 for finish; index 2
    // gives an empty name, and an unknown element gives side 0.
    EXPECT_EQ(f.GetElementName(2, 1), "C");
    EXPECT_EQ(f.GetElementName(2, 2), "");
    EXPECT_EQ(f.GetElementSide(2), 'R');
    EXPECT_EQ(f.GetElementSide(9), 0);
    EXPECT_EQ(f.FindElementConnection(4, 0)->m_strName, "D");
    EXPECT_EQ(f.FindElementConnection(4, 2), nullptr);
    // GetOtherEnd gives the other name on the given element, empty when the name is not on it.
    EXPECT_EQ(f.GetOtherEnd("A", 1), "B");
    EXPECT_EQ(f.GetOtherEnd("B", 1), "A");
    EXPECT_EQ(f.GetOtherEnd("A", 9), "");
    // Each terminal name appears once, B included, though two connections carry it.
    EXPECT_EQ(f.GetTerminalNames(), (CStringArray{"A", "B", "C", "CORE1", "D", "E"}));
    EXPECT_EQ(f.CountName("B"), 2);

    EXPECT_TRUE(f.IsNameFromElementOn("B", 1));
    EXPECT_FALSE(f.IsNameFromElementOn("B", 2));
    EXPECT_TRUE(f.IsNameFromElementOn("Z", 2));
    EXPECT_TRUE(f.IsNameAcceptable("A", 'L'));
    EXPECT_FALSE(f.IsNameAcceptable("B", 'L')); // B is also on the right
    EXPECT_EQ(f.NextElementUsingName("B", 1), 2);
    EXPECT_EQ(f.NextElementUsingName("B", 2), 2);
    EXPECT_EQ(f.ElementOfNameAfter("B", 2), 1);
    EXPECT_EQ(f.ElementOfNameAfter("A", 1), 1);
    EXPECT_EQ(f.ElementOfNameAfter("C", 1), 0);
    EXPECT_EQ(f.ElementOfNameAfter("A", 2), 0);

    int element = 0;
    bool opens = false;
    // GetElementOfName finds the first element carrying the name and sets opens when the name is
    // that element's start: C finishes 2, B finishes 1, A starts 1. An unknown name leaves element
    // as it was and clears opens.
    f.GetElementOfName("C", element, opens);
    EXPECT_EQ(element, 2);
    EXPECT_FALSE(opens);
    f.GetElementOfName("B", element, opens);
    EXPECT_EQ(element, 1);
    EXPECT_FALSE(opens);
    f.GetElementOfName("A", element, opens);
    EXPECT_TRUE(opens);
    element = 4;
    f.GetElementOfName("Z", element, opens);
    EXPECT_EQ(element, 4);
    EXPECT_FALSE(opens);

    // Windings drawn on each side, cores left out.
    EXPECT_EQ(f.GetWindingOnSide(0, 'L'), 1);
    // Only element 1 is a left winding, so the second one asked for is 5, one past the highest
    // element; on the right the second is element 4.
    EXPECT_EQ(f.GetWindingOnSide(1, 'L'), 5);
    EXPECT_EQ(f.GetWindingOnSide(1, 'R'), 4);
}

TEST(Fixture, WindingStyles)
{
    CFixture f;
    build(f,
          {{1, "A", 'L', 0},
           {1, "B", 'L', 0},
           {2, "B", 'L', 0},
           {2, "C", 'L', 0},
           {3, "D", 'R', 0},
           {3, "A", 'R', 0}});
    // The cases read as: a start name used by a lower element gives bot, else a finish name so
    // used gives top, else two; the suffix follows the side passed in, so element 1 is two_l
    // though its names recur higher up.
    EXPECT_EQ(f.GetWindingStyle(1, "A", "B", 'L'), "two_l");
    EXPECT_EQ(f.GetWindingStyle(2, "B", "C", 'L'), "bot_l");
    EXPECT_EQ(f.GetWindingStyle(2, "B", "A", 'R'), "bot_r"); // whatever the finish name
    EXPECT_EQ(f.GetWindingStyle(3, "D", "A", 'R'), "top_r");
    EXPECT_EQ(f.GetWindingStyle(3, "D", "E", 'R'), "two_r");
}

TEST(Fixture, JoinedTerminals)
{
    CFixture f;
    build(f,
          {{1, "A", 'L', 0},
           {1, "B", 'L', 0},
           {2, "SCRN1", 'L', 0},
           {3, "B", 'R', 0},
           {3, "C", 'R', 0},
           {4, "CORE1", 'L', 0},
           {5, "X", 'R', 0},
           {5, "Y", 'R', 0}});
    struct Case
    {
        const char *a;
        const char *b;
        bool joined;
    };
    // Two core names count as joined even when one is absent, and a core never joins a winding
    // terminal. A screen is not joined to itself, and winding terminals join within one element or
    // through a name shared across elements.
    const Case cases[] = {
        {"CORE1", "CORE2", true},
        {"CORE1", "A", false},
        {"A", "CORE1", false},
        {"SCRN1", "SCRN1", false},
        {"A", "C", true}, // through the shared B
        {"C", "A", true},
        {"A", "B", true},
        {"A", "D", false},
        {"A", "X", false},
        {"X", "Y", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(f.AreTerminalsJoined(c.a, c.b), c.joined) << c.a << "-" << c.b;
}

TEST(Fixture, JoinConflicts)
{
    // Winding 3 hangs on winding 1 at B; winding 4 stands alone.
    CFixture f;
    build(f,
          {{1, "A", 'L', 0},
           {1, "B", 'L', 0},
           {2, "C", 'L', 0},
           {2, "D", 'L', 0},
           {3, "B", 'R', 0},
           {3, "E", 'R', 0},
           {4, "F", 'R', 0},
           {4, "G", 'R', 0}});
    struct Case
    {
        const char *start;
        const char *finish;
        int element;
        bool conflict;
    };
    const Case cases[] = {
        // Winding 3 would be held by winding 1 at B and by winding 2 at E.
        {"C", "E", 2, true},
        // Winding 1 itself may take E: winding 3 still has B from it.
        {"A", "E", 1, false},
        // Both names of a later winding.
        {"F", "G", 1, true},
        {"G", "F", 2, true},
        {"F", "H", 1, false},
        {"C", "D", 2, false},
        {"F", "G", 4, false}, // nothing above 4
    };
    for (const Case &c : cases) {
        // CheckNameConflict gives 1 for each case CheckJoinConflict flags and 0 otherwise.
        EXPECT_EQ(f.CheckJoinConflict(c.start, c.finish, c.element), c.conflict)
            << c.start << "-" << c.finish << " on " << c.element;
        EXPECT_EQ(f.CheckNameConflict(c.start, c.finish, c.element), c.conflict ? 1 : 0);
    }

    // The same with the shared name at the finish of the later winding.
    CFixture g;
    build(g,
          {{1, "A", 'L', 0},
           {1, "B", 'L', 0},
           {2, "C", 'L', 0},
           {2, "D", 'L', 0},
           {3, "E", 'R', 0},
           {3, "B", 'R', 0}});
    EXPECT_TRUE(g.CheckJoinConflict("C", "E", 2));
    EXPECT_FALSE(g.CheckJoinConflict("A", "E", 1));
}

struct ContiguityCase
{
    std::vector<int> elements;
    bool contiguous;
};

void PrintTo(const ContiguityCase &c, std::ostream *os)
{
    *os << "elements";
    for (const int e : c.elements)
        *os << ' ' << e;
}

class FixtureContiguity : public testing::TestWithParam<ContiguityCase>
{
};

TEST_P(FixtureContiguity, ElementsFromOneWithoutGaps)
{
    CFixture f;
    for (int e : GetParam().elements)
        f.AddConnection(e, "T" + std::to_string(e), 'L', 0, 1);
    EXPECT_EQ(f.IsContiguous(), GetParam().contiguous);
}

// Contiguous means numbered from 1 upward, in order and without gaps: an empty fixture counts,
// while starting at 0, skipping 3 or returning to 1 after 2 does not.
INSTANTIATE_TEST_SUITE_P(Cases,
                         FixtureContiguity,
                         testing::Values(ContiguityCase{{}, true},
                                         ContiguityCase{{1, 1, 2, 3}, true},
                                         ContiguityCase{{1, 1, 2, 4}, false},
                                         ContiguityCase{{2, 2}, false},
                                         ContiguityCase{{0, 1}, false},
                                         ContiguityCase{{1, 2, 1}, false}));

TEST(Fixture, SortKeepsTheOrderWithinAnElement)
{
    CFixture f;
    build(f, {{2, "S", 'R', 0}, {2, "F", 'R', 0}, {1, "CORE1", 'L', 0}, {3, "X", 'L', 0}});
    // Sorting by element keeps S before F within element 2, so start and finish stay in place.
    f.SortByElement();
    EXPECT_EQ(elements(f), (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(names(f), (std::vector<std::string>{"CORE1", "S", "F", "X"}));
    // GetAt returns null outside 0 to size minus 1 instead of failing.
    EXPECT_EQ(f.GetAt(4), nullptr);
    EXPECT_EQ(f.GetAt(-1), nullptr);
}

// Windings given by their names, in element order, all on `side`; and the
// schematic as "side:start,finish" per element.
void windings(CFixture &f,
              std::initializer_list<std::pair<std::string, std::string>> pairs,
              char side = 'L')
{
    int element = 0;
    for (const auto &[start, finish] : pairs) {
        ++element;
        f.AddConnection(element, start, side, 0, 1);
        f.AddConnection(element, finish, side, 0, 1);
    }
}

std::string described(const CFixture &f)
{
    std::string out;
    for (int i = 0; i < f.GetSize(); ++i) {
        const CConnection &c = *f.GetAt(i);
        // A connection opens a new group when its element differs from the one before; groups are
        // split by ';' and names within one by ','.
        const bool opens = i == 0 || f.GetAt(i - 1)->m_nElement != c.m_nElement;
        out += opens ? (out.empty() ? "" : ";") + std::string(1, c.m_cSide) + ":" : ",";
        out += c.m_strName;
    }
    return out;
}

// The rule of a winding's move: every winding keeps a terminal name that no
// earlier element uses, and one that shares a terminal keeps its side.
TEST(Fixture, WindingMoves)
{
    using Move = CFixture::WindingMove;
    // target is the element the winding goes in front of, one past the last for the end, so a move
    // down lands one below it: element 1 sent to 3 lands as 2, while element 1 sent to 1 lands as
    // 1.
    const struct
    {
        std::initializer_list<std::pair<std::string, std::string>> windings;
        int element;
        char side;
        int target;
        Move result;
        // landed and after are checked only when the result is Moved.
        int landed;
        const char *after;
    } cases[] = {
        // Up past a winding that keeps a name of its own.
        {{{"A", "B"}, {"C", "D"}, {"B", "E"}}, 3, 'L', 1, Move::Moved, 1, "L:B,E;L:A,B;L:C,D"},
        // Up between two that share names: the middle one would own none.
        {{{"A", "B"}, {"B", "C"}, {"C", "D"}}, 3, 'L', 2, Move::LeavesNoneOwn, 0, nullptr},
        // Down past one that shares a name, keeping one of its own.
        {{{"A", "B"}, {"B", "C"}, {"D", "E"}}, 1, 'L', 3, Move::Moved, 2, "L:B,C;L:A,B;L:D,E"},
        // Down to the end, where both its names come first.
        {{{"A", "B"}, {"B", "C"}, {"A", "D"}}, 1, 'L', 4, Move::LeavesNoneOwn, 0, nullptr},
        // To the other side: alone it goes, sharing a name it stays.
        {{{"A", "B"}, {"C", "D"}}, 2, 'R', 3, Move::Moved, 2, "L:A,B;R:C,D"},
        {{{"A", "B"}, {"B", "C"}}, 2, 'R', 3, Move::SharedTerminalSide, 0, nullptr},
        {{{"A", "B"}, {"C", "D"}}, 1, 'R', 1, Move::Moved, 1, "R:A,B;L:C,D"},
    };
    for (const auto &c : cases) {
        CFixture f;
        windings(f, c.windings);
        const std::string before = described(f);
        int landed = 0;
        EXPECT_EQ(f.MoveWinding(c.element, c.side, c.target, landed), c.result) << before;
        if (c.result == Move::Moved) {
            EXPECT_EQ(landed, c.landed) << before;
            EXPECT_EQ(described(f), c.after) << before;
        } else {
            // A refused move must leave the fixture exactly as it was.
            EXPECT_EQ(described(f), before);
        }
        EXPECT_TRUE(f.IsContiguous()) << before;
    }
}

// The k-th winding of a side passes over the screens between, where the
// k-th element drawn there does not.
TEST(Fixture, NthWindingOnSideSkipsScreensAndCores)
{
    CFixture f;
    build(f,
          {{1, "A", 'L', 0},
           {1, "B", 'L', 0},
           {2, "SCRN1", 'L', 0},
           {3, "CORE1", 'L', 0},
           {4, "C", 'L', 0},
           {4, "D", 'L', 0},
           {5, "E", 'R', 0},
           {5, "F", 'R', 0}});
    // The left side holds windings 1 and 4 with a screen and a core between them. The Nth count
    // skips both, so index 1 is element 4, while GetWindingOnSide leaves out only the core and
    // gives the screen, element 2.
    EXPECT_EQ(f.GetNthWindingOnSide(0, 'L'), 1);
    EXPECT_EQ(f.GetNthWindingOnSide(1, 'L'), 4);
    EXPECT_EQ(f.GetWindingOnSide(1, 'L'), 2);
    EXPECT_EQ(f.GetNthWindingOnSide(0, 'R'), 5);
    // Past the last winding on a side, 6 comes back, one past the highest element, 5.
    EXPECT_EQ(f.GetNthWindingOnSide(2, 'L'), 6);
}

} // namespace fixturetest
