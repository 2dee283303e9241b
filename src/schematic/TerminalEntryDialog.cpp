#include "TerminalEntryDialog.h"

#include "DialogText.h"
#include "Fixture.h"
#include "HelpContext.h"
#include "MessageService.h"
#include "StringIds.h"
#include "TerminalName.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {
using K = ControlKind;
constexpr ControlSpec kTemplate[] = {
    {.id = 1001, .kind = K::Label, .textId = IDS_TERMINAL_START_LABEL, .row = 0, .column = 0},
    {.id = CTerminalEntryDialog::kStartEditId,
     .kind = K::Edit,
     .row = 0,
     .column = 1,
     .columnSpan = 2},
    {.id = 1002, .kind = K::Label, .textId = IDS_TERMINAL_FINISH_LABEL, .row = 1, .column = 0},
    {.id = CTerminalEntryDialog::kFinishEditId,
     .kind = K::Edit,
     .row = 1,
     .column = 1,
     .columnSpan = 2},
    // The buttons under the entries, not under the labels: Tab reads the
    // window column by column, and a button alone in the first column would
    // come before the names, and take the first keys typed.
    {.id = 1, .kind = K::Button, .textId = IDS_SCHEMATIC_OK, .row = 2, .column = 1},
    {.id = 2, .kind = K::Button, .textId = IDS_SCHEMATIC_CANCEL, .row = 2, .column = 2},
};

bool isReservedName(const std::string &name)
{
    // Names of cores and screens, as the model compares them (case-sensitive).
    static const char *const reserved[]
        = {"CORE1", "CORE2", "CORE3", "CORE4", "SCRN1", "SCRN2", "SCRN3", "SCRN4"};
    return std::any_of(
        std::begin(reserved), std::end(reserved), [&](const char *r) { return name == r; });
}
} // namespace

DialogTemplate CTerminalEntryDialog::Template()
{
    return kTemplate;
}

CTerminalEntryDialog::CTerminalEntryDialog(char side, CFixture *fixture, QWidget *parent)
    : CTemplateDialog(kTemplate, IDS_TERMINAL_ENTRY_TITLE, parent)
    , m_pFixture(fixture)
    , m_chSide(side)
{
    CHelpContext::Set(this, kTemplateId);
    for (int id : {kStartEditId, kFinishEditId}) {
        auto *edit = control<QLineEdit>(id);
        edit->setMaxLength(int(CTerminalName::kMaxLength));
        // Only what the user types is checked; filling the fields is not.
        connect(edit, &QLineEdit::textEdited, this, [this, edit, id](const QString &text) {
            // The program file holds terminal names in capitals: names are
            // entered so, and "a" and "A" never become two terminals that
            // one name in the file would merge.
            if (const QString upper = text.toUpper(); upper != text) {
                const int cursor = edit->cursorPosition();
                edit->setText(upper);
                edit->setCursorPosition(cursor);
            }
            control<QPushButton>(1)->setEnabled(CheckCharacters(id));
        });
    }
}

void CTerminalEntryDialog::LoadElement(int element)
{
    m_nElement = element;
    if (m_pFixture) {
        m_strStart = m_pFixture->GetElementName(element, 0);
        m_strFinish = m_pFixture->GetElementName(element, 1);
    }
    toControls();
}

void CTerminalEntryDialog::GetNames(CStringArray &names) const
{
    names.push_back(m_strStart);
    names.push_back(m_strFinish);
}

void CTerminalEntryDialog::toControls()
{
    control<QLineEdit>(kStartEditId)->setText(dialogtext::fromAnsi(m_strStart));
    control<QLineEdit>(kFinishEditId)->setText(dialogtext::fromAnsi(m_strFinish));
}

void CTerminalEntryDialog::fromControls()
{
    m_strStart = dialogtext::toAnsi(control<QLineEdit>(kStartEditId)->text().toUpper());
    m_strFinish = dialogtext::toAnsi(control<QLineEdit>(kFinishEditId)->text().toUpper());
}

void CTerminalEntryDialog::showEvent(QShowEvent *event)
{
    if (QWidget *over = parentWidget()) {
        adjustSize();
        move(over->mapToGlobal(over->rect().center()) - rect().center());
    }
    CTemplateDialog::showEvent(event);
}

bool CTerminalEntryDialog::CheckCharacters(int controlId)
{
    auto *edit = control<QLineEdit>(controlId);
    if (!edit)
        return true;
    const char bad = CTerminalName::FirstBadTypedCharacter(dialogtext::toAnsi(edit->text()));
    if (bad == 0)
        return true;
    // A blank would show as nothing between the words of the message.
    const std::string length = std::to_string(CTerminalName::kMaxLength);
    if (CTerminalName::IsInvisible(bad))
        ShowMessage(IDS_TERMINAL_INVISIBLE_CHARACTER, MsgIcon::Warning, MsgButtons::Ok, length);
    else
        ShowMessage(IDS_TERMINAL_BAD_CHARACTER,
                    MsgIcon::Warning,
                    MsgButtons::Ok,
                    MessageArgs({std::string(1, bad), length}));
    edit->setFocus();
    edit->selectAll();
    return false;
}

int CTerminalEntryDialog::CheckNames(const CFixture &fixture,
                                     int element,
                                     char side,
                                     const std::string &start,
                                     const std::string &finish)
{
    if (isReservedName(start) || isReservedName(finish))
        return IDS_TERMINAL_RESERVED;
    if (start.empty() || finish.empty())
        return IDS_TERMINAL_NAME_MISSING;
    if (start == finish)
        return IDS_TERMINAL_NAMES_EQUAL;
    // A terminal name belongs to one side.
    if (!fixture.IsNameAcceptable(start, side) || !fixture.IsNameAcceptable(finish, side))
        return IDS_TERMINAL_OTHER_SIDE;
    if (fixture.CountName(start) > 6 || fixture.CountName(finish) > 6)
        return IDS_TERMINAL_TOO_MANY_USES;
    const bool startUsed = fixture.CountName(start) > 0;
    const bool finishUsed = fixture.CountName(finish) > 0;
    if (element == 0) {
        // A new winding brings at least one terminal of its own.
        return startUsed && finishUsed ? IDS_TERMINAL_NONE_OWN : 0;
    }
    if (!startUsed && !finishUsed)
        return 0;
    if (fixture.IsNameFromElementOn(start, element) || fixture.IsNameFromElementOn(finish, element))
        return fixture.CheckNameConflict(start, finish, element) == 0
                   ? 0
                   : IDS_TERMINAL_LEAVES_NONE_OWN;
    return IDS_TERMINAL_NONE_OWN;
}

bool CTerminalEntryDialog::Validate()
{
    if (!m_pFixture)
        return false;
    const int failure = CheckNames(*m_pFixture, m_nElement, m_chSide, m_strStart, m_strFinish);
    if (failure == 0)
        return true;
    ShowMessage(failure, MsgIcon::Warning);
    return false;
}

void CTerminalEntryDialog::OnOK()
{
    // A field that still holds a bad character is not taken.
    if (!CheckCharacters(kStartEditId) || !CheckCharacters(kFinishEditId))
        return;
    fromControls();
    if (Validate())
        accept();
}
