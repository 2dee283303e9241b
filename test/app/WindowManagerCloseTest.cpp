// The window manager asks to close the main window (its close box) on a real
// X display while a command's modal message blocks it: the outcome of a
// send, or a question of the conversation. Qt drops such a request unseen;
// the program holds it, as it holds a close during the conversation, and
// ends once the command has told its outcome.
#include "AppTestSupport.h"
#include "SampleApp.h"

#include "ConversationGate.h"
#include "Document.h"
#include "MessageBoxService.h"
#include "QtTestMain.h"
#include "ScopedService.h"
#include "ScriptedMessageService.h"
#include "StringIds.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace windowmanagerclosetest {

const char *const kBothCompensations
    = "LS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000m, -05.00, 05.00, **********";

xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char *name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection(), 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection(), cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

// What a window manager sends when the user clicks a window's close box.
void askWindowManagerClose(QWidget &window)
{
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window.windowHandle()->winId());
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection(),
                   0,
                   event.window,
                   XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection());
}

// The message `id` is a real message box, the others are answered as
// scripted; every id shown is recorded. Installs itself for its lifetime.
class OneRealBox : public IMessageService
{
public:
    OneRealBox(IMessageService &scripted, int id)
        : m_scripted(scripted)
        , m_id(id)
    {}
    int Show(int id, MsgIcon icon, MsgButtons buttons, const std::string &extra) override
    {
        return ShowWithDefault(id, icon, buttons, extra, 0);
    }
    int ShowWithDefault(int id,
                        MsgIcon icon,
                        MsgButtons buttons,
                        const std::string &extra,
                        int defaultAnswer) override
    {
        ids.push_back(id);
        if (id == m_id)
            return m_real.ShowWithDefault(id, icon, buttons, extra, defaultAnswer);
        return m_scripted.ShowWithDefault(id, icon, buttons, extra, defaultAnswer);
    }
    std::vector<int> ids;

private:
    IMessageService &m_scripted;
    int m_id;
    CMessageBoxService m_real;
    CScopedService<IMessageService> m_installed{*this};
};

struct Point
{
    const char *name;
    std::function<void(apptest::SampleApp &)> arrange;
    int command;
    int realBox; // the message shown as a box
    QMessageBox::StandardButton answer;
    std::vector<int> messages;
};

const std::vector<Point> &points()
{
    static const std::vector<Point> all = {
        {"the outcome of a send",
         [](apptest::SampleApp &) {},
         ID_DOWNLOAD_CHECKED,
         IDS_PROGRAM_SENT_TO_INSTRUMENT,
         QMessageBox::Ok,
         {IDS_PROGRAM_SENT_TO_INSTRUMENT}},
        {"a question of the compensation",
         [](apptest::SampleApp &a) {
             // The instrument holds a program to compensate.
             a.sim.SetProgram(CKMSeriesSim::Lines{"[Definition]"});
             a.doc().m_TestContainer.AddTestFromLine("LS", kBothCompensations, 0);
             a.doc().SetModifiedFlag(false);
             a.box.messages.Plan({IDYES});
         },
         ID_MEASURE_COMPENSATION,
         IDS_ASK_SHORT_COMPENSATION,
         QMessageBox::Yes,
         {IDS_ASK_SHORT_COMPENSATION, IDS_ASK_OPEN_COMPENSATION, IDS_COMPENSATION_DONE}},
    };
    return all;
}

} // namespace windowmanagerclosetest

class WindowManagerCloseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!windowmanagerclosetest::connection())
            QSKIP("needs an X display (runner/run-on-xvfb.sh)");
        testenv::LoadEnglish();
    }
    void cleanup()
    {
        apptest::ForgetModal();
        apptest::ForgetApplicationQuit();
    }

    void isHeldWhileAModalMessageBlocksTheMainWindow_data()
    {
        QTest::addColumn<int>("point");
        const auto &all = windowmanagerclosetest::points();
        for (size_t i = 0; i < all.size(); ++i)
            QTest::addRow("%s", all[i].name) << int(i);
    }

    void isHeldWhileAModalMessageBlocksTheMainWindow()
    {
        using namespace windowmanagerclosetest;
        QFETCH(int, point);
        const Point &p = points().at(size_t(point));
        apptest::SampleApp a("KM4100");
        a.Open();
        QVERIFY(a.started && a.opened && a.active);
        a.box.messages.Clear();
        p.arrange(a);
        OneRealBox messages(a.box.messages, p.realBox);
        bool held = false;
        bool standing = false;
        apptest::WhenModal([&](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            QVERIFY(box);
            QVERIFY(QGuiApplication::modalWindow());
            askWindowManagerClose(a.frame());
            held = QTest::qWaitFor([] { return CConversationGate::IsQuitHeld(); }, 30000);
            standing = a.frame().isVisible();
            box->button(p.answer)->click();
        });
        a.frame().RunCommand(p.command);

        QVERIFY2(held, "the close was held, not dropped");
        QVERIFY(standing);
        QCOMPARE(messages.ids, p.messages);
        QTRY_VERIFY_WITH_TIMEOUT(!a.frame().isVisible(), 30000);
        QVERIFY(!CConversationGate::IsQuitHeld());
        QCOMPARE(messages.ids, p.messages);
    }
};

TESSEL_QTEST_MAIN(WindowManagerCloseTest)
#include "WindowManagerCloseTest.moc"
