#pragma once

#include "KM4100TestProgramDocument.h"
#include "TemplateDialog.h"

#include <QString>

#include <array>
#include <map>
#include <string>

// The program options (template 113): fixture line, header options, second
// header line, audit value, custom text and the program's external source.
// The document changes only on an OK whose checks all pass, and then only
// in what the user changed: what the window has no control for, and what a
// control left alone shows of a program made elsewhere, stay as the
// program holds them.
class CConfigureDialog : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 113;
    static constexpr int kFixture = 1214;
    static constexpr int kNumber = 1210; // second header line, number
    static constexpr int kCount = 1506;  // second header line, count
    static constexpr int kAudit = 1212;
    static constexpr int kCountOn = 1065;
    static constexpr int kNumberOn = 1066;
    static constexpr int kSource = 1487;
    static constexpr int kEditSources = 1488;
    static constexpr int kCustomTextOn = 1530;
    static constexpr int kFirstCustomLine = 1531;
    static constexpr int kCustomLines = CKM4100TestProgramDocument::kCustomLines;
    // Position 4, when the instrument stops on a failed test: '0' off, '1'
    // at the first failure, '3' at the end of the test.
    static constexpr int kStopOnFailureRadio = 1067;
    static constexpr int kStopAtFirstFailure = 1590;
    static constexpr int kStopAtEndOfTest = 1591;
    static constexpr int kFormatRadio = 1070; // position 13: '0', 'D', 'F'
    static constexpr int kFormatD = 1071;
    static constexpr int kFormatF = 1072;
    // Check boxes of the header positions 0 to 7 (4 is the radio run) and 11.
    static constexpr int kPosition0Check = 1211;
    static constexpr int kPosition1Check = 1057;
    static constexpr int kPosition2Check = 1061;
    static constexpr int kPosition3Check = 1215;
    static constexpr int kPosition5Check = 1064;
    static constexpr int kPosition6Check = 1216;
    static constexpr int kPosition7Check = 1363;
    static constexpr std::array<int, 8> kPositionChecks = {kPosition0Check,
                                                           kPosition1Check,
                                                           kPosition2Check,
                                                           kPosition3Check,
                                                           0,
                                                           kPosition5Check,
                                                           kPosition6Check,
                                                           kPosition7Check};
    static constexpr int kPosition11Check = 1068;
    // Under the lines of custom text: how many more lines the program holds
    // than the window shows, kept as they are; hidden when it holds none.
    static constexpr int kMoreCustomLines = 1109;

    static constexpr int kFixtureLength = CKM4100TestProgramDocument::kFixtureLength;
    static constexpr int kCustomLineLength = CKM4100TestProgramDocument::kCustomLineLength;

    CConfigureDialog(CKM4100TestProgramDocument &doc, QWidget *parent = nullptr);

    // Loads the controls from the document and runs the dialog; IDOK or IDCANCEL.
    int EditDocument();
    // The same start without running it (tests and pictures).
    void LoadFromDocument();

protected:
    void OnOK() override;

private:
    // A text of the window as OK takes it, and the first character of what
    // the user typed or changed in it that its line may not hold (0 for
    // none).
    struct Edited
    {
        std::string text;
        char refused = 0;
    };
    Edited edited(int id) const;
    // What control `id` shows now: an entry's text, a check box's tick, a
    // radio run's value, the source's line.
    QString state(int id) const;
    // Whether the user changed control `id` from what it showed when the
    // window opened.
    bool changed(int id) const;
    void showMoreCustomLines();
    void fillSources();
    void onEditSources();
    void enableNumberEdits();

    CKM4100TestProgramDocument &m_doc;
    // What each control showed when the window opened, by id; for the
    // texts of the program (the fixture line, the lines of custom text, the
    // audit value) also the text as the program held it.
    struct Opened
    {
        std::string text;
        QString shown;
    };
    std::map<int, Opened> m_opened;
};
