// The rules by which a window's controls are dealt their access keys, on
// small windows written as tables: which control answers which key.
#include "KeyDealing.h"
#include "QtTestMain.h"
#include "Reach.h"

#include <QtTest>

namespace keydealingtest {

using Tier = CKeyDealing::Tier;
using Control = CKeyDealing::Control;

Control ok()
{
    return {.text = "&OK", .tier = Tier::Fixed};
}
Control cancel()
{
    return {.text = "&Cancel", .tier = Tier::Fixed};
}
Control button(const QString &text, bool shared = false)
{
    return {.text = text, .tier = Tier::Control, .shared = shared};
}
Control entry(const QString &text, CKeyDealing::States shownIn = {}, bool shared = false)
{
    return {.text = text, .tier = Tier::Entry, .shared = shared, .entry = true, .shownIn = shownIn};
}
Control radio(const QString &text, bool shared = false)
{
    return {.text = text, .tier = Tier::Choice, .shared = shared, .ticks = true};
}
Control check(const QString &text, bool shared = false)
{
    return {.text = text, .tier = Tier::Control, .shared = shared, .ticks = true};
}
Control mode(const QString &text, CKeyDealing::States shownIn = {})
{
    return {.text = text,
            .tier = Tier::Choice,
            .shared = true,
            .ticks = true,
            .mode = true,
            .shownIn = shownIn};
}
Control unit(const QString &text, CKeyDealing::States shownIn = {})
{
    return {.text = text, .tier = Tier::Unit, .ticks = true, .shownIn = shownIn};
}

// `control` with the letters the windows of its kind keep from it.
Control kept(Control control, const QString &letters)
{
    control.kept = letters;
    return control;
}
// A radio that changes a mode many windows do not share (a drive).
Control drive(const QString &text)
{
    return {.text = text, .tier = Tier::Choice, .ticks = true, .mode = true};
}
// A limit mode: it re-lays the window.
Control limitMode(const QString &text)
{
    Control control = mode(text);
    control.relays = true;
    return control;
}

// The key each control answers, '-' for none: "oca-".
QString keysOf(const std::vector<Control> &controls,
               const QString &taken = {},
               bool entriesFirst = false)
{
    const std::vector<qsizetype> at = CKeyDealing::Deal(controls, taken, entriesFirst);
    QString keys;
    for (size_t i = 0; i < controls.size(); ++i) {
        const QString plain = reach::PlainText(controls[i].text);
        keys += at[i] < 0 ? QChar('-') : plain[at[i]].toLower();
    }
    return keys;
}

// The limit block of an inductance window: lower and upper show in the
// modes V, G and L, nominal and tolerances in P.
const CKeyDealing::States kLower{{"limit mode", 0b0110}};
const CKeyDealing::States kUpper{{"limit mode", 0b1010}};
const CKeyDealing::States kNominal{{"limit mode", 0b0001}};

} // namespace keydealingtest

using namespace keydealingtest;

class KeyDealingTest : public QObject
{
    Q_OBJECT

private slots:
    void dealing_data()
    {
        QTest::addColumn<std::vector<Control>>("controls");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("keys");
        // Once a fault: a radio earlier in the window took OK's "O".
        QTest::newRow("OK and Cancel keep their keys")
            << std::vector<Control>{radio("&Ohm only"), button("&Compensate"), ok(), cancel()}
            << QString() << "hmoc";
        QTest::newRow("an entry takes its first letter from a button's pack key")
            << std::vector<Control>{button("User o&ffset"), entry("Fre&quency"), ok(), cancel()}
            << QString() << "ufoc";
        // Keys once chosen for the opening mode: "P&lus tolerance" and
        // "Up&per only", so that Alt+P changed the limit mode; a shared mode
        // radio whose key an entry begins with goes without.
        QTest::newRow("a mode radio never holds an entry's first letter")
            << std::vector<Control>{mode("Up&per only"),
                                    entry("Nom&inal"),
                                    entry("&Minus tolerance"),
                                    entry("P&lus tolerance"),
                                    ok(),
                                    cancel()}
            << QString() << "-nmpoc";
        // Once a fault: Alt+F, read for Frequency, ticked "User offset", and
        // "+ in phase" took the P of "Plus tolerance".
        QTest::newRow("no radio or check box holds an entry's first letter")
            << std::vector<Control>{check("User o&ffset"),
                                    radio("+ in &phase"),
                                    entry("&Frequency"),
                                    entry("P&lus tolerance"),
                                    ok(),
                                    cancel()}
            << QString() << "uifpoc";
        // Once a fault: Alt+A measured in one window and added a terminal in
        // the next; the low row's "Add >" took Alt+A where no Measure stood.
        QTest::newRow("a shared control answers its pack's key or none")
            << std::vector<Control>{button("A&dd >", true),
                                    button("Add >", true),
                                    button("< &Remove", true),
                                    button("< Remo&ve", true),
                                    ok(),
                                    cancel()}
            << QString() << "d-rvoc";
        QTest::newRow("an entry's first letter before a shared control's key")
            << std::vector<Control>{entry("&Available"), button("Me&asure", true), ok(), cancel()}
            << QString() << "a-oc";
        QTest::newRow("a mode radio keeps its key from an entry off its first letter")
            << std::vector<Control>{entry("&Level"), entry("Log"), mode("Lon&g"), ok(), cancel()}
            << QString() << "l-goc";
        QTest::newRow("an entry off its first letter takes a shared choice's key before it")
            << std::vector<Control>{entry("&Level"),
                                    entry("Log"),
                                    radio("Lon&g", true),
                                    ok(),
                                    cancel()}
            << QString() << "lg-oc";
        QTest::newRow("an earlier entry keeps the first letter two entries begin with")
            << std::vector<Control>{entry("&Level"), entry("Lowe&r limit"), ok(), cancel()}
            << QString() << "lroc";
        QTest::newRow("units take what the others leave")
            << std::vector<Control>{unit("&mV"), unit("&V"), entry("&Minus"), entry("&Value")}
            << QString() << "--mv";
        QTest::newRow("the menu bar's keys are taken")
            << std::vector<Control>{button("&File name"), button("&Edit")} << "fe"
            << "nd";
        // The lower limit and a nominal never show together: one letter
        // serves both; lower and upper show together in mode V.
        QTest::newRow("controls that never show together share a letter")
            << std::vector<Control>{entry("&Gain"),
                                    entry("&Lower", kLower),
                                    entry("&Level", kNominal),
                                    entry("&Limit", kUpper)}
            << QString() << "glli";
        // "Ten" loses its T to "Tol", dealt first; "Lt", which never shows
        // with "Tol", takes no T either: beside "Ten", Alt+T would reach it.
        QTest::newRow("no other entry takes an entry's first letter")
            << std::vector<Control>{entry("Tol", kNominal),
                                    entry("Ten"),
                                    entry("Lo"),
                                    entry("Lt", kUpper)}
            << QString() << "tel-";
    }

    void dealing()
    {
        QFETCH(std::vector<Control>, controls);
        QFETCH(QString, taken);
        QFETCH(QString, keys);
        QCOMPARE(keysOf(controls, taken), keys);
    }

    // What the windows of a kind keep from a control for a user's habit:
    // once, in one window Alt+M ticked "mOhm" where the others put the
    // cursor in Minus tolerance, Alt+S ticked "Short" where others reached
    // an entry, Alt+K ticked kHz in one window and "X not checked" in the
    // next, and in another a frequency's Add answered Measure's Alt+A. No
    // control takes a letter kept from it, and the others take the letters
    // nothing keeps from them.
    void keptLetters_data()
    {
        QTest::addColumn<std::vector<Control>>("controls");
        QTest::addColumn<QString>("keys");
        QTest::newRow("units take the entries' letters where nothing keeps them")
            << std::vector<Control>{unit("&mOhm"), unit("&Ohm"), unit("&kOhm"), entry("&Level")}
            << "mokl";
        QTest::newRow("no unit takes a letter kept from it")
            << std::vector<Control>{kept(unit("&mOhm"), "mohl"),
                                    kept(unit("&Ohm"), "mohl"),
                                    kept(unit("&kOhm"), "mohl"),
                                    entry("&Level")}
            << "--kl";
        QTest::newRow("no radio or check box takes a letter kept from it, a mode's or not")
            << std::vector<Control>{kept(radio("&Short", true), "sr1p"),
                                    kept(check("&Relay 1"), "sr1p"),
                                    kept(drive("Curre&nt"), "n"),
                                    limitMode("&Percent"),
                                    ok(),
                                    cancel()}
            << "-eupoc";
        QTest::newRow("no push button takes a letter kept from it")
            << std::vector<Control>{kept(button("&Delete"), "df"),
                                    entry("&Frequency"),
                                    ok(),
                                    cancel()}
            << "efoc";
        QTest::newRow("only the command takes its key")
            << std::vector<Control>{kept(button("&Add"), "a"),
                                    kept(check("&Auto range"), "a"),
                                    entry("&Time"),
                                    kept(entry("T&ab"), "a"),
                                    button("Me&asure", true)}
            << "drtba";
        QTest::newRow("an entry keeps off a common label's letter beside it")
            << std::vector<Control>{kept(entry("Tempo"), "t"),
                                    entry("&Tensione", {}, true),
                                    ok(),
                                    cancel()}
            << "etoc";
    }

    void keptLetters()
    {
        QFETCH(std::vector<Control>, controls);
        QFETCH(QString, keys);
        QCOMPARE(keysOf(controls, {}, true), keys);
    }

    // An entry's key never hangs on what else the window holds or keeps:
    // the keys of the entries alone (DealEntries), from which the letters
    // the entries of a kind of window answer are worked out, are those the
    // window deals them however it keeps its other controls' keys. Only OK,
    // Cancel and the limit modes are dealt with them: a shared radio that
    // only changes a mode leaves its key to an entry off its first letter.
    void anEntrysKeyHangsOnNothingElse()
    {
        const std::vector<Control> controls{entry("&Level"),
                                            entry("Log"),
                                            radio("Lon&g", true),
                                            button("&Gain"),
                                            unit("&mV"),
                                            limitMode("&Percent"),
                                            ok(),
                                            cancel()};
        const std::vector<qsizetype> alone = CKeyDealing::DealEntries(controls, {});
        for (const QString &letters : {QString(), QStringLiteral("lgm"), QStringLiteral("lgmi")}) {
            std::vector<Control> keptFrom = controls;
            for (Control &control : keptFrom) {
                if (!control.entry && control.tier != CKeyDealing::Tier::Fixed && !control.relays)
                    control.kept = letters;
            }
            const std::vector<qsizetype> at = CKeyDealing::Deal(keptFrom, {}, true);
            for (size_t i = 0; i < controls.size(); ++i)
                QCOMPARE(alone[i], controls[i].entry ? at[i] : -1);
        }
        std::vector<Control> keptFrom = controls;
        for (const size_t i : {2, 3, 4})
            keptFrom[i].kept = "lgmi";
        QCOMPARE(keysOf(keptFrom, {}, true), QStringLiteral("lg-a-poc"));
    }

    // Keys unique in every state of a window whose controls outnumber the
    // letters of one state but not of each: each state's controls keyed.
    void uniqueInEveryStateOfACrowdedWindow()
    {
        std::vector<Control> controls{entry("abc"),
                                      entry("abc", kLower),
                                      entry("abc", kUpper),
                                      entry("abc", kNominal),
                                      entry("abc", kNominal)};
        const QString keys = keysOf(controls);
        QVERIFY2(!keys.contains('-'), qPrintable(keys));
        for (const unsigned state : {0b0001u, 0b0010u, 0b0100u, 0b1000u}) {
            QString shown;
            for (size_t i = 0; i < controls.size(); ++i) {
                if (CKeyDealing::ShowTogether({{"limit mode", state}}, controls[i].shownIn))
                    shown += keys[qsizetype(i)];
            }
            for (const QChar c : shown)
                QCOMPARE(shown.count(c), 1);
        }
    }
};

TESSEL_QTEST_MAIN(KeyDealingTest)
#include "KeyDealingTest.moc"
