#pragma once

#include "CompensationQuestion.h"
#include "Document.h"
#include "ScopedService.h"
#include "ScriptedMessageService.h"
#include "TesselCommonDialog.h"
#include "TestObject.h"
#include "TrialRunner.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <string>

// One parameter dialog under test, opened from the keyword-to-dialog table
// on the fixture document (see FixtureDocument.h), with message boxes
// answered by the script. Controls are reached by their ids; typing and
// clicking go through the real widgets.
//
//     DialogHarness h;
//     QVERIFY(h.Open("LS", "LS,VV,..."));  // or h.Open("LS") for a new step
//     h.Type(CTesselCommonDialog::kLevelEdit, "100");
//     h.Choose(CCmTrDialog::kHighCombo, "P1");
//     QVERIFY(h.PressOk());
//     QCOMPARE(h.StepLine(), "...");
//     h.Snap("LS", "mode-V");                // screenshots/dialog-LS-mode-V.png
class DialogHarness
{
public:
    DialogHarness();
    ~DialogHarness();
    DialogHarness(const DialogHarness &) = delete;
    DialogHarness &operator=(const DialogHarness &) = delete;

    // Opens the keyword's dialog on a new step (empty `line`) or on the step
    // read from the program line, and shows it. False when the keyword has
    // no dialog, the line is refused or the dialog refuses the step.
    bool Open(const std::string &keyword, const std::string &line = {});

    // The control `id` of the open dialog; an id it does not have (or a
    // control of another kind) throws, as every lookup of the dialog does.
    template<class T>
    T *Control(int id) const
    {
        return dialog ? dialog->control<T>(id) : nullptr;
    }
    // Queries: whether the dialog has a control `id`, and whether it shows
    // it (false for one it hides or does not have).
    bool Has(int id) const;
    bool IsShown(int id) const;
    // Replaces the edit's text by typing `text` into it.
    void Type(int editId, const QString &text);
    QString Text(int editId) const;
    // Clicks a button, radio or check box.
    void Click(int id);
    // Chooses the entry `name` in a combo box (none when it is missing).
    void Choose(int comboId, const QString &name);
    // Selects exactly the entries `names` of a list box (a terminal list).
    void Select(int listId, const QStringList &names);
    // Selects `names` in the available list box and clicks its add button.
    void AddToList(int availableId, int addButtonId, const QStringList &names);
    // The entries of a list box, in order.
    QStringList Items(int listId) const;
    bool IsChecked(int id) const;
    bool OkEnabled() const;
    // Clicks OK; true when the dialog then closed with OK.
    bool PressOk();
    // Clicks Cancel; true when the dialog closed.
    bool PressCancel();
    // The id of the control that has the focus, -1 for none.
    int FocusId() const;

    // The step's program-file line and listing entry.
    std::string StepLine() const;
    std::string StepListing() const;

    // Loads the language pack `language` (the harness starts in English);
    // false when it does not load. RestoreEnglish goes back, for a cleanup.
    bool UseLanguage(const QString &language);
    static void RestoreEnglish();

    // One program line per keyword (test/data/AllStepTypes.lines), by keyword.
    static std::map<std::string, std::string> SampleLines();

    // Saves a picture of the dialog as screenshots/dialog-<keyword>-<state>.png
    // in the build folder and returns its path.
    QString Snap(const QString &keyword, const QString &state) const;

    // The compensation dialog of a trial measurement, scripted: asked only
    // while the application's preference is on, answered `compensate`.
    bool compensate = false;
    // The compensation question answered Cancel (Escape): no trial.
    bool cancelCompensation = false;
    int compensationAsked = 0;

    std::unique_ptr<Document> doc;
    std::unique_ptr<CTestObject> step;
    std::unique_ptr<CTestDialog> dialog;
    ScriptedMessageService messages;

private:
    class ScriptedCompensation : public ICompensationQuestion
    {
    public:
        explicit ScriptedCompensation(DialogHarness &harness)
            : m_harness(harness)
        {}
        Answer AskCompensation() override;

    private:
        DialogHarness &m_harness;
    };
    ScriptedCompensation m_compensation{*this};
    CScopedService<ICompensationQuestion> m_compensationInstalled{m_compensation};
};
