#pragma once

#include "TemplateDialog.h"

#include <string>
#include <utility>
#include <vector>

class CFixture;

// The fixture pins of one schematic element's terminals (template 107): a
// list of pins for each terminal, the winding's start and finish or the one
// terminal of a core or a screen, each pin named with the terminals wired to
// it already. The window that wires by keys what a right-button drag wires
// with the mouse; nothing reaches the model here, the caller sets the pins.
class CPinWiringDialog : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 107;
    static constexpr int kStartLabelId = 1001;
    static constexpr int kFinishLabelId = 1002;
    static constexpr int kStartPinId = 1004;
    static constexpr int kFinishPinId = 1005;

    // The control table of the dialog.
    static DialogTemplate Template();

    // The terminals of `element` of `fixture` (read, not changed).
    CPinWiringDialog(const CFixture &fixture, int element, QWidget *parent = nullptr);

    // The terminals shown, in their order, and the pin list of each.
    const std::vector<std::string> &Names() const { return m_arNames; }
    int PinListId(size_t row) const { return row == 0 ? kStartPinId : kFinishPinId; }

    // After OK: each terminal whose pin the user changed, with its new pin
    // (0: not wired).
    std::vector<std::pair<std::string, int>> m_arChosen;

protected:
    void OnOK() override;

private:
    // The pin lists' entries, with the names each pin holds: the model's,
    // and where a list of this window chose the pin, that terminal's.
    void namePins();

    const CFixture &m_fixture;
    std::vector<std::string> m_arNames;
    std::vector<int> m_arShown; // the pin each list showed when the window opened
};
