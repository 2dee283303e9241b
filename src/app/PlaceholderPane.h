#pragma once

#include "ProgramPane.h"
#include "SchematicPane.h"

class QLabel;

// A pane that shows only a short note and edits nothing; it stands in for a
// pane that this build does not have. The view keeps the pane's commands off.
class CPlaceholderPane : public IProgramPane, public ISchematicPane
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

    int Selected() const override { return 0; }
    void SetSelected(int) override {}
    int DragElement() const override { return 1; }
    void SetDragElement(int) override {}
    void ArmAddWinding(int) override {}
    void ArmAddCore() override {}
    void ArmAddScreen() override {}
    void RefreshLayout() override {}
    bool EditWinding(int, const CStringArray &) override { return false; }

private:
    QLabel *m_pNote;
};
