#pragma once

#include "ProgressWindow.h"

#include <QDialog>

class QLabel;
class QProgressBar;

// The modeless progress window of the link's long operations (template 213):
// a status text (control 1147) and a bar (1404) with a companion control
// (1485) shown and hidden together with it. The link steps it through
// IProgressWindow; it never takes the focus from the main window's work and
// offers no cancel.
class CMessageBoxDialog : public QDialog, public IProgressWindow
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 213;
    static constexpr int kStatusTextId = 1147;
    static constexpr int kProgressBarId = 1404;
    static constexpr int kProgressCompanionId = 1485;

    // Shown at once, centred; the bar runs from 0 to 100.
    explicit CMessageBoxDialog(QWidget *parent = nullptr);
    ~CMessageBoxDialog() override;

    void SetCaption(const std::string &text) override;
    void SetStatusText(const std::string &text) override;
    void SetRange(int lower, int upper) override;
    void StepBy(int amount, bool wrap) override;
    void ShowProgress() override;
    void HideProgress() override;

    int Position() const { return m_nPosition; }

protected:
    // The operations it shows cannot be cancelled half-way (a firmware
    // download least of all), so neither Escape nor the title bar closes it:
    // the window goes when its operation ends.
    void reject() override {}
    void closeEvent(QCloseEvent *event) override;

private:
    // The window's size to its text and controls, about its centre.
    void fitToText();

    int m_nPosition = 0;
    QLabel *m_pStatus;
    QProgressBar *m_pBar;
    QLabel *m_pCompanion;
};
