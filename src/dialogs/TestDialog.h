#pragma once

#include "StringArrays.h"
#include "TemplateDialog.h"
#include "TrialRunner.h"

#include <QKeySequence>

#include <functional>
#include <string>
#include <vector>

class Document;
class CTestObject;
class TesselLink;
struct TesterRange;

// Root of every test-parameter dialog: runs modally on one step of one
// document and ends with OK (the step rewritten) or Cancel (the step as it
// was). It owns the life cycle and the small services every dialog shares:
// placement, terminal-to-pin conversion, the speed and polarity letters, the
// instrument model and the trial measurement.
//
// Life cycle (Open): loadFromStep for an existing step, toControls,
// PlaceDialog, finishOpen, UpdateControls. OK: fromControls (a text that does
// not parse stays, with a message), checkValues (the dialog's checks in
// order; the first failure shows its message and focuses its control),
// checkStoredLine (the line OK would store fits the program file),
// storeToStep, accept. Cancel leaves the step alone. Each exchange runs the
// framework's part first (the rows of the dialog's entries).
class CTestDialog : public CTemplateDialog
{
    Q_OBJECT

public:
    // Control ids every parameter dialog shares.
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kLogo = 3;
    static constexpr int kMeasure = 1006;
    static constexpr int kSpeedShort = 1031;
    static constexpr int kSpeedMedium = 1032;
    static constexpr int kSpeedLong = 1035;
    static constexpr int kPolarityPlus = 1102;
    static constexpr int kPolarityMinus = 1103;
    static constexpr int kPolarityAny = 1104;

    CTestDialog(DialogTemplate table, int titleId, QWidget *parent = nullptr);
    ~CTestDialog() override;

    // The key that presses Measure in every parameter window, beside the
    // letter it may answer: one that no window and no menu uses for
    // anything else, named in its tooltip.
    static QKeySequence MeasureKey();

    // Runs the dialog modally on `step` of `document` (neither owned).
    // Returns 1 (OK, the step rewritten) or 2 (Cancel, or a step this
    // dialog does not edit).
    int EditModal(Document *document, CTestObject *step);
    // Loads the step into the controls without running the dialog (what
    // EditModal does first); false for a step of another type.
    bool Open(Document *document, CTestObject *step);
    // Modeless editing is never used; kept for the contract.
    virtual int CreateModeless(Document *, CTestObject *) { return 0; }
    // Enables OK exactly when every entry of the dialog is complete.
    virtual void UpdateControls();

    // A new step is one whose keyword is still empty.
    bool IsNewStep() const;
    Document *document() const { return m_pDocument; }
    CTestObject *test() const { return m_pTest; }
    // The tester's range pair `index` of the document's limits: the one
    // place dialogs reach into them for their range checks.
    const TesterRange &TesterPair(int index) const;

    // Moves the dialog, frame included, to the bottom right of the window it
    // was opened over (its parent's), keeping its size. As it shows, the
    // window placement (WindowPlacement.h) moves it onto the screen where
    // that corner would put it partly off.
    void PlaceDialog();
    static float Clamp(float value, float lo, float hi);

    // The fixture pin of the terminal chosen in a pair combo box: 0 after
    // a message naming the combo (nothing chosen; the focus goes to it) or
    // message 71 (not wired), -1 for "(none)".
    int GetTerminalNumber(int comboId);
    // Whether the list box `listBoxId` holds a terminal; false after a
    // message naming it, with the focus on `focusId`, where the user adds
    // one.
    bool HasListTerminals(int listBoxId, int focusId);
    // The name a user knows the control `id` by: what a screen reader says
    // of it, in the text of the packs.
    std::string ControlName(int id) const;
    // The pins of all names of a list box (or array), blank-separated; "*"
    // for none; empty after message 71 when a name has no pin.
    std::string GetListTerminalNumbers(int listBoxId);
    std::string GetArrayTerminalNumbers(const CStringArray &names);
    // 'S' (1031), 'L' (1035) or 'M'.
    char GetSpeedChar() const;
    // '+' (1102), '-' (1103) or the apostrophe for none.
    char GetPolarityChar() const;
    std::string GetTesterType() const;
    // Asks the instrument for its model, which CTesterIdentity keeps as the
    // tester type; false after message 72 (no link) or 81022 (no answer;
    // the type is then KM7100).
    bool IdentifyTester(std::string &model);

    // The trial measurement of Measure (1006), which the framework wires to
    // it: never while one runs, nor before a step is open. The dialog reads
    // and checks its entries, builds a TrialRequest, calls RunTrial and
    // shows the reading; OK is updated after it.
    virtual void OnMeasure() {}

    // What differs from one dialog's trial measurement to the next.
    struct TrialRequest
    {
        // The request line (without its tag); built again for the repeat.
        // Empty: nothing is sent (the builder has shown why).
        std::function<std::string()> line;
        // CTrialRunner mode bits of the first measurement: kRepeat where
        // the instrument has no level to choose (an over-range reading is
        // an error at once), 0 where it may choose it; kBiasTest.
        int mode = CTrialRunner::kRepeat;
        // When the instrument asks to choose the level and the user
        // agrees: the dialog's level becomes "*"; true measures again
        // with it, false keeps the first reading.
        std::function<bool()> automaticLevel;
        // Whether the line fits one request, with the message when not;
        // CTrialLine::Fits when empty.
        std::function<bool(const std::string &)> fits;
    };
    struct TrialReading
    {
        float value = 0.0f;
        char unit = 0;               // or the polarity letter, as the instrument sent it
        bool automaticLevel = false; // the instrument chose the level
    };
    // The one trial measurement: request (with the step's compensation
    // needs), status decoding, and the repeat with "*" on the instrument's
    // request. False when nothing was measured (the message was shown).
    bool RunTrial(const TrialRequest &request, TrialReading &reading);
    // A fixed line with no level the instrument could choose.
    bool RunTrial(const std::string &line, TrialReading &reading)
    {
        return RunTrial({[&line] { return line; }, CTrialRunner::kRepeat, {}, {}}, reading);
    }

    bool RunCompensation(int kind, TesselLink &link);
    bool RequestConditions();
    bool RequestXY();
    bool IsMeasuring() const { return m_bMeasuring; }

    // The control ids the framework's handlers of this dialog rely on; the
    // table test checks that the template holds them.
    virtual std::vector<int> RequiredIds() const { return {kOk, kCancel}; }

    // Shared with the trial measurement of every dialog.
    int m_nCondRequest = 0;
    float m_fCondCurrent = 0.0f;
    float m_fCondVoltage = 0.0f;
    float m_fCondFrequency = 0.0f;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    bool m_bModeless = false;

    // Message helpers: the text by its number through the message service,
    // then the focus on `controlId` (-1: none) with its text selected.
    void ShowError(int messageId, int controlId = -1);
    // Yes/No with the exclamation icon; true when the answer was not Yes
    // (Yes means go back and correct).
    bool AskYesNo(int messageId, int controlId = -1);
    void FocusControl(int controlId);

    // Stores the dialog's values into `target`, a step of the same class,
    // as OK stores them into the step: a trial of the line before anything
    // is written into the step itself.
    void StoreInto(CTestObject &target);

protected:
    // Data exchange of the concrete dialog, each after the framework's own
    // part (its rows, CTesselCommonDialog): what no row covers.
    // True when the dialog edits steps of this class.
    virtual bool acceptsStep(const CTestObject &step) const = 0;
    // Step fields into the dialog's members (existing steps only).
    virtual void loadFromStep() {}
    // Members into the controls.
    virtual void toControls() {}
    // Controls into the members; false (with a message, focus on the
    // control) when a text does not parse.
    virtual bool fromControls() { return true; }
    // The dialog's checks in order; false after the first failure's message.
    virtual bool checkValues() { return true; }
    // After the dialog's checks: whether the line OK would store comes back
    // from a program file as written; false after the message. The
    // framework's, for the dialogs whose lines carry terminal lists.
    virtual bool checkStoredLine() { return true; }
    // Members into the step, keyword included.
    virtual void storeToStep() {}
    // The framework's part of each exchange, before the hook of the same
    // step: none here.
    virtual void loadFields() {}
    virtual void showFields() {}
    virtual bool readFields() { return true; }
    virtual void storeFields(CTestObject &) {}
    // Before loadFromStep (terminal names) and after toControls (terminal
    // controls, limit mode); the bases chain them.
    virtual void prepareOpen() {}
    virtual void finishOpen() {}
    // Whether every entry is complete (OK enabled); the bases chain it.
    virtual bool isInputComplete() const { return true; }

    QString controlHelp(int id, const QWidget *control) const override;
    // The dialog takes its corner again as it shows: its size is final only
    // once the limit mode has chosen its rows.
    void showEvent(QShowEvent *event) override;
    void OnOK() override;
    void OnCancel() override;
    void closeEvent(QCloseEvent *event) override;

private:
    // One request of RunTrial (see CTrialRunner): 0 failed, 1 measured, 3
    // repeat with an automatic level. Measure, OK and Cancel are disabled
    // while it runs; the reported conditions land in m_fCond*.
    int MeasureOnTester(const std::string &line, float &value, char &unit, int needs, int mode);

    Document *m_pDocument = nullptr;
    CTestObject *m_pTest = nullptr;
    bool m_bMeasuring = false;
};
