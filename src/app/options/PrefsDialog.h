#pragma once

#include "TemplateDialog.h"

// The preferences (template 306): whether a trial measurement first asks
// about compensation; button 1481 restores that default.
class CPrefsDialog : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 306;
    static constexpr int kCompensationCheckId = 1480;
    static constexpr int kDefaultsButtonId = 1481;

    explicit CPrefsDialog(bool measureCompensation, QWidget *parent = nullptr);
    static DialogTemplate Template();

    bool m_bMeasureCompensation;

protected:
    void OnOK() override;
};
