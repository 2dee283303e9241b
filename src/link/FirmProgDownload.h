#pragma once

#include "ProgressWindow.h"
#include "TesselLink.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The firmware conversations derive from the line-protocol link but use none
// of its framing or reply collection: only the port and the timers of its
// window.
using CFirmProgDownloadBase = TesselLink;

// Every conversation with the instrument below the line protocol: the
// boot-loader upload of the KM4100 and KMe with the checks of their packed
// files, and the identity and hardware queries around them; the sectioned
// firmware download of the KM7100 (CSectionedDownload) and the self-test
// report (CSelfTestReport) run over it.
//
// Commands go out exactly as written (the port is opened without a line
// terminator; each command carries its own line end), replies are read raw,
// byte by byte, up to a line feed, and every wait is counted in seconds of a
// one-second timer on the port's window while the event loop is pumped. A
// command builds one object on the stack; for its whole life the main window
// is disabled and the object's progress window is shown.
class CFirmProgDownload : public CFirmProgDownloadBase
{
    Q_OBJECT

public:
    // Caption kind 0: the firmware download; any other: the self-test.
    explicit CFirmProgDownload(int captionKind = 0);
    ~CFirmProgDownload() override;

    // --- The conversation -------------------------------------------------

    // Opens the application's COM port at 9600 baud, without a line
    // terminator and without raising RTS.
    bool OpenPort();
    // Waits `seconds` while the event loop runs. False when the timer could
    // not be started and the user cancelled.
    bool WaitSeconds(int seconds);
    // Reads one reply of at most `count` bytes within `seconds`: true when a
    // line feed or `count` bytes arrived in time. The reply is ReplyText();
    // ReplyDamaged when a byte among those read is one no text holds: a zero
    // byte that cut it short, another control character but the line end's,
    // or a byte beyond ASCII.
    bool ReadReply(int count, int seconds);
    // Reads one line of at most `count` bytes byte by byte, giving up after
    // `tries` seconds in a row without a byte. ReplyDamaged when the line
    // held a byte no text holds, as ReadReply judges it; a byte of 128 or
    // more is dropped.
    bool ReadLineSlow(int count, int tries);
    // Sends an empty line, waits a second, empties both queues and clears the
    // port's status.
    void ResetLine();
    // 1 the application answers, -1 the boot loader, 0 no usable answer.
    // `model` the KM7100 asks "*IDN?", anything else "$IDN".
    int Identify(bool reportFailure, std::string_view model);
    bool ReadSerialNumber();
    bool GetSerialNumberText(std::string &text);
    // The KM7100's guard before its hardware-revision query and its flash
    // commands; no reply is read.
    bool AllowHardwareAccess();
    bool ReadHardwareRevision(bool newestModel);
    bool GetHardwareRevisionText(std::string &text, bool newestModel);
    // The customer name the instrument keeps (firmware 2.32 and later);
    // `text` is left as it is for older firmware. A name that holds the
    // code page's letters (bytes from 0x80) is read twice and taken, as the
    // instrument sent it, only when both replies are the same.
    bool ReadCustomerName(std::string &text);
    void SetStatusText(const std::string &text);
    // Shows the bar and keeps it moving on every timer message.
    void ResetProgress();

    // --- KM4100 and KMe: boot-loader upload ---------------------------------

    // Results of the file senders and uploads.
    enum { UploadFailed = 0, UploadDone = 1, UploadAgain = 2 };

    // One try: the packet, its trailer, then one byte within 5 s that must
    // be `acknowledgement`.
    bool SendPacket(const std::vector<uint8_t> &packet, char acknowledgement);
    // Up to three tries, one in fast mode.
    bool SendPacketRetry(const std::vector<uint8_t> &packet, char acknowledgement);
    bool SendControlPacket(uint32_t value);
    bool SendS2Record(const std::string &record);
    // Send every data record of a packed file. SendAbsFile closes the
    // transfer itself and recovers the boot loader after a failure;
    // SendAbsFileEx closes it only when asked and abandons it on Cancel.
    int SendAbsFile(std::istream &file);
    int SendAbsFileEx(std::istream &file, bool sendEnd);
    // After a failed boot-image transfer: abort, boot-image code, start.
    void Recover();
    int DownloadAbs(const std::string &path);
    int UploadWithBootUpdate(const std::string &path);
    bool CopyBootSector(uint32_t checksum, const std::string &model);
    // The boot loader's version field ("boot5.3"); `text` unchanged on failure.
    void ReadBootVersion(std::string &text);
    bool RunAfterUpload();

    // --- Checks of packed files ---------------------------------------------

    bool CheckFirmwareFile(const std::string &path);
    // True when the boot image file is intact and holds a version text;
    // `checksum` is set whenever the file is intact.
    bool ReadBootImage(const std::string &path, std::string &version, uint32_t &checksum);
    // True when `newVersion` is higher; shows why not for five seconds.
    bool CompareVersions(float newVersion, float oldVersion);
    void SetPadOddRecords(bool padOdd) { m_bPadOdd = padOdd; }

    // --- State ----------------------------------------------------------------

    // The last reply as text: up to its first zero byte.
    std::string ReplyText() const;
    // Whether a byte of the last reply read (ReadReply, ReadLineSlow) is one
    // no reply's text holds: noise spoilt it on its way. The line protocol's
    // reader of the link judges nothing here.
    bool ReplyDamaged() const override { return m_bReplyDamaged; }
    // Whether a byte of the last reply read is one that not even a text the
    // instrument keeps holds: a control character but the line end's, a
    // zero byte, or a byte the code page leaves unassigned. A byte from 0x80
    // that the code page assigns is not among them, though ReplyDamaged
    // counts it: it may be a letter of such a text, or noise.
    bool ReplyHoldsNonText() const { return m_bReplyHoldsNonText; }
    // Where the first byte of `text` stands that no reply's text holds (a
    // control character but the line end's, a byte beyond ASCII), or npos:
    // such a byte is noise that spoilt the reply on its way.
    static size_t FirstSpoiltByte(std::string_view text);
    unsigned ReplyLength() const { return m_nReplyLength; }
    const std::string &SerialNumber() const { return m_strSerialNumber; }
    const std::string &HardwareRevision() const { return m_strHardwareRevision; }
    const std::string &CustomerName() const { return m_strCustomerName; }
    int RecordCounter() const { return m_nRecordCounter; }
    bool PadOddRecords() const { return m_bPadOdd; }
    IProgressWindow &ProgressWindow() { return *m_pProgress; }
    // Where a port that appears after the jump to the boot loader is looked for.
    void SetDeviceFolder(const std::string &folder) { m_strDeviceFolder = folder; }
    const std::string &DeviceFolder() const { return m_strDeviceFolder; }
    // An address as the status texts and messages show it: six hexadecimal
    // digits.
    static std::string AddressText(uint32_t address);

    // Codes the boot loader expects after "$UPL": upload mode, application
    // firmware follows, boot-loader image follows.
    static constexpr int kUploadModeCode = 7300;
    static constexpr int kFirmwareCode = 7301;
    static constexpr int kBootImageCode = 7302;
    // The KM7100's hardware-access guard number.
    static constexpr int kHardwareGuard = 2468;
    static constexpr int kTickTimerId = 1;
    // An instrument that keeps answering "not ready" to the upload-mode code
    // is given up after this many tries.
    static constexpr int kMaxUploadModeTries = 30;

protected:
    void OnTimer(int id) override;

private:
    enum class SendFailure { None, NotAcknowledged, Damaged };

    bool StartTickTimer();
    void StopTickTimer();
    // One turn of a wait: pending events, then a short pause on the port.
    void IdleTurn();
    // Handles the events that are waiting, without pausing.
    void DispatchPending();
    void Send(const std::string &text);
    void Drain();
    void ShowStatus(int id);
    // Where the name of a customer-name reply ("A_CUSTOMER_E, <name>")
    // begins: at its first printable character after the comma (or at the
    // reply's end); npos for a reply without the tag or the comma.
    static size_t CustomerNameAt(const std::string &reply);
    // The instrument did not answer (message 108), or its port has gone away
    // (told once).
    void TellNoAnswer();
    // Sends the upload-mode code until the boot loader says it is ready.
    bool EnterUploadMode();
    // Asks the boot loader to take a file of kind `code` and waits out its erase.
    void StartUpload(int code);
    // "$RUN", then whether the application answers.
    int RunApplication(bool reportFailure);
    int SendRecords(std::istream &file, bool sendEnd, bool recoverAfterFailure);

    int m_nTickTimer = 0;
    std::string m_reply; // zero-filled to the capacity of the read
    unsigned m_nReplyLength = 0;
    unsigned m_nReplyCapacity = 0;
    bool m_bReplyDamaged = false;
    bool m_bReplyHoldsNonText = false;
    int m_nSecondsLeft = 0;
    int m_nProgressMarker = -1; // 0 or more: every timer message moves the bar
    bool m_bLineOpen = false;
    bool m_bPadOdd = false;
    int m_nRecordCounter = 1;
    std::unique_ptr<IProgressWindow> m_pProgress;
    std::string m_strSerialNumber;
    std::string m_strHardwareRevision;
    std::string m_strCustomerName;
    int m_nTries = 3;
    bool m_bFastMode = false;
    std::string m_strDeviceFolder = "/dev";
};
