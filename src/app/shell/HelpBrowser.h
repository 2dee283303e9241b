#pragma once

#include <QObject>
#include <QUrl>

// Opens a help page in the desktop's browser and tells when none opened it:
// at once when there is no way to start one, or as soon as the desktop's
// opener gives up (no program is set up for web pages).
class CHelpBrowser : public QObject
{
    Q_OBJECT

public:
    explicit CHelpBrowser(QObject *parent = nullptr);
    ~CHelpBrowser() override;

    void Open(const QUrl &page);

signals:
    // No browser opened `page`.
    void pageNotOpened(const QUrl &page);
};
