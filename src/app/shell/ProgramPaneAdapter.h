#pragma once

#include "ProgramPane.h"

#include <string>

class CProgramEditDialog;
class CTestObject;
class Document;
class View;

// The program pane as the view sees it: the editing pane of the three test
// lists and their chooser behind the view's interface.
class CProgramPaneAdapter : public IProgramPane
{
public:
    // The pane is made a child of `parent`; Qt deletes it with its parent.
    CProgramPaneAdapter(View &view, QWidget *parent);
    ~CProgramPaneAdapter() override;

    // Runs the parameter dialog of `keyword` on `step` of `doc` over
    // `parent`: the one place that turns a step's keyword into its dialog.
    // True on OK.
    static bool RunParameterDialog(Document &doc,
                                   const std::string &keyword,
                                   CTestObject &step,
                                   QWidget *parent = nullptr);

    CProgramEditDialog &Pane() const { return *m_pPane; }

    QWidget *widget() override;
    int ActiveList() const override;
    int SelectedTestIndex() const override;
    int TestCount() const override;
    std::string KeywordAt(int index) const override;
    void NewTest(int index) override;
    bool EditTest(int index, int list, const std::string &keyword) override;
    void FillListing() override;
    bool DeleteSelectedTest() override;
    void AppendChosenTest() override;
    void EditSelectedTest() override;
    bool IsListingBox(const QWidget *w) const override;
    bool IsTestChooser(const QWidget *w) const override;
    void Invalidate() override;

private:
    CProgramEditDialog *m_pPane;
};
