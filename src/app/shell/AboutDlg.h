#pragma once

#include "TemplateDialog.h"

class CBigIcon;

// The about box (template 100): the program's icon, name, version and maker.
class CAboutDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 100;
    static constexpr int kIconId = 1251;
    static constexpr int kVersionId = 1252;
    static constexpr int kCopyrightId = 1253;

    explicit CAboutDlg(QWidget *parent = nullptr);
    static DialogTemplate Template();

private:
    CBigIcon *m_pIcon;
};
