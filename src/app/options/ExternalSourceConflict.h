#pragma once

#include "TemplateDialog.h"

#include <functional>

struct ExternalSource;
class CKM4100TestProgramDocument;

// Asked while a program loads whose external source has the name of a stored
// source but other values (template 318). It ends only through its two
// buttons: 1405 stores the loaded values under the stored source's index;
// 1497 lets the user pick a stored source, which the loaded record then
// becomes. Escape does not close it.
class CExternalSourceConflict : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 318;
    static constexpr int kText = 1496;
    static constexpr int kKeepLoaded = 1405;
    static constexpr int kPickStored = 1497;

    CExternalSourceConflict(ExternalSource &loaded,
                            int index,
                            CKM4100TestProgramDocument &doc,
                            QWidget *parent = nullptr);

    // The source list the pick runs; tests drive it before it is shown.
    void SetBeforePick(std::function<void(QDialog &)> hook) { m_beforePick = std::move(hook); }

protected:
    void OnCancel() override {}

private:
    void onKeepLoaded();
    void onPickStored();

    ExternalSource &m_loaded;
    int m_nIndex;
    CKM4100TestProgramDocument &m_doc;
    std::function<void(QDialog &)> m_beforePick;
};
