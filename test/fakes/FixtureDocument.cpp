/*
 * Builds a fresh Document with its tester limits, part and fixture names, then three windings, a
 * core and a screen, each terminal given its fixture pin. It ends by clearing the modified flag.
 */
#include "FixtureDocument.h"

#include "Document.h"

namespace fixturedoc {

std::unique_ptr<Document> Make()
{
    auto doc = std::make_unique<Document>();
    doc->InitTesterLimits();
    doc->m_strPartName = "TX100";
    doc->m_strFixture = "FX1";
    CFixture &f = doc->m_Fixture;
    const struct
    {
        const char *start;
        const char *finish;
        char side;
        int startPin;
        int finishPin;
    } windings[] = {
        {"P1", "P2", 'L', kPinP1, kPinP2},
        {"S1", "S2", 'R', kPinS1, kPinS2},
        {"T1", "T2", 'R', kPinT1, kPinT2},
    };
    for (const auto &w : windings) {
        // Pre-incrementing the highest element gives each winding a new number, and both its
        // terminals share it.
        const int element = ++f.m_nHighestElement;
        f.AddWindingTerminal(element, w.start, w.side);
        f.AddWindingTerminal(element, w.finish, w.side);
        f.SetPinByName(w.start, w.startPin);
        f.SetPinByName(w.finish, w.finishPin);
    }
    f.AddCore("CORE1", 'L');
    f.SetPinByName("CORE1", kPinCore);
    f.AddScreen("SCRN1", 'R');
    f.SetPinByName("SCRN1", kPinScreen);
    // Clears the flag set by the edits above, so the document starts unmodified.
    doc->SetModifiedFlag(false);
    return doc;
}

} // namespace fixturedoc
