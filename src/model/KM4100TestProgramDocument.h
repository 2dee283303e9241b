#pragma once

#include "ExternalSource.h"
#include "Fixture.h"
#include "ProgramLayout.h"
#include "ProgramLines.h"
#include "StringArrays.h"
#include "TestContainer.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class IDocumentDialogs;
class IDocumentViews;

// The data of one test program and its ".kmp" file form: the writer
// (WriteProgram), the reader (LoadProgramFile, ParseProgram with one reader
// per section) and the external sources a program may name. Document adds the
// life cycle, the checks and the instrument commands.
//
// Program files are 8-bit text with CR LF line ends on every platform. They
// are read in pieces of at most 255 characters; ";" starts a comment and
// everything after the first "]" of a line is dropped; section headers and
// keywords compare exactly.
class CKM4100TestProgramDocument
{
public:
    static constexpr const char *kDefaultHeaderOptions = "00000000000010";
    static constexpr const char *kDefaultHeader2 = "0,0,0,0";
    static constexpr const char *kDefaultAudit = "10";
    // What the program options hold: the options window checks its entries
    // against these, and the help pages state them.
    static constexpr int kFixtureLength = 20;
    static constexpr int kCustomLines = 7;
    static constexpr int kCustomLineLength = 28;
    // The second header line's count and number, when ticked, and the audit value.
    static constexpr long kCountLow = 0;
    static constexpr long kCountHigh = 30000;
    static constexpr double kNumberLow = 0.001;
    static constexpr double kNumberHigh = 50.0;
    static constexpr long kAuditLow = 1;
    static constexpr long kAuditHigh = 999;
    // The reader takes at most this many characters of a line at once; the
    // rest of a longer line becomes a line of its own (CProgramLines).
    static constexpr size_t kMaxReadPiece = CProgramLines::kMaxReadPiece;

    CKM4100TestProgramDocument();
    virtual ~CKM4100TestProgramDocument();
    CKM4100TestProgramDocument(const CKM4100TestProgramDocument &) = delete;
    CKM4100TestProgramDocument &operator=(const CKM4100TestProgramDocument &) = delete;

    // The windows and dialogs the document talks to (not owned; null for none).
    void SetViews(IDocumentViews *views) { m_pViews = views; }
    void SetDialogs(IDocumentDialogs *dialogs) { m_pDialogs = dialogs; }
    IDocumentViews &Views() const;
    IDocumentDialogs &Dialogs() const;
    void UpdateAllViews();

    // The framework's document state.
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    const std::string &GetPathName() const { return m_strPathName; }
    // Sets the path and makes its file name the document's title (a text,
    // fileio::PathText).
    void SetPathName(const std::string &path);
    const std::string &GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string &title) { m_strTitle = title; }

    // A step whose line would not read back as written (see WriteProgram).
    struct UnreadableStep
    {
        int list = -1;     // 0 Listing, 1 Audit, 2 Diagnostic; -1 for none
        int position = -1; // from 0
        std::string line;
    };
    // Appends the program's lines (no line ends) to `lines`. False when a line
    // could not be read back as written (see kMaxReadPiece); `overlong` then
    // receives the first such line. With `unreadable`, every step line is also
    // read back by a new step of its type and written again; the first that
    // does not come back identical makes the result false and is described
    // there. The lines are complete either way.
    bool WriteProgram(CStringArray &lines,
                      std::string *overlong = nullptr,
                      UnreadableStep *unreadable = nullptr) const;
    // Empties the document, then loads the file. The application's Open
    // sets the path name after a successful open, as the framework did.
    bool OnOpenDocument(const std::string &path);
    // True when the file was read and its program loaded. A file that cannot
    // be read is reported; an empty one gives false without a message.
    bool LoadProgramFile(const std::string &path);
    // Rebuilds the document from program lines (a file's or an upload's). On
    // failure the document is emptied and the failed section reported.
    bool ParseProgram(const CStringArray &lines);
    // Back to an empty program. The sources, the selected source, the
    // removed-position logs and the tester-range table stay.
    virtual void DeleteContents();
    // Exchanges the program with `other`'s: what DeleteContents empties, the
    // removed-position logs, the selected source, the path, the title and
    // the modified flag. The sources, the test types and the tester-range
    // table stay with each.
    void SwapProgram(CKM4100TestProgramDocument &other);
    // The program check run after a successful parse; the document class gives it.
    virtual bool CheckProgram() { return false; }
    // Fills the tester-range table with its defaults.
    bool InitTesterLimits();
    // Marks the document modified when it holds a test or a connection.
    void SetModifiedIfNotEmpty();

    // True when every character is allowed; otherwise reports the first bad one.
    static bool CheckNameChars(const std::string &text);
    // The first character of `text` that IsAllowedChar refuses; 0 when none.
    static char FirstRefusedChar(std::string_view text);
    // A character of a fixture line or a line of custom text: one a part
    // name may hold (CPartName), of either case, or a line end. (A terminal
    // name has a rule of its own, CTerminalName.)
    static bool IsAllowedChar(char c);
    // The step a program's line reads as, alone (a BIN step knowing no step
    // before it); null for a line the reader refuses.
    static std::unique_ptr<CTestObject> ReadStep(const std::string &line);

    // External sources. `fieldCount` is 8 for a program-file line, 10 for a settings entry.
    static bool ParseExternalSourceLine(const std::string &line,
                                        ExternalSource &record,
                                        int fieldCount);
    bool AddExternalSource(const std::string &line, int fieldCount);
    // Finds, adds or reconciles a program's source and selects it.
    bool MergeExternalSource(const std::string &line, int fieldCount);
    // The external-source dialogs' store: `source` becomes source `index`
    // (1 to the number of sources; the number appends) and its settings entry
    // is written in the ten-field form. False when the index is out of range
    // or the settings file could not be written (the array is updated all the same).
    bool StoreExternalSource(int index, const ExternalSource &source);
    // Removes source `index` (1 to the number of sources less one) and
    // closes up the settings entries behind its own, every one moved down
    // by one key as it stands, with "none" after the last. False when the
    // index is out of range.
    bool RemoveExternalSource(int index);
    // The selected source, or null for none.
    const ExternalSource *GetSelectedSource() const;

    // The program.
    CTestContainer m_TestContainer;
    CFixture m_Fixture;
    std::string m_strPartName;
    std::string m_strFixture;
    std::string m_strHeaderOptions
        = kDefaultHeaderOptions; // option characters; index 8 "1" writes m_strHeader2
    std::string m_strHeader2 = kDefaultHeader2;
    std::string m_strAudit = kDefaultAudit;
    bool m_bCustomText = false;
    CStringArray m_arCustomText;
    // Element 0 is the placeholder "None"; the document owns the records.
    std::vector<std::unique_ptr<ExternalSource>> m_arExternalSources;
    int m_nSelectedSource = 0; // 0 = no source
    // The name source `index` is shown and printed with: the placeholder in
    // the user's language, the others as stored; empty past the end.
    std::string SourceDisplayName(size_t index) const;
    bool m_bLoaded = false;
    // The file name of the path last loaded or saved (after its last "/" or
    // "\"), as a text for the printout (fileio::PathText).
    std::string m_strFileName;
    // One line per test type, each beginning with its keyword (the program pane's chooser).
    CStringArray m_arTestTypes;

    // The settings file the document's external sources are stored in, read
    // and written by the document and the external-sources dialog alike: the
    // application's "Tessel.ini".
    const std::string &SettingsPath() const;

protected:
    // The settings file's section of the external sources, and its keys.
    static constexpr const char *kSourcesSection = "External Sources";
    static std::string SourceKey(int n);
    // The number of the settings key source `index` stands under (the
    // number of sources: the key a new one takes). An entry the loading
    // could not read keeps its key, so the numbers run past the indexes
    // behind it.
    int SourceKeyNumber(int index) const;
    // The keys of the settings entries the loading could not read, in
    // ascending order.
    std::vector<int> m_arUnreadSourceKeys;

private:
    // A section of the lines being read, as the program's layout took them.
    struct Taken
    {
        const CStringArray &lines;
        const CProgramLayout &layout;
        const CProgramLayout::Span &span;
        // The section's lines the layout took as `what`, in order.
        std::vector<std::string_view> Lines(CProgramLayout::Line what) const;
    };
    bool addTestFromLine(const std::string &line, int list);
    bool readDefinitionSection(const Taken &taken);
    bool readPartSection(const Taken &taken);
    bool readFixtureSection(const Taken &taken);
    void readSchematicSection(const Taken &taken);
    bool readHeaderSection(const Taken &taken);
    bool readTestSection(const Taken &taken, int list);
    bool readAuditSection(const Taken &taken);
    void readCustomTextSection(const Taken &taken);
    bool readExternalSourceSection(const Taken &taken);
    // Adds the connection of a schematic line; false, with nothing added,
    // for a line it cannot take.
    bool readSchematicLine(const std::string &line);
    // The schematic lines the last parse could not take, one a line.
    std::string unreadSchematicText() const;

    bool m_bModified = false;
    // Set while parsing when a test line found its list full.
    bool m_bTestListFull = false;
    // The schematic lines the parse could not take, as they stand.
    CStringArray m_arUnreadSchematic;
    std::string m_strPathName;
    std::string m_strTitle;
    IDocumentViews *m_pViews = nullptr;
    IDocumentDialogs *m_pDialogs = nullptr;
};
