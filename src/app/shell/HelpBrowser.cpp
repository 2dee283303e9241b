#include "HelpBrowser.h"

#include "ConversationGate.h"
#include "DialogText.h"
#include "HelpPages.h"
#include "MessageService.h"
#include "StringIds.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include <filesystem>

CHelpBrowser::CHelpBrowser(QObject *parent)
    : QObject(parent)
{
    connect(this, &CHelpBrowser::pageNotOpened, this, &CHelpBrowser::TellNotOpened);
}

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

void CHelpBrowser::TellNotOpened(const QUrl &page)
{
    // The opener may give up while a conversation runs the waiting events:
    // the message waits for its end.
    if (CConversationGate::IsRunning()) {
        CConversationGate::WhenOver(this, [this, page] { TellNotOpened(page); });
        return;
    }
    ShowMessage(IDS_HELP_NOT_OPENED,
                MsgIcon::Warning,
                MsgButtons::Ok,
                dialogtext::toAnsi(page.toLocalFile()));
}

QUrl CHelpBrowser::PageUrl(const std::string &folder,
                           const std::string &fallback,
                           const std::string &page)
{
    const size_t hash = page.find('#');
    const std::string file = page.substr(0, hash);
    std::string dir = folder;
    if (!std::filesystem::exists(dir + std::string(CHelpPages::kIndex)))
        dir = fallback;
    QUrl url = QUrl::fromLocalFile(dialogtext::fromPath(dir + file));
    if (hash != std::string::npos)
        url.setFragment(QString::fromStdString(page.substr(hash + 1)));
    return url;
}
