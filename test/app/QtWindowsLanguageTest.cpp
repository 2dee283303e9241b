// Qt's own windows - the print dialog and its overwrite question, page
// setup, the print preview and the file choosers - in the language the user
// chose: every text they show is German or Italian, from Qt's translations
// or, where those lack one, from the language pack. Pictures of each.
#include "AppSandbox.h"
#include "AppTestSupport.h"

#include "Document.h"
#include "HelpPages.h"
#include "LanguagePack.h"
#include "PrintCommands.h"
#include "QtTestMain.h"
#include "TestEnvironment.h"

#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLocale>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

namespace qtwindowslanguagetest {

// Notes every text Qt's windows ask to have translated and answers none,
// so that the translations in use answer as they would without it.
class AskedTexts : public QTranslator
{
public:
    AskedTexts() { QCoreApplication::installTranslator(this); }
    ~AskedTexts() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char *context,
                      const char *source,
                      const char *disambiguation,
                      int n) const override
    {
        if (context && source && *source)
            asked.insert({context, source, disambiguation ? disambiguation : "", n});
        return {};
    }
    bool isEmpty() const override { return false; }

    struct Asked
    {
        QByteArray context;
        QByteArray source;
        QByteArray disambiguation;
        int n;
        bool operator==(const Asked &other) const
        {
            return context == other.context && source == other.source
                   && disambiguation == other.disambiguation && n == other.n;
        }
    };
    mutable QSet<Asked> asked;
};

size_t qHash(const AskedTexts::Asked &asked, size_t seed = 0)
{
    return qHashMulti(seed, asked.context, asked.source, asked.disambiguation, asked.n);
}

// Texts that are the same in English and German or Italian, or no words at
// all: paper and key names, key sequences, units, numbers.
bool needsNoTranslation(const AskedTexts::Asked &asked)
{
    static const QSet<QByteArray> kContexts = {"QPageSize", "QShortcut"};
    // "Standard": the printer's banner page, an Italian word too.
    static const QSet<QByteArray> kSame = {"&Name:",
                                           "Name",
                                           "Computer",
                                           "OK",
                                           "Standard",
                                           "Pica (P\xcc\xb8)",
                                           "Didot (DD)",
                                           "Cicero (CC)"};
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{3}"));
    static const QRegularExpression kKeys(QStringLiteral("^\\w+(\\+\\w+)+$"));
    const QString source = QString::fromUtf8(asked.source);
    return kContexts.contains(asked.context) || kSame.contains(asked.source)
           || !source.contains(kWord) || source.contains(kKeys);
}

// The texts asked for that the translations in use leave in English.
QStringList leftInEnglish(const QSet<AskedTexts::Asked> &asked)
{
    QStringList english;
    for (const AskedTexts::Asked &text : asked) {
        const QString translated = QCoreApplication::translate(
            text.context.constData(),
            text.source.constData(),
            text.disambiguation.isEmpty() ? nullptr : text.disambiguation.constData(),
            text.n);
        if (translated == QString::fromUtf8(text.source) && !needsNoTranslation(text))
            english << QString::fromUtf8(text.context + " \"" + text.source + '"');
    }
    english.sort();
    return english;
}

// A picture of `window` as shown, under build/test/screenshots.
void picture(QWidget &window, const QString &name)
{
    QDir().mkpath(QStringLiteral(TESSEL_SCREENSHOT_DIR));
    QVERIFY(window.grab().save(QStringLiteral(TESSEL_SCREENSHOT_DIR "/%1.png").arg(name)));
}

// A file chooser lists its folder on a thread of its own: the picture
// waits for the list.
void waitForTheFiles(QDialog &dialog)
{
    auto *model = dialog.findChild<QFileSystemModel *>();
    auto *view = dialog.findChild<QTreeView *>();
    if (!model || !view)
        return;
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    if (view->model()->rowCount(view->rootIndex()) == 0)
        QVERIFY(loaded.wait(30000));
}

} // namespace qtwindowslanguagetest

class QtWindowsLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void qtsWindowsSpeakTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "German";
        QTest::newRow("Italian") << "Italian";
    }

    void qtsWindowsSpeakTheChosenLanguage()
    {
        using namespace qtwindowslanguagetest;
        QFETCH(QString, language);
        const QString code = QString::fromStdString(CLanguagePack::Code(language.toStdString()));
        // A desktop of that language: its dates, sizes and file types.
        const QLocale desktop;
        QLocale::setDefault(QLocale(code));
        apptest::Sandbox box;
        box.WriteSettings(language.toStdString(), "/nonexistent/ttyTESSEL");
        box.messages.Plan({IDOK});
        QVERIFY(box.Start());
        box.messages.Clear();
        CTesselApp &app = box.App();
        QList<QUrl> opened;
        app.m_openUrl = [&opened](const QUrl &url) {
            opened << url;
            return true;
        };
        QVERIFY(app.OpenDocumentFile(testenv::DataPath("TX1042.kmp")));
        // Printed to a file that is there: the print dialog asks before it
        // overwrites it.
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("program.pdf"));
        {
            QFile existing(pdf);
            QVERIFY(existing.open(QIODevice::WriteOnly));
        }
        QPrinter &printer = app.PrintCommands().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        AskedTexts asked;

        QString question;
        apptest::WhenModal([&](QDialog &dialog) {
            picture(dialog, "print-dialog-" + code);
            // Its options too, where the pack stands in for Qt's Italian.
            for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
                if (button->text().endsWith(QStringLiteral(">>")))
                    button->click();
            }
            dialog.adjustSize();
            picture(dialog, "print-dialog-copies-" + code);
            if (auto *tabs = dialog.findChild<QTabWidget *>())
                tabs->setCurrentIndex(tabs->count() - 1);
            picture(dialog, "print-dialog-options-" + code);
            // The printer's properties.
            auto *properties = dialog.findChild<QPushButton *>(QStringLiteral("properties"));
            QVERIFY(properties && properties->isEnabled());
            bool propertiesShown = false;
            apptest::WhenModal([&](QDialog &shown) {
                propertiesShown = true;
                picture(shown, "print-properties-" + code);
                shown.reject();
            });
            properties->click();
            QVERIFY(propertiesShown);
            auto *buttons = dialog.findChild<QDialogButtonBox *>();
            QVERIFY(buttons && buttons->button(QDialogButtonBox::Ok));
            apptest::WhenModal([&](QDialog &shown) {
                auto *box = qobject_cast<QMessageBox *>(&shown);
                QVERIFY(box);
                question = box->text();
                picture(*box, "print-overwrite-" + code);
                // F1 in the question: the page of the command that asked.
                QTest::keyClick(box, Qt::Key_F1);
                box->button(QMessageBox::No)->click();
            });
            buttons->button(QDialogButtonBox::Ok)->click();
            dialog.reject();
        });
        QVERIFY(app.MainFrame()->RunCommand(ID_FILE_PRINT));
        QVERIFY2(question.contains(pdf) && !question.contains(QStringLiteral("already exists")),
                 qPrintable(question));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QFileInfo(opened.front().toLocalFile()).fileName(),
                 QString::fromLatin1(CHelpPages::kPrinting.data()));

        const struct
        {
            int command;
            const char *picture;
        } windows[] = {
            {ID_FILE_PRINT_SETUP, "page-setup-"},
            {ID_FILE_PRINT_PREVIEW, "print-preview-"},
            {ID_FILE_OPEN, "file-open-"},
            {ID_FILE_SAVE_AS, "file-save-"},
        };
        for (const auto &window : windows) {
            bool shown = false;
            apptest::WhenModal([&](QDialog &dialog) {
                shown = true;
                waitForTheFiles(dialog);
                picture(dialog, window.picture + code);
                dialog.reject();
            });
            QVERIFY(app.MainFrame()->RunCommand(window.command));
            QVERIFY2(shown, window.picture);
        }

        const QSet<AskedTexts::Asked> texts = asked.asked;
        QVERIFY(texts.size() > 100);
        const QStringList english = leftInEnglish(texts);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral("\n"))));
        QVERIFY(box.messages.Ids().empty());
        testenv::LoadEnglish();
        QLocale::setDefault(desktop);
    }
};

TESSEL_QTEST_MAIN(QtWindowsLanguageTest)
#include "QtWindowsLanguageTest.moc"
