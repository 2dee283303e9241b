/*
 * Builds the pin-wiring window for one element. The constructor reads the element's terminal names
 * from the fixture, keeps at most two of them, and hides the second row when there is only one. It
 * fills each list with entries 0 to CFixture::kPinCount, so an entry's index is its pin number,
 * and records the pin each list first shows. namePins rewrites the entry texts whenever a list
 * changes. OnOK stores only the rows whose pin differs from the one first shown, and the caller
 * applies them.
 */
#include "PinWiringDialog.h"

#include "DialogText.h"
#include "Fixture.h"
#include "HelpContext.h"
#include "LanguagePack.h"
#include "PinListModel.h"
#include "SafeFormat.h"
#include "StringIds.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace {
using K = ControlKind;
// Each list spans columns 1 and 2 so that the two buttons under it line up with the list.
constexpr ControlSpec kPinWiringTemplate[] = {
    {.id = CPinWiringDialog::kStartLabelId,
     .kind = K::Label,
     .textId = IDS_WIRING_START_LABEL,
     .row = 0,
     .column = 0},
    {.id = CPinWiringDialog::kStartPinId, .kind = K::Combo, .row = 0, .column = 1, .columnSpan = 2},
    {.id = CPinWiringDialog::kFinishLabelId,
     .kind = K::Label,
     .textId = IDS_WIRING_FINISH_LABEL,
     .row = 1,
     .column = 0},
    {.id = CPinWiringDialog::kFinishPinId,
     .kind = K::Combo,
     .row = 1,
     .column = 1,
     .columnSpan = 2},
    // The buttons under the lists, as in the winding's names: Tab reaches
    // the lists first.
    {.id = 1, .kind = K::Button, .textId = IDS_SCHEMATIC_OK, .row = 2, .column = 1},
    {.id = 2, .kind = K::Button, .textId = IDS_SCHEMATIC_CANCEL, .row = 2, .column = 2},
};
} // namespace

// The same table the constructor passes to CTemplateDialog, so a caller reading the template sees
// the controls the window builds.
DialogTemplate CPinWiringDialog::Template()
{
    return kPinWiringTemplate;
}

CPinWiringDialog::CPinWiringDialog(const CFixture &fixture, int element, QWidget *parent)
    : CTemplateDialog(kPinWiringTemplate, IDS_WIRING_TITLE, parent)
    , m_fixture(fixture)
{
    CHelpContext::Set(this, kTemplateId);
    // Connections are read with k = 0, 1, … until FindElementConnection returns null, so m_arNames
    // keeps the model's order: start first for a winding.
    for (int k = 0; const CConnection *c = fixture.FindElementConnection(element, k); ++k)
        m_arNames.push_back(c->m_strName);
    // A winding has a start and a finish terminal; a core or a screen one.
    const bool winding = m_arNames.size() > 1;
    // Only two rows exist. `winding` is decided before the cut, so a single name still gets the
    // plain terminal label.
    if (m_arNames.size() > 2)
        m_arNames.resize(2);
    const int labels[2]
        = {winding ? IDS_WIRING_START_LABEL : IDS_WIRING_TERMINAL_LABEL, IDS_WIRING_FINISH_LABEL};
    // For a one-terminal element, row 1 is hidden and skipped, so m_arShown ends with as many
    // entries as m_arNames, which OnOK indexes by row.
    for (size_t row = 0; row < 2; ++row) {
        auto *label = control<QLabel>(row == 0 ? kStartLabelId : kFinishLabelId);
        auto *pins = control<QComboBox>(PinListId(row));
        if (row >= m_arNames.size()) {
            label->clear();
            label->hide();
            pins->hide();
            continue;
        }
        label->setText(
            dialogtext::fromAnsi(SafeFormat(LoadString(labels[row]), {Arg(m_arNames[row])})));
        auto *entries = new CPinListModel(pins);
        pins->setModel(entries);
        // The entries get empty text here; namePins writes every text once both rows exist.
        for (int pin = 0; pin <= CFixture::kPinCount; ++pin)
            entries->AddPin(pin, QString());
        // A pin the fixture does not have reads as none, as on the drawing.
        const int wired = fixture.GetPinOfName(m_arNames[row]);
        // Entry 0 is not wired, so a stored pin that IsPin rejects is shown as not wired, and
        // setCurrentIndex can use the pin number directly as the index.
        m_arShown.push_back(CFixture::IsPin(wired) ? wired : 0);
        pins->setCurrentIndex(m_arShown.back());
        // Connected after the first selection is set, so building the rows triggers no renaming;
        // the single namePins call below names both rows.
        connect(pins, &QComboBox::currentIndexChanged, this, &CPinWiringDialog::namePins);
    }
    namePins();
    refreshReach();
    FitToContents();
}

void CPinWiringDialog::namePins()
{
    for (size_t row = 0; row < m_arNames.size(); ++row) {
        auto *pins = control<QComboBox>(PinListId(row));
        pins->setItemText(0, CTemplateDialog::text(IDS_WIRING_NOT_WIRED));
        for (int pin = 1; pin <= CFixture::kPinCount; ++pin) {
            // The other terminals on the pin: those of the model not shown
            // here, and the other list's where it chose this pin.
            std::vector<std::string> held;
            const auto hold = [&held](const std::string &name) {
                if (std::find(held.begin(), held.end(), name) == held.end())
                    held.push_back(name);
            };
            // A model connection counts unless it is one of this window's terminals, because those
            // pins are what the lists are choosing. For example, if start "A" is on pin 3 and its
            // list is moved to 5, pin 3 no longer names A, and the finish list names A at pin 5.
            for (int i = 0; i < m_fixture.GetSize(); ++i) {
                const CConnection &c = *m_fixture.GetAt(i);
                if (c.m_nPin == pin
                    && std::find(m_arNames.begin(), m_arNames.end(), c.m_strName)
                           == m_arNames.end())
                    hold(c.m_strName);
            }
            // The other row's current choice counts as held, so each list shows live what the
            // other has taken.
            for (size_t other = 0; other < m_arNames.size(); ++other) {
                if (other != row && control<QComboBox>(PinListId(other))->currentIndex() == pin)
                    hold(m_arNames[other]);
            }
            // The names are joined with ", " in the order first held; hold has already dropped
            // repeats.
            std::string names;
            for (const std::string &name : held)
                names += (names.empty() ? "" : ", ") + name;
            const std::string text
                = held.empty()
                      ? SafeFormat(LoadString(IDS_WIRING_PIN), {Arg(pin)})
                      : SafeFormat(LoadString(IDS_WIRING_PIN_USED), {Arg(pin), Arg(names)});
            pins->setItemText(pin, dialogtext::fromAnsi(text));
        }
    }
}

void CPinWiringDialog::OnOK()
{
    // Cleared first, so pressing OK again does not append the same changes twice.
    m_arChosen.clear();
    for (size_t row = 0; row < m_arNames.size(); ++row) {
        const int pin = control<QComboBox>(PinListId(row))->currentIndex();
        // Only a change is taken: a pin the list could not show stays.
        if (pin != m_arShown[row])
            m_arChosen.emplace_back(m_arNames[row], pin);
    }
    accept();
}
