#pragma once

#include "KM4100TestProgramDocument.h"
#include "Part.h"

#include <memory>

class CTestObject;

// The document of the program window: the life cycle (new, save, save as,
// the save question and the file-name prompt), the program check, the
// removal of tests whose terminals left the schematic and the checks of
// external-source tests. Its constructor loads the stored external sources
// from the settings file.
class Document : public CKM4100TestProgramDocument
{
public:
    Document();
    ~Document() override;

    // Reads the test-type list file and sets up an empty program with the
    // default tester ranges. Always true; a missing list is reported.
    bool OnNewDocument();
    bool OnSaveDocument(const std::string &path);
    // Writes the program to `path`; the old file is replaced only by a
    // complete new one. False, with a message, when nothing was written.
    bool SaveProgramFile(const std::string &path);
    // Saves to `path`, or (empty path) asks for a file name first. With
    // `replace` the document takes the path written as its own.
    bool DoSave(const std::string &path, bool replace);
    // What the save dialog starts from: the document's file while its name
    // is one the dialog accepts and is not hidden; otherwise, in the same
    // folder, the file title for that name or (without a file, with
    // `replace`) for the document title, or for "Untitled" when nothing of
    // it is usable. Empty without a file and without `replace`.
    std::string ProposedFileName(bool replace) const;
    // The main window's one title form, after New, Open, Save, Save As and
    // a fetch alike: the part ("Untitled" for none) and `file`, the file's
    // path or what stands for a program that has none.
    static std::string WindowTitle(const std::string &part, const std::string &file);
    // Asks for the file name and takes the part name from its title
    // (PartNameForFileTitle); a title that gives none is refused.
    bool PromptFileName(CPart &part);
    // The part name a chosen file title gives: the title in capitals, or,
    // for the title proposed for `partName` (FileTitleFor), that part name as
    // far as a part name can hold it. Empty when it is no part name.
    static std::string PartNameForFileTitle(const std::string &title, const std::string &partName);
    // A document title or part name as a file title the save dialog
    // accepts: accented letters without their accents, each run of other
    // characters a part name cannot hold as one '-', at most the part-name
    // length, without full stops or blanks in front nor blanks at the end, a
    // slash as '_'. Empty when nothing of it is usable.
    static std::string FileTitleFor(const std::string &name);
    // Offers to save a modified document; false when the user cancelled.
    bool SaveModified();
    // The part-name rule (CPartName::IsValid): the file name of a saved
    // program is its part name, which the save prompt checks and proposes.
    static bool IsValidPartName(const std::string &name);

    // The check before a download and after a load; reports what fails.
    bool CheckProgram() override;
    // Whether every line the program writes holds only the bytes its place
    // may hold, so that a fetch would take it back (CProgramBytes); names
    // the first that would not.
    bool CheckFetchable() const;

    // What the instrument answered before a send: its firmware version, the
    // highest frequency and bias current it reported (a limit it did not
    // report stays at its default and is never reported as its own) and its
    // hardware revision (200 for the KM7100, which is not asked).
    struct InstrumentAnswers
    {
        float version = 0.0f;
        // The version as the instrument wrote it, for the question.
        std::string versionText;
        float maxFrequency = 0.0f;
        bool frequencyReported = false;
        float maxBias = 0.0f;
        bool biasReported = false;
        int revision = 200;
    };
    // The send's check of the program against the instrument's answers and
    // the tester type (TheApp().m_strTesterType): the firmware the program
    // needs (a question), each step against the instrument's limits, the
    // smaller models' limits and the selected source, then CheckProgram.
    // Reports what fails; true when the program may go out.
    bool CheckBeforeSend(const InstrumentAnswers &answers);
    // Removes every test that uses one of `names` (and a TRIM after it).
    void RemoveTestsUsingTerminals(const CStringArray &names);

    // The program edits that follow a parameter dialog's OK, apart from the
    // dialog and usable without the program pane; the caller refills what
    // shows the program. Inserts the new `step` at `position` of `list`, in a
    // list that ends with a BIN before it (the BIN's test names follow and it
    // gives the new test a bin "-1"), and marks the document modified. False,
    // with nothing changed, for a position the list does not have or a full
    // list.
    bool InsertEditedTest(int list, int position, std::unique_ptr<CTestObject> step);
    // A step of the program was changed by its dialog.
    void StepEdited();
    // Gives the trailing BIN of every list the keywords of the tests before it.
    void RebuildBinTestNames();
    // True when the last test of `list` is a BIN.
    bool ListEndsWithBin(int list) const;

    // Reads the external sources stored in the settings file the document
    // keeps them in (SettingsPath) into the document's list, in place of the
    // ones it held; an entry that cannot be read is reported and left out.
    // The constructor calls it.
    void LoadExternalSources();

    // Checks one test against the selected source. `letter` picks the
    // messages: 'S'/'s' before saving, 'D'/'d' before a download.
    bool CheckExternalSourceTest(const CTestObject &test, char letter);
    // The save check of every test of the three lists; false at the first failure.
    bool CheckAllExternalSourceTests();

    // Instrument commands. Each builds its own link for the command; they are
    // built with the link library (DocumentInstrumentCommands.cpp), so only
    // programs that link it may call them.
    //
    // Checks the program against the connected instrument, then sends it.
    bool OnDownloadChecked();
    // Sends the program to the program server (after its password).
    bool OnDownloadToServer();
    // Fetch a program from the instrument, or from the program server by a
    // part name the user enters, into the document.
    bool OnUploadFromInstrument();
    bool OnUploadFromServer();
    // Open- and short-circuit compensation of the program in the instrument.
    void OnMeasureCompensation();
    // Runs the program stored in the instrument and shows the results.
    void OnRunAndShowResults();
    // Sends the program's lines with `tag`: "E_PROG_A" (kind 'A', the
    // instrument) or "E_PROG_S" (kind 'S', the server). Reports the outcome.
    bool DownloadProgram(const std::string &tag, char kind);
    // Fetches a program with `request` and its reply `tag` and loads it.
    // False, with the open program as it was, when nothing whole was fetched
    // or what was fetched does not read.
    bool UploadProgram(const std::string &request, const std::string &tag);
    // Reads `lines` (a fetched program, as it came) in place of the open
    // program, as the file a save of them writes is read. A program that
    // does not read is reported by its sections and leaves the open one as
    // it was: false.
    bool TakeProgram(const CStringArray &lines);
    // One compensation run: 1 short circuit, 2 open circuit. `unmade` (when
    // given) tells whether no compensation could be made at all, told once
    // by the link: the port did not open or went away, the firmware was
    // refused, or the instrument holds no program.
    bool MeasureCompensation(int which, bool *unmade = nullptr);

    // The Save and Save As commands and when they are offered.
    bool OnFileSave();
    bool OnFileSaveAs();
    bool CanSave() const { return IsModified(); }
    bool CanSaveAs() const { return !m_Fixture.IsEmpty(); }

private:
    void readTestTypeList();
};
