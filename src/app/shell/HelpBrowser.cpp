#include "HelpBrowser.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

CHelpBrowser::CHelpBrowser(QObject *parent)
    : QObject(parent)
{}

CHelpBrowser::~CHelpBrowser()
{
    // An opener still running waits on the browser it started; the browser
    // stays when its opener ends with the program.
    for (QProcess *opener : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        opener->disconnect(this);
        opener->kill();
        opener->waitForFinished();
    }
}

void CHelpBrowser::Open(const QUrl &page)
{
    // The desktop's opener is started here rather than through Qt, which
    // starts it detached and never learns that it found no browser.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(page))
            emit pageNotOpened(page);
        return;
    }
    auto *process = new QProcess(this);
    // What it says goes where the program's messages go; no pipe is left
    // for a browser that outlives the program to write into.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process,
            &QProcess::finished,
            this,
            [this, process, page](int code, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || code != 0)
                    emit pageNotOpened(page);
                process->deleteLater();
            });
    connect(process,
            &QProcess::errorOccurred,
            this,
            [this, process, page](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return;
                emit pageNotOpened(page);
                process->deleteLater();
            });
    process->start(opener, {QString::fromUtf8(page.toEncoded())});
}
