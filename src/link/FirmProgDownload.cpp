#include "FirmProgDownload.h"

#include "AppContext.h"
#include "BootImage.h"
#include "BootPacket.h"
#include "CLocale.h"
#include "CodePage.h"
#include "ConversationGate.h"
#include "FileIO.h"
#include "FirmwarePacker.h"
#include "LanguagePack.h"
#include "MainWindowAccess.h"
#include "MessageService.h"
#include "PackedFileReader.h"
#include "SafeFormat.h"
#include "SerialClock.h"
#include "SerialPort.h"
#include "StringIds.h"
#include "TesterModels.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <fstream>

namespace {

// Limits of the status texts (the sizes of the buffers they were made in).
constexpr size_t kRecordStatusLimit = 59;
constexpr size_t kCheckStatusLimit = 19;
constexpr size_t kBootRecordStatusLimit = 34;

// Field limits of the identity and query replies.
constexpr size_t kSerialLimit = 12;
constexpr size_t kRevisionLimit = 3;
constexpr size_t kCustomerLimit = 28;
constexpr size_t kBootVersionCopy = 9;

constexpr int kPacketAckMs = 5000;
constexpr int kReadBlockMs = 50;
// A wait's own safety margin beyond its timer, on the serial clock.
constexpr qint64 kWaitMarginMs = 5000;

std::string limited(std::string text, size_t limit)
{
    if (text.size() > limit)
        text.resize(limit);
    return text;
}

// Position just after the n-th comma of `text`, or npos.
size_t afterComma(const std::string &text, int n)
{
    size_t at = 0;
    for (int i = 0; i < n; ++i) {
        at = text.find(',', at);
        if (at == std::string::npos)
            return at;
        ++at;
    }
    return at;
}

bool isAlnum(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Up to `limit` characters from `at` that are none of `stops`.
std::string fieldUntil(const std::string &text, size_t at, const char *stops, size_t limit)
{
    const size_t end = std::min(text.find_first_of(stops, at), text.size());
    return limited(text.substr(at, end - at), limit);
}

// Whether `byte` is one a reply's text holds: a plain byte or a line end's.
// A zero byte would end the text where it stands; any other control
// character, or a byte beyond ASCII, is noise that spoilt it on the way.
bool holdsItsText(unsigned char byte)
{
    return byte == '\r' || byte == '\n' || codepage::isPlainByte(byte);
}

// Whether `byte` is one a text the instrument keeps may hold as well: a
// character of the code page, a letter from 0x80 among them. Only a second
// reading tells such a letter from noise.
bool holdsAStoredText(unsigned char byte)
{
    return byte == '\r' || byte == '\n' || codepage::isTextByte(byte);
}

bool beyondAscii(char c)
{
    return static_cast<unsigned char>(c) >= 0x80;
}

// A character of the code page that shows: none of the blanks (the
// no-break space too) or the control characters.
bool isPrintable(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return codepage::isTextByte(byte) && byte != ' ' && byte != '\t' && byte != 0xA0;
}

// Live objects: the main window is disabled from the first to the last.
int g_liveObjects = 0;

} // namespace

CFirmProgDownload::CFirmProgDownload(int captionKind)
    : m_pProgress(CreateProgressWindow())
{
    if (g_liveObjects++ == 0) {
        if (IMainWindowAccess *window = MainWindowAccess())
            window->EnableMainWindow(false);
    }
    m_pProgress->SetCaption(
        LoadString(captionKind != 0 ? IDS_CAPTION_SELF_TEST : IDS_CAPTION_FIRMWARE));
    m_pProgress->SetStatusText(LoadString(IDS_PLEASE_WAIT));
    m_pProgress->HideProgress();
}

CFirmProgDownload::~CFirmProgDownload()
{
    StopTickTimer();
    if (--g_liveObjects == 0) {
        if (IMainWindowAccess *window = MainWindowAccess())
            window->EnableMainWindow(true);
    }
    m_pProgress.reset();
    Close();
}

// --- The conversation ----------------------------------------------------

bool CFirmProgDownload::OpenPort()
{
    ClearAssertRts();
    return CRS232::OpenPort(TheApp().m_strComPort, "9600", "");
}

void CFirmProgDownload::OnTimer(int id)
{
    if (m_nProgressMarker >= 0)
        m_pProgress->StepBy(5, true);
    if (id == m_nTickTimer && m_nTickTimer != 0)
        --m_nSecondsLeft;
}

bool CFirmProgDownload::StartTickTimer()
{
    for (;;) {
        m_nTickTimer = SetTimer(kTickTimerId, 1000);
        if (m_nTickTimer != 0)
            return true;
        if (ShowMessage(IDS_TIMER_FAILED, MsgIcon::Warning, MsgButtons::RetryCancel) != IDRETRY)
            return false;
    }
}

void CFirmProgDownload::StopTickTimer()
{
    if (m_nTickTimer != 0)
        KillTimer(m_nTickTimer);
    m_nTickTimer = 0;
}

void CFirmProgDownload::IdleTurn()
{
    SerialIdle(m_pPort);
}

void CFirmProgDownload::DispatchPending()
{
    CConversationGate::RunPendingEvents();
}

bool CFirmProgDownload::WaitSeconds(int seconds)
{
    if (!StartTickTimer())
        return false;
    m_nSecondsLeft = seconds;
    // The timer counts the wait; the clock only guards against a timer that
    // never fires.
    const qint64 limit
        = SerialClock().NowMs() + qint64(std::max(seconds, 0)) * 1000 + kWaitMarginMs;
    while (m_nSecondsLeft > 0 && SerialClock().NowMs() < limit)
        IdleTurn();
    StopTickTimer();
    return true;
}

bool CFirmProgDownload::ReadReply(int count, int seconds)
{
    m_nReplyCapacity = unsigned(std::max(count, 0));
    m_reply.assign(m_nReplyCapacity, '\0');
    m_nReplyLength = 0;
    m_bReplyDamaged = false;
    m_bReplyHoldsNonText = false;
    if (!m_pPort || !StartTickTimer())
        return false;
    m_bLineOpen = true;
    m_nSecondsLeft = seconds;
    const qint64 limit
        = SerialClock().NowMs() + qint64(std::max(seconds, 0)) * 1000 + kWaitMarginMs;
    while (m_nReplyLength < m_nReplyCapacity && m_nSecondsLeft > 0
           && SerialClock().NowMs() < limit) {
        const unsigned before = m_nReplyLength;
        const int result = SerialReadBlockTimed(
            m_pPort, m_reply.data() + before, int(m_nReplyCapacity - before), kReadBlockMs);
        if (result != 0) {
            m_pPort->ops.ClearLineStatus(m_pPort);
            m_pPort->ops.ClearStatus(m_pPort);
        }
        const unsigned arrived
            = unsigned(std::clamp(m_pPort->count, 0, int(m_nReplyCapacity - before)));
        // The reply's text ends at its first zero byte: one that came with
        // it cut the rest off on the way, as noise spoils what it hits.
        const std::string_view bytes = std::string_view(m_reply).substr(before, arrived);
        if (FirstSpoiltByte(bytes) != std::string::npos)
            m_bReplyDamaged = true;
        if (std::any_of(bytes.begin(), bytes.end(), [](char c) {
                return !holdsAStoredText(static_cast<unsigned char>(c));
            }))
            m_bReplyHoldsNonText = true;
        for (unsigned i = 0; i < arrived; ++i) {
            ++m_nReplyLength;
            if (m_reply[before + i] == '\n') {
                // Whatever came after the line feed stays behind it, unread.
                m_bLineOpen = false;
                break;
            }
        }
        DispatchPending();
        // A port that has gone away answers nothing more; the download may
        // still find the instrument on a port that appears after it.
        if (!m_bLineOpen || CheckLost())
            break;
    }
    StopTickTimer();
    return m_nSecondsLeft > 0 && (!m_bLineOpen || m_nReplyLength >= m_nReplyCapacity);
}

bool CFirmProgDownload::ReadLineSlow(int count, int tries)
{
    m_nReplyCapacity = unsigned(std::max(count, 0));
    m_reply.assign(m_nReplyCapacity + 1, '\0');
    m_nReplyLength = 0;
    m_bLineOpen = true;
    m_bReplyDamaged = false;
    m_bReplyHoldsNonText = false;
    int triesLeft = tries;
    if (!m_pPort)
        return false;
    while (m_nReplyLength < m_nReplyCapacity && triesLeft > 0) {
        const int byte = m_pPort->ops.ReadChar(m_pPort);
        // A zero byte would end the line's text where it stands, a byte
        // beyond ASCII is dropped and any other control character is noise:
        // either way the line lost something on its way.
        if (byte >= 0 && !holdsItsText(static_cast<unsigned char>(byte)))
            m_bReplyDamaged = true;
        if (byte >= 0 && !holdsAStoredText(static_cast<unsigned char>(byte)))
            m_bReplyHoldsNonText = true;
        if (byte >= 0 && byte <= 127) {
            m_reply[m_nReplyLength++] = char(byte);
            triesLeft = tries;
            if (byte == '\n')
                m_bLineOpen = false;
        } else {
            // Nothing yet, an error, or a byte no text holds (dropped).
            if (!WaitSeconds(1))
                return false;
            --triesLeft;
        }
        DispatchPending();
        if (!m_bLineOpen)
            break;
    }
    return triesLeft > 0;
}

size_t CFirmProgDownload::FirstSpoiltByte(std::string_view text)
{
    const auto spoilt = std::find_if(text.begin(), text.end(), [](char c) {
        return !holdsItsText(static_cast<unsigned char>(c));
    });
    return spoilt == text.end() ? std::string::npos : size_t(spoilt - text.begin());
}

std::string CFirmProgDownload::ReplyText() const
{
    return m_reply.substr(0, std::min(m_reply.find('\0'), size_t(m_nReplyCapacity)));
}

void CFirmProgDownload::Send(const std::string &text)
{
    SendLine(text);
}

void CFirmProgDownload::Drain()
{
    if (m_pPort)
        SerialDrainInput(m_pPort);
}

void CFirmProgDownload::ResetLine()
{
    Send("\r\n");
    WaitSeconds(1);
    if (!m_pPort)
        return;
    m_pPort->ops.ClearTx(m_pPort);
    SerialDrainInput(m_pPort);
    m_pPort->ops.ClearLineStatus(m_pPort);
    m_pPort->ops.ClearStatus(m_pPort);
}

int CFirmProgDownload::Identify(bool reportFailure, std::string_view model)
{
    Send("\r\n");
    WaitSeconds(1);
    Drain();
    const bool newest = model == CTesterModels::kKM7100;
    Send(newest ? "*IDN?\r\n" : "$IDN\r\n");
    if (!ReadReply(50, 10)) {
        if (reportFailure)
            TellNoAnswer();
        return 0;
    }
    const std::string reply = ReplyText();
    if (newest) {
        // Which of the two answers decides what is written where: a spoilt
        // word would send the application's sections to the boot loader.
        if (ReplyDamaged()) {
            if (reportFailure)
                ShowMessage(IDS_BAD_ANSWER, MsgIcon::Warning);
            return 0;
        }
        // A reply that begins with the word is not the boot loader's.
        const size_t at = reply.find("BOOTLOADER");
        return at != std::string::npos && at > 0 ? -1 : 1;
    }
    size_t at = afterComma(reply, 3);
    if (at == std::string::npos) {
        if (reportFailure)
            ShowMessage(IDS_BAD_ANSWER, MsgIcon::Warning);
        return 0;
    }
    while (at < reply.size() && !isAlnum(reply[at]))
        ++at;
    return reply.compare(at, 4, "boot") == 0 ? -1 : 1;
}

bool CFirmProgDownload::ReadSerialNumber()
{
    Send("\r\n");
    WaitSeconds(1);
    Drain();
    Send("$IDN\r\n");
    if (!ReadReply(50, 10)) {
        TellNoAnswer();
        return false;
    }
    const std::string reply = ReplyText();
    size_t at = afterComma(reply, 2);
    if (at != std::string::npos) {
        while (at < reply.size() && !isDigit(reply[at]))
            ++at;
    }
    // A reply spoilt on its way holds no serial number to write in a report.
    if (ReplyDamaged() || at == std::string::npos || at + 1 >= reply.size() || !isDigit(reply[at])
        || !isDigit(reply[at + 1])) {
        ShowMessage(IDS_BAD_SERIAL, MsgIcon::Warning);
        return false;
    }
    m_strSerialNumber = fieldUntil(reply, at, ",", kSerialLimit);
    return true;
}

bool CFirmProgDownload::GetSerialNumberText(std::string &text)
{
    const bool ok = ReadSerialNumber();
    text = m_strSerialNumber;
    return ok;
}

bool CFirmProgDownload::AllowHardwareAccess()
{
    const std::string command = ":HAL:ALLOW " + std::to_string(kHardwareGuard) + "\n";
    return SendLine(command) == int(command.size());
}

bool CFirmProgDownload::ReadHardwareRevision(bool newestModel)
{
    if (!newestModel) {
        Send("\r\n");
        WaitSeconds(1);
    }
    Drain();
    if (newestModel) {
        AllowHardwareAccess();
        Send(":HW:CPU:REV?\n");
    } else {
        Send("E_HARDWARE_A\r\n");
    }
    if (!ReadReply(50, 10)) {
        TellNoAnswer();
        return false;
    }
    const std::string reply = ReplyText();
    // A control character spoilt on its way in place of a digit would be
    // skipped, leaving the digits after it as the revision.
    if (ReplyDamaged()) {
        ShowMessage(IDS_BAD_REVISION, MsgIcon::Warning);
        return false;
    }
    if (newestModel) {
        m_strHardwareRevision = fieldUntil(reply, 0, "\r\n", kRevisionLimit);
        return true;
    }
    const size_t comma = reply.find(',');
    if (reply.compare(0, 12, "A_HARDWARE_E") != 0 || comma == std::string::npos) {
        ShowMessage(IDS_BAD_ANSWER, MsgIcon::Warning);
        return false;
    }
    size_t at = comma + 1;
    while (at < reply.size() && !isDigit(reply[at]))
        ++at;
    if (at >= reply.size()) {
        ShowMessage(IDS_BAD_REVISION, MsgIcon::Warning);
        return false;
    }
    // The digit and at most two more, unless the line ends first.
    for (size_t i = at + 1; i < at + 3 && i < reply.size(); ++i) {
        const char c = reply[i];
        if (c == '\r' || c == '\n')
            break;
        if (!isDigit(c)) {
            ShowMessage(IDS_BAD_REVISION, MsgIcon::Warning);
            return false;
        }
    }
    m_strHardwareRevision = fieldUntil(reply, at, "\r\n", kRevisionLimit);
    return true;
}

bool CFirmProgDownload::GetHardwareRevisionText(std::string &text, bool newestModel)
{
    const bool ok = ReadHardwareRevision(newestModel);
    text = m_strHardwareRevision;
    return ok;
}

bool CFirmProgDownload::ReadCustomerName(std::string &text)
{
    Send("\r\n");
    WaitSeconds(1);
    Drain();
    Send("$IDN\r\n");
    if (!ReadReply(50, 10)) {
        TellNoAnswer();
        return false;
    }
    // A spoilt version could skip the question, or ask it of firmware
    // without a customer name; a spoilt name must not stand in the report.
    if (ReplyDamaged()) {
        ShowMessage(IDS_BAD_CUSTOMER, MsgIcon::Warning);
        return false;
    }
    const std::string identity = ReplyText();
    const size_t comma = identity.rfind(',');
    if (comma == std::string::npos)
        return false;
    const float version = float(clocale::strtod(identity.c_str() + comma + 1, nullptr));
    if (version < 2.32f)
        return true; // firmware without a customer name
    Send("E_CUSTOMER_A\r\n");
    if (!ReadReply(50, 10)) {
        TellNoAnswer();
        return false;
    }
    const std::string reply = ReplyText();
    const size_t start = CustomerNameAt(reply);
    // What no name holds (a control character, a zero byte, a byte the code
    // page leaves unassigned) is noise, and so is a byte from 0x80 in the tag
    // or before the name.
    if (ReplyHoldsNonText() || start == std::string::npos
        || std::any_of(reply.begin(), reply.begin() + std::ptrdiff_t(start), beyondAscii)) {
        ShowMessage(IDS_BAD_CUSTOMER, MsgIcon::Warning);
        return false;
    }
    // A byte from 0x80 or a tab in the name may be one of its own or one
    // that noise put there; the line has no checksum to tell. Noise does not
    // repeat itself at the same place: the name is asked for again, as it
    // was asked, and taken only when both replies are the same.
    if (codepage::holdsANoiseByte(std::string_view(reply).substr(0, reply.find_first_of("\r\n")))) {
        Drain();
        Send("E_CUSTOMER_A\r\n");
        if (!ReadReply(50, 10)) {
            TellNoAnswer();
            return false;
        }
        if (ReplyHoldsNonText() || ReplyText() != reply) {
            ShowMessage(IDS_BAD_CUSTOMER, MsgIcon::Warning);
            return false;
        }
    }
    const std::string name = fieldUntil(reply, start, "\r", kCustomerLimit);
    // An empty name field keeps the name read before, as the scan always did.
    if (!name.empty())
        m_strCustomerName = name;
    text = m_strCustomerName;
    return true;
}

size_t CFirmProgDownload::CustomerNameAt(const std::string &reply)
{
    const size_t comma = reply.find(',');
    if (reply.compare(0, 12, "A_CUSTOMER_E") != 0 || comma == std::string::npos)
        return std::string::npos;
    size_t start = comma + 1;
    while (start < reply.size() && !isPrintable(reply[start]))
        ++start;
    return start;
}

void CFirmProgDownload::TellNoAnswer()
{
    // A port gone is told as lost, not as an instrument that keeps silent,
    // and once: it fails every later read of the conversation as well.
    if (!EndIfPortLost())
        ShowMessage(IDS_NO_ANSWER, MsgIcon::Warning, MsgButtons::Ok, fileio::PathText(PortName()));
}

void CFirmProgDownload::SetStatusText(const std::string &text)
{
    m_pProgress->SetStatusText(text);
}

void CFirmProgDownload::ShowStatus(int id)
{
    SetStatusText(LoadString(id));
}

std::string CFirmProgDownload::AddressText(uint32_t address)
{
    return clocale::format("%06X", address);
}

void CFirmProgDownload::ResetProgress()
{
    m_pProgress->ShowProgress();
    m_nProgressMarker = 0;
}

// --- KM4100 and KMe: boot-loader upload -------------------------------------

bool CFirmProgDownload::SendPacket(const std::vector<uint8_t> &packet, char acknowledgement)
{
    if (!m_pPort)
        return false;
    for (uint8_t b : packet) {
        if (!PutChar(b))
            return false;
    }
    for (uint8_t b : CBootPacket::Trailer(packet)) {
        if (!PutChar(b))
            return false;
    }
    const int reply = SerialReadCharTimed(m_pPort, kPacketAckMs);
    return reply >= 0 && reply == static_cast<unsigned char>(acknowledgement);
}

bool CFirmProgDownload::SendPacketRetry(const std::vector<uint8_t> &packet, char acknowledgement)
{
    m_nTries = m_bFastMode ? 1 : 3;
    for (int i = 0; i < m_nTries; ++i) {
        if (SendPacket(packet, acknowledgement))
            return true;
    }
    return false;
}

bool CFirmProgDownload::SendControlPacket(uint32_t value)
{
    return SendPacketRetry(CBootPacket::Control(value), 'd');
}

bool CFirmProgDownload::SendS2Record(const std::string &record)
{
    std::vector<uint8_t> packet;
    uint32_t address = 0;
    if (!CBootPacket::FromS2Record(record, packet, address))
        return false;
    SetStatusText(limited(
        SafeFormat(LoadString(IDS_WRITING), {Arg(AddressText(address)), Arg(m_nRecordCounter)}),
        kRecordStatusLimit));
    return SendPacketRetry(packet, 'K');
}

int CFirmProgDownload::SendAbsFile(std::istream &file)
{
    return SendRecords(file, true, true);
}

int CFirmProgDownload::SendAbsFileEx(std::istream &file, bool sendEnd)
{
    return SendRecords(file, sendEnd, false);
}

int CFirmProgDownload::SendRecords(std::istream &file, bool sendEnd, bool recoverAfterFailure)
{
    CFirmwarePacker packer;
    Send("\r\n");
    WaitSeconds(1);
    Drain();
    m_bFastMode = true;

    SendFailure failure = SendFailure::None;
    for (;;) {
        std::string record;
        const int result = packer.ReadRecord(file, record);
        if (result == CFirmwarePacker::Record) {
            --m_nRecordCounter;
            if (packer.LastType() == '2') {
                std::vector<uint8_t> packet;
                uint32_t address = 0;
                // A record no packet can carry is a damaged file, not a silent instrument.
                if (!CBootPacket::FromS2Record(record, packet, address)) {
                    failure = SendFailure::Damaged;
                    break;
                }
                if (!SendS2Record(record)) {
                    failure = SendFailure::NotAcknowledged;
                    break;
                }
            }
            DispatchPending();
            continue;
        }
        if (result == CFirmwarePacker::EndMark) {
            m_bFastMode = false;
            if (sendEnd)
                return SendControlPacket(CBootPacket::kEndTransfer) ? UploadDone : UploadFailed;
            return UploadDone;
        }
        // A file that ends before its end mark is as damaged as a record cut
        // short: what was sent is abandoned, never reported as complete.
        failure = SendFailure::Damaged;
        break;
    }

    // Retrying a damaged file cannot help: Enter cancels that question.
    const bool damaged = failure != SendFailure::NotAcknowledged;
    const int answer = AskMessage(damaged ? IDS_RECORD_DAMAGED : IDS_INSTRUMENT_SILENT,
                                  MsgIcon::Error,
                                  MsgButtons::RetryCancel,
                                  damaged ? IDCANCEL : 0);
    const bool again = answer == IDRETRY;
    if (recoverAfterFailure) {
        Recover();
    } else if (!again) {
        SendControlPacket(CBootPacket::kAbortTransfer);
    }
    if (!again)
        return UploadFailed;
    m_nRecordCounter = 0;
    return UploadAgain;
}

void CFirmProgDownload::Recover()
{
    ShowStatus(IDS_RECOVERING);
    SendControlPacket(CBootPacket::kAbortTransfer);
    WaitSeconds(5);
    ReadReply(50, 10);
    Send(clocale::format("$UPL %d\r\n", kBootImageCode));
    WaitSeconds(10);
    ReadReply(1, 10);
    Send("$RUN\r\n");
    WaitSeconds(30);
}

bool CFirmProgDownload::EnterUploadMode()
{
    for (int tries = 0; tries < kMaxUploadModeTries; ++tries) {
        Send(clocale::format("$UPL %d\r\n", kUploadModeCode));
        if (!ReadReply(1, 10)) {
            ShowMessage(IDS_BOOT_SILENT, MsgIcon::Error);
            return false;
        }
        if (ReplyText().compare(0, 1, "0") == 0)
            return true;
    }
    ShowMessage(IDS_NOT_READY, MsgIcon::Error);
    return false;
}

void CFirmProgDownload::StartUpload(int code)
{
    // The boot loader erases before it answers; what it says is not examined.
    Send(clocale::format("$UPL %d\r\n", code));
    WaitSeconds(5);
    ReadReply(1, 10);
    Drain();
}

int CFirmProgDownload::RunApplication(bool reportFailure)
{
    ShowStatus(IDS_RESTARTING);
    WaitSeconds(2);
    Send("$RUN\r\n");
    WaitSeconds(5);
    return Identify(reportFailure, "");
}

int CFirmProgDownload::DownloadAbs(const std::string &path)
{
    if (!ReadSerialNumber())
        return UploadFailed;
    ShowStatus(IDS_PREPARING);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ShowMessage(IDS_FILE_UNREADABLE, MsgIcon::Warning, MsgButtons::Ok, fileio::PathText(path));
        return UploadFailed;
    }
    ShowStatus(IDS_ENTERING_BOOT);
    if (!EnterUploadMode())
        return UploadFailed;
    ShowStatus(IDS_ERASING);
    StartUpload(kFirmwareCode);
    const int result = SendAbsFileEx(file, true);
    file.close();
    if (result != UploadDone)
        return result;
    if (RunApplication(true) == 1)
        return UploadDone;
    ShowMessage(IDS_NO_APPLICATION, MsgIcon::Warning);
    return UploadFailed;
}

int CFirmProgDownload::UploadWithBootUpdate(const std::string &path)
{
    ShowStatus(IDS_PREPARING_BOOT);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ShowMessage(
            IDS_BOOT_FILE_UNREADABLE, MsgIcon::Warning, MsgButtons::Ok, fileio::PathText(path));
        return UploadFailed;
    }
    ShowStatus(IDS_SENDING_BOOT);
    StartUpload(kBootImageCode);
    const int result = SendAbsFile(file);
    file.close();
    if (result != UploadDone)
        return result;
    if (RunApplication(true) < 1) {
        ShowMessage(IDS_NO_APPLICATION, MsgIcon::Warning);
        return UploadFailed;
    }
    return UploadDone;
}

bool CFirmProgDownload::CopyBootSector(uint32_t checksum, const std::string &model)
{
    ShowStatus(IDS_CHECKING_BOOT);
    Send(clocale::format("$BSC %u\r\n", checksum));
    WaitSeconds(2);
    if (!ReadReply(50, 10))
        return false;
    // The caller reports a refused image.
    const std::string reply = ReplyText();
    if (reply.substr(0, reply.find('\n') + 1) == "Invalid checksum\r\n")
        return false;
    Drain();
    const bool kme = model == CTesterModels::kKMe;
    ShowStatus(kme ? IDS_COPYING_BOOT_KME : IDS_COPYING_BOOT);
    Send(clocale::format("$UPL %d\r\n", kUploadModeCode));
    WaitSeconds(kme ? 450 : 20);
    if (!ReadReply(1, 10)) {
        ShowMessage(IDS_BOOT_SILENT, MsgIcon::Error);
        return false;
    }
    if (RunApplication(true) > 0)
        return true;
    ShowMessage(IDS_NO_APPLICATION, MsgIcon::Warning);
    return false;
}

void CFirmProgDownload::ReadBootVersion(std::string &text)
{
    Send("\r\n");
    WaitSeconds(1);
    Drain();
    ShowStatus(IDS_READING_BOOT_VERSION);
    if (!EnterUploadMode())
        return;
    Send("$IDN\r\n");
    if (!ReadReply(50, 10))
        return;
    const std::string reply = ReplyText();
    size_t at = afterComma(reply, 3);
    if (at == std::string::npos)
        return;
    while (at < reply.size() && !isAlnum(reply[at]))
        ++at;
    // The field with its line end, which is cut off.
    std::string field = limited(reply.substr(at), kBootVersionCopy);
    field.resize(field.size() >= 2 ? field.size() - 2 : 0);
    text = field;
}

bool CFirmProgDownload::RunAfterUpload()
{
    if (RunApplication(false) == 1)
        return true;
    ShowMessage(IDS_NO_APPLICATION, MsgIcon::Warning);
    return false;
}

// --- Checks of packed files ---------------------------------------------------

bool CFirmProgDownload::CheckFirmwareFile(const std::string &path)
{
    ShowStatus(IDS_CHECKING_FILE);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ShowMessage(IDS_CANNOT_OPEN, MsgIcon::Warning, MsgButtons::Ok, fileio::PathText(path));
        return false;
    }
    const auto status = CPackedFileReader::CheckFirmware(file, [this](int) {
        DispatchPending();
        SetStatusText(limited(SafeFormat(LoadString(IDS_CHECKING_RECORD), {Arg(m_nRecordCounter)}),
                              kCheckStatusLimit));
        ++m_nRecordCounter;
    });
    if (status == CPackedFileReader::Status::Ok)
        return true;
    ShowMessage(
        IDS_FIRMWARE_FILE_DAMAGED, MsgIcon::Warning, MsgButtons::Ok, fileio::PathText(path));
    return false;
}

bool CFirmProgDownload::ReadBootImage(const std::string &path,
                                      std::string &version,
                                      uint32_t &checksum)
{
    version.clear();
    ShowStatus(IDS_READING_BOOT_FILE);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        SetStatusText(SafeFormat(LoadString(IDS_CANNOT_OPEN), {Arg(path)}));
        return false;
    }
    CBootImage image;
    const auto status
        = CPackedFileReader::ReadBootImage(file, m_bPadOdd, image, version, checksum, [this](int) {
              DispatchPending();
              SetStatusText(
                  limited(SafeFormat(LoadString(IDS_READING_BOOT_RECORD), {Arg(m_nRecordCounter)}),
                          kBootRecordStatusLimit));
              ++m_nRecordCounter;
          });
    switch (status) {
    case CPackedFileReader::Status::Ok:
        return true;
    case CPackedFileReader::Status::NoVersion:
        ShowStatus(IDS_BOOT_FILE_NO_VERSION);
        return false;
    default:
        version.clear();
        ShowMessage(
            IDS_BOOT_FILE_DAMAGED, MsgIcon::Warning, MsgButtons::Ok, fileio::PathText(path));
        return false;
    }
}

bool CFirmProgDownload::CompareVersions(float newVersion, float oldVersion)
{
    if (newVersion < oldVersion || newVersion == oldVersion) {
        ShowStatus(newVersion < oldVersion ? IDS_BOOT_NEWER : IDS_BOOT_SAME_VERSION);
        WaitSeconds(5);
    }
    return newVersion > oldVersion;
}
