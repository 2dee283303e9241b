/*
 * Plays an instrument's boot loader at the far end of a byte link, so upload code can be tested
 * against it. The bytes the instrument sim receives go to Receive, which splits them into text
 * command lines and, while an upload is running, binary data and control packets; commands move a
 * mode between Application, UploadMode, ReceivingFirmware and ReceivingBoot, and packets fill the
 * firmware map or the boot image. The setters taking packet numbers, control values, prefixes or a
 * checksum flag inject lost or refused replies, and the getters read back what arrived. All state
 * sits behind m_mutex, which Receive holds for a whole chunk of bytes, so tests can set faults or
 * read results from another thread.
 */
#include "BootLoaderSim.h"

#include "InstrumentSim.h"

#include <cstdlib>

namespace {
// A packet's first byte tells its kind; a line is only read as a packet while an upload is being
// received.
constexpr uint8_t kData = 1;
constexpr uint8_t kControl = 2;
} // namespace

CBootLoaderSim::CBootLoaderSim(CInstrumentSim &sim, Settings settings)
    : m_sim(sim)
    , m_settings(std::move(settings))
{
    // Whatever Receive returns for a chunk of bytes is handed back to the sim as the reply.
    sim.OnBytes([this](const std::string &bytes) { return Receive(bytes); });
}

CBootLoaderSim::~CBootLoaderSim()
{
    m_sim.Hangup();
}

void CBootLoaderSim::SilentOn(const std::string &prefix, int after)
{
    std::lock_guard lock(m_mutex);
    // From the after-th matching command on, counted per prefix in m_seen, the reply is withheld:
    // with after 2, the first match is answered and every later one is not.
    m_silentFrom[prefix] = after;
}

void CBootLoaderSim::DropDataAck(int packet)
{
    std::lock_guard lock(m_mutex);
    // Numbers count every data packet with a good sum, starting from 1, dropped and refused ones
    // included.
    m_dropData.insert(packet);
}

void CBootLoaderSim::RefuseDataPacket(int packet)
{
    std::lock_guard lock(m_mutex);
    m_refuseData.insert(packet);
}

void CBootLoaderSim::DropControlAck(uint32_t value)
{
    std::lock_guard lock(m_mutex);
    // A dropped control value is still recorded in m_controls, but no reply is sent and the mode
    // stays as it was.
    m_dropControl.insert(value);
}

void CBootLoaderSim::RefuseBootChecksum()
{
    std::lock_guard lock(m_mutex);
    // After this, every $BSC is answered "Invalid checksum", whatever the image holds.
    m_refuseChecksum = true;
}

std::map<uint32_t, uint8_t> CBootLoaderSim::Firmware() const
{
    std::lock_guard lock(m_mutex);
    return m_firmware;
}

bool CBootLoaderSim::BootSectorCopied() const
{
    std::lock_guard lock(m_mutex);
    return m_bootCopied;
}

std::string CBootLoaderSim::AppVersion() const
{
    std::lock_guard lock(m_mutex);
    return m_settings.appVersion;
}

std::string CBootLoaderSim::BootVersion() const
{
    std::lock_guard lock(m_mutex);
    return m_settings.bootVersion;
}

std::vector<std::string> CBootLoaderSim::Commands() const
{
    std::lock_guard lock(m_mutex);
    return m_commands;
}

std::vector<uint32_t> CBootLoaderSim::Controls() const
{
    std::lock_guard lock(m_mutex);
    return m_controls;
}

int CBootLoaderSim::DataPackets() const
{
    std::lock_guard lock(m_mutex);
    return m_dataPackets;
}

std::vector<std::string> CBootLoaderSim::Errors() const
{
    std::lock_guard lock(m_mutex);
    return m_errors;
}

bool CBootLoaderSim::Receiving() const
{
    // Reads m_mode without locking, so it must only be called with m_mutex held, as Receive and
    // PacketLength do.
    return m_mode == Mode::ReceivingFirmware || m_mode == Mode::ReceivingBoot;
}

// A control packet is kind, three value bytes and a two-byte sum, 6 bytes; a data packet adds a
// count byte and that many data bytes, so a count of 4 gives 1+1+3+4+2 = 11. Zero means the length
// is not known yet.
size_t CBootLoaderSim::PacketLength() const
{
    if (m_packet.empty())
        return 0;
    if (m_packet[0] == kControl)
        return 1 + 3 + 2;
    if (m_packet.size() < 2)
        return 0;
    return 1 + 1 + 3 + m_packet[1] + 2u;
}

std::string CBootLoaderSim::Receive(const std::string &bytes)
{
    std::lock_guard lock(m_mutex);
    std::string reply;
    for (const char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        // A packet only starts between text lines; once started, every byte goes to it until it
        // reaches its full length, whatever the byte is.
        if (!m_packet.empty() || (Receiving() && m_line.empty() && (b == kData || b == kControl))) {
            m_packet.push_back(b);
            const size_t length = PacketLength();
            if (length != 0 && m_packet.size() == length) {
                reply += Packet(m_packet);
                m_packet.clear();
            }
            continue;
        }
        // Line ends between two packets.
        if (Receiving() && m_line.empty() && (b == '\r' || b == '\n'))
            continue;
        // Lines end on LF; a CR before it is stripped and empty lines get no reply.
        if (b == '\n') {
            std::string line = m_line;
            m_line.clear();
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty())
                reply += Command(line);
        } else {
            m_line += c;
        }
    }
    return reply;
}

bool CBootLoaderSim::Silenced(const std::string &line)
{
    bool silent = false;
    for (const auto &[prefix, from] : m_silentFrom) {
        // Every matching prefix counts up, not just the first, and any that reaches its threshold
        // silences the line.
        if (line.starts_with(prefix) && ++m_seen[prefix] >= from)
            silent = true;
    }
    return silent;
}

std::string CBootLoaderSim::Command(const std::string &line)
{
    // Every line is recorded, unknown and silenced ones too.
    m_commands.push_back(line);
    std::string reply;
    if (line == "$IDN") {
        const std::string version
            = m_mode == Mode::Application ? m_settings.appVersion : "boot" + m_settings.bootVersion;
        reply = CInstrumentSim::Line("TARQUEN," + m_settings.model + "," + m_settings.serial + ","
                                     + version);
    } else if (line.starts_with("$UPL ")) {
        // atoi yields 0 for text that is not a number, which then falls to the known codes or to
        // the unknown-code error.
        const int code = std::atoi(line.c_str() + 5);
        if (code == kUploadMode) {
            m_mode = Mode::UploadMode;
            // The first notReadyReplies requests answer "1", then "0": with 2, the replies are
            // "1", "1", "0".
            if (m_settings.notReadyReplies > 0) {
                --m_settings.notReadyReplies;
                reply = "1";
            } else {
                reply = "0";
            }
        } else if (code == kFirmware || code == kBootImage) {
            m_mode = code == kFirmware ? Mode::ReceivingFirmware : Mode::ReceivingBoot;
            // The received map is cleared on each start, but the boot image only when a boot
            // upload starts.
            m_receiving.clear();
            if (code == kBootImage) {
                m_bootImage.Clear();
                m_bootImageComplete = false;
            }
            reply = "0";
        } else {
            m_errors.push_back("unknown upload code: " + line);
            reply = "E";
        }
    } else if (line.starts_with("$BSC ")) {
        const uint32_t checksum = uint32_t(std::strtoul(line.c_str() + 5, nullptr, 10));
        // The boot sector is copied only once a boot upload has been completed by its closing
        // control packet and the sum sent matches the image.
        if (!m_refuseChecksum && m_bootImageComplete && checksum == m_bootImage.Checksum()) {
            m_bootCopied = true;
            m_settings.bootVersion = m_settings.newBootVersion;
            reply = CInstrumentSim::Line("Boot sector copied");
        } else {
            reply = CInstrumentSim::Line("Invalid checksum");
        }
    } else if (line == "$RUN") {
        // $RUN gets no reply; the versions only change when a firmware upload was completed.
        if (m_firmwareComplete) {
            m_settings.appVersion = m_settings.newAppVersion;
            if (!m_settings.newModel.empty())
                m_settings.model = m_settings.newModel;
        }
        m_mode = Mode::Application;
    } else if (line == "E_HARDWARE_A") {
        reply = m_settings.hardwareReply;
    } else if (line == "E_CUSTOMER_A") {
        reply = m_settings.customerReply;
    } else {
        m_errors.push_back("unknown command: " + line);
    }
    // A silenced command has still taken effect and been logged; only its reply is dropped.
    return Silenced(line) ? std::string() : reply;
}

std::string CBootLoaderSim::Packet(const std::vector<uint8_t> &packet)
{
    // Every byte but the two last is summed, with no 16-bit wrap; e.g. 02 00 01 00 sums to 3 and
    // must end in 00 03.
    unsigned sum = 0;
    for (size_t i = 0; i + 2 < packet.size(); ++i)
        sum += packet[i];
    const unsigned trailer = unsigned(packet[packet.size() - 2]) << 8 | packet.back();
    if (sum != trailer) {
        m_errors.push_back("packet with a wrong sum");
        return "N";
    }
    // These are the three bytes before the sum, used as the value of a control packet.
    const uint32_t value = uint32_t(packet[packet.size() - 5]) << 16
                           | uint32_t(packet[packet.size() - 4]) << 8 | packet[packet.size() - 3];
    if (packet[0] == kControl) {
        m_controls.push_back(value);
        // Lost on the way: the boot loader goes on receiving.
        if (m_dropControl.count(value))
            return {};
        // Value 244 ends an upload: in firmware mode the received map becomes the firmware, in any
        // other mode the boot image is marked complete.
        if (value == 244) {
            if (m_mode == Mode::ReceivingFirmware) {
                m_firmware = m_receiving;
                m_firmwareComplete = true;
            } else {
                m_bootImageComplete = true;
            }
        }
        // Every control packet that is answered ends receiving, so the bytes that follow are read
        // as text lines.
        m_mode = Mode::UploadMode;
        return "d";
    }

    // The number is taken before the drop and refuse checks, so those packets still use up their
    // numbers.
    const int number = ++m_packetsSeen;
    if (m_dropData.count(number))
        return {};
    if (m_refuseData.count(number))
        return "N";
    const size_t n = packet[1];
    // A packet longer than 59 bytes is logged as an error but its data is still stored.
    if (n > 59)
        m_errors.push_back("data packet too long");
    const uint32_t address = uint32_t(packet[2]) << 16 | uint32_t(packet[3]) << 8 | packet[4];
    const std::vector<uint8_t> data(packet.begin() + 5, packet.begin() + 5 + long(n));
    if (m_mode == Mode::ReceivingFirmware) {
        for (size_t i = 0; i < n; ++i)
            m_receiving[address + uint32_t(i)] = data[i];
    } else {
        // The older boot loaders write whole 16-bit words from a work buffer.
        const bool padOdd = std::atof(m_settings.bootVersion.c_str()) < 5.3 - 1e-6;
        if (!m_bootImage.Place(address, data, padOdd))
            m_errors.push_back("boot image data outside the image");
    }
    // Counts only packets answered "K", unlike m_packetsSeen.
    ++m_dataPackets;
    return "K";
}
