#pragma once

// A program file on ten windings of two terminals each, for the window tests
// that open steps of every kind of terminal rule: 1-2, 3-4, 5-6, 7-8, 9-2A,
// A-B, C-D, E-F, P1-P2 and A1-B1, none of them wired to a pin.

#include "AppSandbox.h"

#include <string>

namespace windingsprogram {

inline const char *const kWindings[][2] = {{"1", "2"},
                                           {"3", "4"},
                                           {"5", "6"},
                                           {"7", "8"},
                                           {"9", "2A"},
                                           {"A", "B"},
                                           {"C", "D"},
                                           {"E", "F"},
                                           {"P1", "P2"},
                                           {"A1", "B1"}};

// The program `part` on the windings, `listing` its Listing section (step
// lines, each ended by CR LF).
inline std::string Text(const std::string &part, const std::string &listing)
{
    std::string text = "[Definition]\r\n\r\n01\r\n\r\n[Part]\r\n\r\n" + part
                       + "\r\n\r\n[Fixture]\r\n\r\n\r\n\r\n[Schematic]\r\n\r\n";
    int element = 0;
    for (const auto &winding : kWindings) {
        ++element;
        for (const char *name : winding)
            text += "1, L, " + std::to_string(element) + ", " + name + ", 0\r\n";
    }
    return text + "\r\n[Header]\r\n\r\n00000000000010\r\n\r\n[Bins]\r\n\r\n[Listing]\r\n\r\n"
           + listing + "\r\n[Custom Text]\r\n\r\nFALSE\r\n";
}

// How far StartOn came.
struct Started
{
    bool started = false;
    bool opened = false;
    bool active = false;
};

// Starts the application of `box` in `language`, on a port that does not
// open (its message answered), with `program` written into the sandbox as
// `name` and opened; its main window made the active one. The program
// check's findings on loading (pins not wired, no fixture name) are no
// window's: the messages are cleared.
inline Started StartOn(apptest::Sandbox &box,
                       const std::string &language,
                       const std::string &name,
                       const std::string &program)
{
    Started s;
    box.WriteSettings(language, "/nonexistent/ttyTESSEL");
    const std::string file = box.Folder() + "/" + name;
    apptest::writeFile(file, program);
    box.messages.Plan({IDOK});
    s.started = box.Start();
    box.messages.Clear();
    s.opened = s.started && box.App().OpenDocumentFile(file);
    box.messages.Clear();
    if (!s.opened)
        return s;
    box.App().MainFrame()->activateWindow();
    s.active = QTest::qWaitForWindowActive(box.App().MainFrame(), 30000);
    return s;
}

} // namespace windingsprogram
