#pragma once

#include "StringArrays.h"
#include "TemplateDialog.h"

#include <string>

class CFixture;

// The two terminal names of a winding (template 106): asked for when a
// winding is added and when a winding gets new names. Names are taken in
// capitals, as the program file holds them. OK closes the dialog only when
// the names keep the schematic's naming rules; nothing reaches the model
// here, the caller writes the names.
class CTerminalEntryDialog : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 106;
    static constexpr int kStartEditId = 1004;
    static constexpr int kFinishEditId = 1005;

    // The control table of the dialog.
    static DialogTemplate Template();

    // A new winding on `side` of `fixture` (not owned).
    CTerminalEntryDialog(char side, CFixture *fixture, QWidget *parent = nullptr);

    // Edits winding `element`: its names fill the two fields.
    void LoadElement(int element);
    // Appends the start, then the finish name.
    void GetNames(CStringArray &names) const;

    // Checks the characters of edit `controlId` against the terminal-name
    // rule (CTerminalName); a bad one is reported with what a name may hold,
    // and the text selected. An empty text passes.
    bool CheckCharacters(int controlId);
    // The naming rules in their order; the first failure is reported.
    bool Validate();

    // The message the naming rules give for these names, 0 when they pass.
    // `element` 0 stands for a new winding.
    static int CheckNames(const CFixture &fixture,
                          int element,
                          char side,
                          const std::string &start,
                          const std::string &finish);

    std::string m_strStart;
    std::string m_strFinish;
    CFixture *m_pFixture;
    int m_nElement = 0; // 0 for a new winding
    char m_chSide;

protected:
    void OnOK() override;
    void showEvent(QShowEvent *event) override;

private:
    void toControls();
    void fromControls();
};
