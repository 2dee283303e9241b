/*
 * Simulates the KM7100 firmware side of a download, both its application and its boot loader, for
 * tests. Attach gives each simulator one catch-all handler tagged with a port number. Answer drops
 * requests from any port but the active one, logs every request it accepts, and applies the
 * silence and refusal faults before passing the request to Handle. Handle tracks the boot, guard
 * and erase state, and Flash stores the written units, logging each ordering rule that is broken
 * into m_errors. All state sits behind m_mutex, and the accessors return copies of it.
 */
#include "KM7100FirmwareSim.h"

#include "InstrumentSim.h"

#include <cstdio>
#include <cstdlib>

namespace {
// The internal flash holds MAIN and OTP; the external flash starts here.
constexpr uint32_t kExternalBase = 0x100000;
// Addresses from kOtpBase up to kExternalBase are OTP, and addresses below kOtpBase are MAIN.
constexpr uint32_t kOtpBase = 0x0F0000;
} // namespace

CKM7100FirmwareSim::CKM7100FirmwareSim(bool bootLoaderRunning)
    : m_boot(bootLoaderRunning)
{}

CKM7100FirmwareSim::~CKM7100FirmwareSim()
{
    // The handlers capture `this`, so hanging up each simulator stops them from reaching this
    // object after it is destroyed.
    for (CInstrumentSim *sim : m_sims)
        sim->Hangup();
}

void CKM7100FirmwareSim::Attach(CInstrumentSim &sim, int port)
{
    m_sims.push_back(&sim);
    // Every request line reaches the one handler.
    sim.On("", [this, port](const std::string &line) { return Answer(port, line); });
}

void CKM7100FirmwareSim::SilentOn(const std::string &prefix, int after)
{
    std::lock_guard lock(m_mutex);
    m_silentFrom[prefix] = after;
}

void CKM7100FirmwareSim::RefuseOn(const std::string &prefix)
{
    std::lock_guard lock(m_mutex);
    m_refused.insert(prefix);
}

void CKM7100FirmwareSim::SetOtpWritten(bool written)
{
    std::lock_guard lock(m_mutex);
    m_otpWritten = written;
}

void CKM7100FirmwareSim::MoveAfterJump(std::function<void()> appeared)
{
    std::lock_guard lock(m_mutex);
    m_moveAfterJump = true;
    m_appeared = std::move(appeared);
}

bool CKM7100FirmwareSim::InBootLoader() const
{
    std::lock_guard lock(m_mutex);
    return m_boot;
}

std::map<uint32_t, uint16_t> CKM7100FirmwareSim::Flash() const
{
    std::lock_guard lock(m_mutex);
    return m_flash;
}

std::vector<CKM7100FirmwareSim::Checksum> CKM7100FirmwareSim::Checksums() const
{
    std::lock_guard lock(m_mutex);
    return m_checksums;
}

std::vector<std::string> CKM7100FirmwareSim::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<std::string> CKM7100FirmwareSim::Errors() const
{
    std::lock_guard lock(m_mutex);
    return m_errors;
}

int CKM7100FirmwareSim::OtpWrites() const
{
    std::lock_guard lock(m_mutex);
    return m_otpWrites;
}

std::string CKM7100FirmwareSim::Answer(int port, const std::string &line)
{
    std::function<void()> appeared;
    std::string reply;
    {
        std::lock_guard lock(m_mutex);
        if (port != m_activePort || line.empty())
            return {};
        m_requests.push_back(line);
        bool silent = false;
        // The counter for a prefix rises only when the line matches it, because && short-circuits.
        // With SilentOn(":MEM:FLA", 3), the first two matching requests are answered and every
        // later one is not.
        for (const auto &[prefix, from] : m_silentFrom) {
            if (line.starts_with(prefix) && ++m_seen[prefix] >= from)
                silent = true;
        }
        bool refused = false;
        for (const std::string &prefix : m_refused)
            refused = refused || line.starts_with(prefix);
        // A refused request never reaches Handle, so it changes no flash or mode state. It is
        // still logged and still counts toward silence.
        if (refused)
            return silent ? std::string() : CInstrumentSim::Line("0");
        reply = Handle(line);
        // Switching to port 1 here means that from the next request on, only requests arriving on
        // port 1 are answered.
        if (line == ":SYS:PC:JMP:BOOT" && m_moveAfterJump) {
            m_activePort = 1;
            appeared = m_appeared;
        }
        if (silent)
            reply.clear();
    }
    // The callback runs after the lock is released, so a callback that leads back into this object
    // does not block on m_mutex.
    if (appeared)
        appeared();
    return reply;
}

std::string CKM7100FirmwareSim::Handle(const std::string &line)
{
    if (line == "*IDN?") {
        return CInstrumentSim::Line(m_boot ? "TARQUEN,KM7100 BOOTLOADER,71000042,1.02"
                                           : "TARQUEN,KM7100,71000042,2.61");
    }
    if (line.starts_with(":HAL:ALLOW ")) {
        // Offset 11 is the length of ":HAL:ALLOW ". A wrong guard is logged and leaves m_allowed
        // unchanged.
        if (std::atoi(line.c_str() + 11) == kGuard)
            m_allowed = true;
        else
            m_errors.push_back("wrong guard: " + line);
        return {};
    }
    if (line == ":MEM:FLASH:ERASE:INT") {
        if (!m_boot)
            m_errors.push_back("MAIN erased by the application");
        // MAIN is marked erased even when the application does it, so the error is logged but the
        // later writes still pass.
        m_mainErased = true;
        return CInstrumentSim::Line("1");
    }
    if (line.starts_with(":MEM:FLASH:ERASE:EXT:SECT ")) {
        // External sectors may be erased only by the application after a correct guard. Offset 26
        // skips the command text to reach the sector number.
        if (m_boot || !m_allowed)
            m_errors.push_back("external erase without hardware access: " + line);
        m_erasedBlocks.insert(std::atoi(line.c_str() + 26));
        return CInstrumentSim::Line("1");
    }
    if (line.starts_with(":MEM:FLA ")) {
        Flash(line);
        return CInstrumentSim::Line("OK");
    }
    if (line == ":CHK:SEC 2")
        return {};
    if (line.starts_with(":CHK:SEC:REC ")) {
        Checksum c{};
        // Offset 13 skips ":CHK:SEC:REC ". For example, "1, 4096, 256, 777" gives a record with
        // index 1, address 4096, length 256 and checksum 777.
        if (std::sscanf(
                line.c_str() + 13, "%d, %u, %u, %u", &c.index, &c.address, &c.length, &c.checksum)
            == 4)
            m_checksums.push_back(c);
        else
            m_errors.push_back("bad checksum record: " + line);
        return {};
    }
    if (line == ":SYS:PC:JMP:BOOT") {
        // The jump to the boot loader revokes the guard, so an external erase requires a fresh
        // ":HAL:ALLOW".
        m_boot = true;
        m_allowed = false;
        return {};
    }
    if (line == ":OTP:VER")
        return CInstrumentSim::Line(m_otpWritten ? "1" : "0");
    if (line == ":RESET") {
        m_boot = false;
        m_allowed = false;
        return {};
    }
    m_errors.push_back("unknown request: " + line);
    return {};
}

void CKM7100FirmwareSim::Flash(const std::string &line)
{
    unsigned length = 0, address = 0;
    char data[512] = {};
    // `length` counts 16-bit units, each written as four hex characters. For example, ":MEM:FLA 2,
    // 4096, 12AB34CD" stores 0x12AB at 4096 and 0x34CD at 4097.
    if (std::sscanf(line.c_str(), ":MEM:FLA %u, %u, %500s", &length, &address, data) != 3
        || std::string(data).size() / 4 != length) {
        m_errors.push_back("bad flash command: " + line.substr(0, 40));
        return;
    }
    if (address >= kExternalBase) {
        // External blocks are 2048 units wide. For example, address 0x100800 falls in block (0x800
        // >> 11) = 1, which must have been erased with ":MEM:FLASH:ERASE:EXT:SECT 1". A write from
        // the boot loader is not checked here.
        if (!m_boot && !m_erasedBlocks.count(int((address - kExternalBase) >> 11)))
            m_errors.push_back("written before erasing: " + line.substr(0, 40));
    } else if (address >= kOtpBase) {
        // OTP may be written only by the boot loader, and only while SetOtpWritten has not marked
        // it written. Every OTP command is counted.
        if (!m_boot || m_otpWritten)
            m_errors.push_back("OTP written again or by the application");
        ++m_otpWrites;
    } else if (!m_boot || !m_mainErased) {
        m_errors.push_back("MAIN written before erasing: " + line.substr(0, 40));
    }
    // The units are stored even when a rule above was broken, so tests can inspect both the errors
    // and the flash.
    for (unsigned i = 0; i < length; ++i) {
        const std::string unit(data + 4 * i, 4);
        m_flash[address + i] = uint16_t(std::strtoul(unit.c_str(), nullptr, 16));
    }
}
