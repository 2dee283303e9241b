#pragma once

#include "ProgramPane.h"

class QLabel;

// A program pane that shows only a short note and edits nothing; it stands in
// until the program pane is built. The view keeps the pane's commands off.
class CPlaceholderPane : public IProgramPane
{
public:
    // `noteId`: the language-pack text the pane shows.
    CPlaceholderPane(int noteId, QWidget *parent);
    ~CPlaceholderPane() override;

    QWidget *widget() override;
    bool IsPlaceholder() const override { return true; }

    int ActiveList() const override { return 0; }
    int SelectedTestIndex() const override { return -1; }
    int TestCount() const override { return 0; }
    std::string KeywordAt(int) const override { return {}; }
    void NewTest(int) override {}
    bool EditTest(int, int, const std::string &) override { return false; }
    void FillListing() override {}
    bool DeleteSelectedTest() override { return false; }
    void AppendChosenTest() override {}
    void EditSelectedTest() override {}
    bool IsListingBox(const QWidget *) const override { return false; }
    bool IsTestChooser(const QWidget *) const override { return false; }
    void Invalidate() override {}

private:
    QLabel *m_pNote;
};
