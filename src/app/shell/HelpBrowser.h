#pragma once

#include <QObject>
#include <QUrl>

#include <string>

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
    // Tells that no browser opened `page`, naming its file; never inside a
    // conversation with the instrument.
    void TellNotOpened(const QUrl &page);

    // The file of `page` ("name.html" or "name.html#section") in `folder`,
    // or in `fallback` where `folder` holds no help pages, with its section.
    static QUrl PageUrl(const std::string &folder,
                        const std::string &fallback,
                        const std::string &page);

signals:
    // No browser opened `page`.
    void pageNotOpened(const QUrl &page);
};
