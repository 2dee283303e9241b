/*
 * Drives one parameter dialog through its real widgets for a test. The constructor loads English,
 * resets the application and builds the fixture document; Open then makes the dialog and a step
 * from the same keyword, reads the line into the step and opens the dialog on the document and
 * step. Input and query methods reach controls by id through Control, while PressOk and
 * PressCancel report whether the dialog closed with the matching result. StepLine and StepListing
 * read the step back afterwards. The scripted compensation answers the trial's question from the
 * harness's own fields.
 */
#include "DialogHarness.h"

#include "AppContext.h"
#include "DialogFactory.h"
#include "FixtureDocument.h"
#include "LanguagePack.h"
#include "TestContainer.h"
#include "TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QtTest>

#include <fstream>

DialogHarness::DialogHarness()
{
    testenv::LoadEnglish();
    testenv::ResetApp();
    doc = fixturedoc::Make();
}

// Counts a question only while the preference is on; a planned Cancel wins over `compensate`.
ICompensationQuestion::Answer DialogHarness::ScriptedCompensation::AskCompensation()
{
    if (!TheApp().m_bMeasureCompensation)
        return Answer::Without;
    ++m_harness.compensationAsked;
    if (m_harness.cancelCompensation)
        return Answer::Cancel;
    return m_harness.compensate ? Answer::Compensate : Answer::Without;
}

DialogHarness::~DialogHarness()
{
    // The dialog is released here, before the application is reset, rather than later with the
    // other members.
    dialog.reset();
    testenv::ResetApp();
}

bool DialogHarness::Open(const std::string &keyword, const std::string &line)
{
    dialog = CDialogFactory::Create(keyword);
    step = CTestContainer::CreateTestObject(keyword);
    if (!dialog || !step)
        return false;
    // An empty line leaves the new step with its own defaults.
    if (!line.empty() && !step->ReadLine(line))
        return false;
    if (!dialog->Open(doc.get(), step.get()))
        return false;
    dialog->show();
    dialog->activateWindow();
    // False when the window is not exposed within 30000 ms.
    return QTest::qWaitForWindowExposed(dialog.get(), 30000);
}

void DialogHarness::Type(int editId, const QString &text)
{
    // Focus first so the keys reach this edit; selecting all and deleting clears the old text, so
    // the typed text replaces it instead of being appended.
    auto *edit = Control<QLineEdit>(editId);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

QString DialogHarness::Text(int editId) const
{
    return Control<QLineEdit>(editId)->text();
}

void DialogHarness::Click(int id)
{
    // click() as the user's click would, wherever the button's label ends
    // (a click at the middle of a stretched radio falls beside its text);
    // nothing happens to a disabled or hidden button.
    auto *button = Control<QAbstractButton>(id);
    if (button->isVisible())
        button->click();
}

void DialogHarness::Choose(int comboId, const QString &name)
{
    auto *combo = Control<QComboBox>(comboId);
    // findText gives -1 for a missing name, and index -1 leaves no entry chosen.
    combo->setCurrentIndex(combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void DialogHarness::Select(int listId, const QStringList &names)
{
    auto *box = Control<QListWidget>(listId);
    // Clearing first makes the selection exactly `names`, whatever was selected before.
    box->clearSelection();
    for (int i = 0; i < box->count(); ++i) {
        if (names.contains(box->item(i)->text()))
            box->item(i)->setSelected(true);
    }
}

void DialogHarness::AddToList(int availableId, int addButtonId, const QStringList &names)
{
    Select(availableId, names);
    Click(addButtonId);
}

QStringList DialogHarness::Items(int listId) const
{
    QStringList items;
    const auto *box = Control<QListWidget>(listId);
    for (int i = 0; i < box->count(); ++i)
        items << box->item(i)->text();
    return items;
}

bool DialogHarness::IsChecked(int id) const
{
    return Control<QAbstractButton>(id)->isChecked();
}

bool DialogHarness::Has(int id) const
{
    return dialog && dialog->hasControl(id);
}

bool DialogHarness::IsShown(int id) const
{
    QWidget *widget = dialog ? dialog->findControlWidget(id) : nullptr;
    return widget && widget->isVisible();
}

bool DialogHarness::OkEnabled() const
{
    return Control<QAbstractButton>(CTestDialog::kOk)->isEnabled();
}

bool DialogHarness::PressOk()
{
    Click(CTestDialog::kOk);
    // A refused OK leaves the dialog shown, so invisibility together with Accepted tells a real
    // close.
    return dialog && !dialog->isVisible() && dialog->result() == QDialog::Accepted;
}

bool DialogHarness::PressCancel()
{
    Click(CTestDialog::kCancel);
    return dialog && !dialog->isVisible() && dialog->result() == QDialog::Rejected;
}

int DialogHarness::FocusId() const
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !dialog || !dialog->isAncestorOf(focus))
        return -1;
    const QString name = focus->objectName();
    bool ok = false;
    // Control object names are 'c' followed by the id, so "c1042" gives 1042; any other name gives
    // -1.
    const int id = name.mid(1).toInt(&ok);
    return name.startsWith(QLatin1Char('c')) && ok ? id : -1;
}

std::string DialogHarness::StepLine() const
{
    std::string line;
    if (step)
        step->WriteLine(line);
    return line;
}

std::string DialogHarness::StepListing() const
{
    std::string listing;
    if (step)
        step->GetListing(0, listing);
    return listing;
}

QString DialogHarness::Snap(const QString &keyword, const QString &state) const
{
    const QString folder = QStringLiteral(TESSEL_SCREENSHOT_DIR);
    // The path is returned even without a dialog, when nothing is saved.
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/dialog-%1-%2.png").arg(keyword, state);
    if (dialog)
        dialog->grab().save(path);
    return path;
}

bool DialogHarness::UseLanguage(const QString &language)
{
    return CLanguagePack::Current().LoadFromFolder(TheApp().m_strLanguagesPath,
                                                   language.toStdString());
}

std::map<std::string, std::string> DialogHarness::SampleLines()
{
    std::map<std::string, std::string> lines;
    std::ifstream in(testenv::DataPath("AllStepTypes.lines"));
    for (std::string line; std::getline(in, line);) {
        // Drops the carriage return of CRLF lines. The key is the text before the first comma
        // ("LS,VV,..." gives "LS"), and emplace keeps the first line of a repeated keyword.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.emplace(line.substr(0, line.find(',')), line);
    }
    return lines;
}

void DialogHarness::RestoreEnglish()
{
    CLanguagePack::Current().LoadFromFolder(TheApp().m_strLanguagesPath, "English");
}
