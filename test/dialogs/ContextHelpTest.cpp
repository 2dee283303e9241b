// Context help in every parameter dialog: in context-help mode (and on
// Shift+F1 over the focused control) a numeric entry says its unit and the
// range its check holds it to, in the user's language; every other control
// says what it does.
#include "CmTrLmDialog.h"
#include "ControlHelp.h"
#include "DialogFactory.h"
#include "DialogHarness.h"
#include "DialogText.h"
#include "FieldBinder.h"
#include "LanguageRows.h"
#include "QtTestMain.h"
#include "Reach.h"
#include "SURGDialog.h"
#include "StringIds.h"
#include "TesselCommonDialog.h"
#include "TestEnvironment.h"
#include "WithstandDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QWhatsThis>
#include <QtTest>

namespace contexthelptest {

// Clicks `control` in context-help mode; true when the mode showed a line
// for it (the mode ends and the line's popup is up). The popup is closed.
bool clickInContextHelpMode(QWidget *control)
{
    QWhatsThis::enterWhatsThisMode();
    QTest::mouseClick(control, Qt::LeftButton);
    QWidget *popup = QApplication::activePopupWidget();
    const bool shown = !QWhatsThis::inWhatsThisMode() && popup && popup->inherits("QWhatsThat");
    if (QWhatsThis::inWhatsThisMode())
        QWhatsThis::leaveWhatsThisMode();
    if (popup)
        popup->close();
    return shown;
}

// The texts the range check of `edit` writes for its bounds, its unit after each.
QStringList checkedBounds(const CFieldBinder::FieldFacts &facts)
{
    const QString unit = CControlHelp::RangeUnit(dialogtext::packText(facts.message));
    const QString own = facts.units < 0 ? dialogtext::fromAnsi(facts.unit) : QString();
    return {CControlHelp::Bound(dialogtext::fromAnsi(facts.lowText), unit, own),
            CControlHelp::Bound(dialogtext::fromAnsi(facts.highText), unit, own)};
}

// A picture of `dialog` with the line its control shows on Shift+F1.
void snapWithLine(QWidget &dialog, QWidget *popup, const QString &name)
{
    const QRect area = dialog.frameGeometry().united(popup->geometry());
    QImage picture(area.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(dialog.geometry().topLeft() - area.topLeft(), dialog.grab());
    painter.drawPixmap(popup->geometry().topLeft() - area.topLeft(), popup->grab());
    painter.end();
    QDir().mkpath(QStringLiteral(TESSEL_SCREENSHOT_DIR));
    picture.save(QStringLiteral(TESSEL_SCREENSHOT_DIR "/%1.png").arg(name));
}

} // namespace contexthelptest

class ContextHelpTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (QWhatsThis::inWhatsThisMode())
            QWhatsThis::leaveWhatsThisMode();
        DialogHarness::RestoreEnglish();
    }

    void languages_data() { testenv::AddLanguageRows(); }

    // Every numeric entry of every dialog, clicked in context-help mode,
    // names itself, its unit radios and the bounds its range check takes;
    // every other control has a line of its own.
    void everyEntrySaysItsUnitAndRange_data() { languages_data(); }
    void everyEntrySaysItsUnitAndRange()
    {
        QFETCH(QString, language);
        int ranged = 0;
        QStringList problems;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            DialogHarness h;
            QVERIFY(h.UseLanguage(language));
            QVERIFY2(h.Open(keyword), keyword.c_str());
            const QString where = QString::fromStdString(keyword) + ": ";
            // A dialog without numeric entries (OUT) has no binder.
            auto *common = dynamic_cast<CTesselCommonDialog *>(h.dialog.get());
            for (const ControlSpec &row : common ? common->Table() : DialogTemplate()) {
                const auto facts = common->EntryFacts(row.id);
                auto *edit = facts ? h.Control<QLineEdit>(row.id) : nullptr;
                if (!edit || !edit->isVisible())
                    continue;
                if (!contexthelptest::clickInContextHelpMode(edit))
                    problems << where + QStringLiteral("no line on %1").arg(row.id);
                const QString line = edit->whatsThis();
                // The user offset and the load compensation say only that
                // they are numbers.
                const bool checked = facts->ranged && facts->kind != CFieldBinder::Kind::Offset
                                     && facts->kind != CFieldBinder::Kind::Compensation;
                QStringList said;
                if (checked) {
                    ++ranged;
                    said = contexthelptest::checkedBounds(*facts);
                } else {
                    said << dialogtext::packText(IDS_CONTEXT_NUMBER).section("%s", 1).trimmed();
                }
                said << CControlHelp::Name(edit);
                if (QButtonGroup *units
                    = facts->units >= 0 ? common->radioGroup(facts->units) : nullptr) {
                    for (QAbstractButton *radio : units->buttons()) {
                        if (radio->isVisible())
                            said << reach::PlainText(radio->text());
                    }
                }
                for (const QString &part : said) {
                    if (part.isEmpty() || !line.contains(part))
                        problems << where + line + QStringLiteral(" lacks ") + part;
                }
            }
            for (QWidget *control : h.dialog->findChildren<QWidget *>()) {
                if (control->isVisible() && control->focusPolicy() != Qt::NoFocus
                    && !control->objectName().startsWith(QLatin1String("qt_"))
                    && control->whatsThis().isEmpty())
                    problems << where + control->objectName() + QStringLiteral(" has no line");
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QVERIFY(ranged > 53);
    }

    // What the instrument takes, written out: the line names the bounds of
    // the default tester ranges in the check's own units, and follows the
    // drive the unit radios choose.
    void theLinesNameTheTestersRanges_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("radio"); // clicked first; 0: none
        QTest::addColumn<QString>("line");
        using D = CTesselCommonDialog;
        QTest::newRow("LS level") << "LS" << D::kLevelEdit << 0
                                  << "Level: from 1.0000 mV to 5.0000 V. Unit: mV, V, mA, chosen "
                                     "beside the entry.";
        QTest::newRow("LS level as a current")
            << "LS" << D::kLevelEdit << D::kLevelCurrentCheck
            << "Level: from 20.000 \u00B5A to 100.00 mA. Unit: mV, V, mA, chosen beside the entry.";
        // A tolerance in percent says so, as the unit beside it does.
        QTest::newRow("LS minus tolerance")
            << "LS" << int(CCmTrLmDialog::kMinusEdit) << int(CCmTrLmDialog::kModePercent)
            << "Minus tolerance: from 0 % to 99.99 %.";
        QTest::newRow("LS frequency")
            << "LS" << D::kFrequencyEdit << 0
            << "Frequency: from 20.000 Hz to 3.0000 MHz. Unit: Hz, kHz, MHz, chosen beside the "
               "entry.";
        QTest::newRow("ACRT time") << "ACRT" << CWithstandDialog::kTimeEdit << 0
                                   << "Test time: from 1.0000 s to 30.000 s.";
        // A count's bounds as its check writes them, with no unit.
        QTest::newRow("SURG impulses") << "SURG" << CSURGDialog::kImpulsesEdit << 0
                                       << "Number of impulses: from 1.0000 to 99.000.";
    }
    void theLinesNameTheTestersRanges()
    {
        QFETCH(QString, keyword);
        QFETCH(int, edit);
        QFETCH(int, radio);
        QFETCH(QString, line);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        QWidget *control = h.Control<QWidget>(edit);
        QVERIFY(control);
        // The line follows the click once the dialog has taken it.
        if (radio) {
            h.Click(radio);
            QTRY_COMPARE_WITH_TIMEOUT(control->whatsThis(), line, 30000);
        }
        QVERIFY(contexthelptest::clickInContextHelpMode(control));
        QCOMPARE(control->whatsThis(), line);
    }

    // Shift+F1 over the focused control shows its line, in the user's
    // language; the picture shows it on the LS dialog's level.
    void shiftF1ShowsTheFocusedControlsLine_data() { languages_data(); }
    void shiftF1ShowsTheFocusedControlsLine()
    {
        QFETCH(QString, language);
        static const QMap<QString, QString> kSuffix
            = {{"English", "en"}, {"German", "de"}, {"Italian", "it"}};
        DialogHarness h;
        QVERIFY(h.UseLanguage(language));
        QVERIFY(h.Open("LS"));
        QVERIFY(QTest::qWaitForWindowActive(h.dialog.get(), 30000));
        // (OK is greyed until the new step's entries are complete.)
        for (int id :
             {CTesselCommonDialog::kLevelEdit, CTestDialog::kCancel, CTestDialog::kSpeedShort}) {
            QWidget *control = h.Control<QWidget>(id);
            control->setFocus();
            QTest::keyClick(control, Qt::Key_F1, Qt::ShiftModifier);
            QWidget *popup = QApplication::activePopupWidget();
            QVERIFY2(popup && popup->inherits("QWhatsThat"), qPrintable(QString::number(id)));
            if (id == CTesselCommonDialog::kLevelEdit)
                contexthelptest::snapWithLine(
                    *h.dialog, popup, "context-help-LS-level-" + kSuffix.value(language));
            popup->close();
        }
        const QString expected = language == "German"    ? QStringLiteral("Pegel: von ")
                                 : language == "Italian" ? QStringLiteral("Livello: da ")
                                                         : QStringLiteral("Level: from ");
        QVERIFY2(
            h.Control<QWidget>(CTesselCommonDialog::kLevelEdit)->whatsThis().startsWith(expected),
            qPrintable(h.Control<QWidget>(CTesselCommonDialog::kLevelEdit)->whatsThis()));
        // A current's bounds in the window's own symbol, a tolerance's in
        // percent: "20.000 µA", "99.99 %", never "20.000 uA" or a bare "99.99".
        h.Click(CTesselCommonDialog::kLevelCurrentCheck);
        h.Click(CCmTrLmDialog::kModePercent);
        const struct
        {
            int edit;
            QString shown;
            QString picture;
        } symbols[] = {{CTesselCommonDialog::kLevelEdit,
                        QStringLiteral("20.000 \u00B5A"),
                        QStringLiteral("context-help-LS-level-current-")},
                       {CTesselCommonDialog::kMinusEdit,
                        QStringLiteral("99.99 %"),
                        QStringLiteral("context-help-LS-minus-tolerance-")}};
        for (const auto &symbol : symbols) {
            QWidget *control = h.Control<QWidget>(symbol.edit);
            // The line follows the clicks once the dialog has taken them.
            QTRY_VERIFY_WITH_TIMEOUT(control->whatsThis().contains(symbol.shown), 30000);
            control->setFocus();
            QTest::keyClick(control, Qt::Key_F1, Qt::ShiftModifier);
            QWidget *popup = QApplication::activePopupWidget();
            QVERIFY(popup && popup->inherits("QWhatsThat"));
            contexthelptest::snapWithLine(
                *h.dialog, popup, symbol.picture + kSuffix.value(language));
            popup->close();
            const QString line = control->whatsThis();
            QVERIFY2(line.contains(symbol.shown) && !line.contains(QLatin1String(" uA")),
                     qPrintable(line));
        }
    }
};

TESSEL_QTEST_MAIN(ContextHelpTest)
#include "ContextHelpTest.moc"
