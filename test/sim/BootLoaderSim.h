#pragma once

#include "BootImage.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class CInstrumentSim;

// The KM4100's or KMe's side of a boot-loader upload, byte by byte: the
// application and its boot loader answer text commands ("$IDN", "$UPL",
// "$BSC", "$RUN", "E_HARDWARE_A", "E_CUSTOMER_A"), and while receiving, the
// boot loader takes binary data and control packets, checks their sums and
// acknowledges each with one byte. Faults are set before the conversation.
class CBootLoaderSim
{
public:
    struct Settings
    {
        std::string model = "KM4100";
        std::string serial = "41000815";
        std::string appVersion = "3.10";
        std::string bootVersion = "5.3";
        // What the application and boot loader report after an upload.
        std::string newAppVersion = "3.20";
        std::string newBootVersion = "5.4";
        // The model the application reports after an upload; empty: the same.
        std::string newModel;
        // "1" answers to the upload-mode code before the first "0".
        int notReadyReplies = 0;
        std::string hardwareReply = "A_HARDWARE_E, 7\r\n";
        std::string customerReply = "A_CUSTOMER_E, Acme Windings Ltd\r\n";
    };

    // Codes after "$UPL": upload mode, firmware follows, boot image follows.
    static constexpr int kUploadMode = 7300;
    static constexpr int kFirmware = 7301;
    static constexpr int kBootImage = 7302;

    CBootLoaderSim(CInstrumentSim &sim, Settings settings);
    // Hangs up the simulator: it may not call this object afterwards.
    ~CBootLoaderSim();
    CBootLoaderSim(const CBootLoaderSim &) = delete;
    CBootLoaderSim &operator=(const CBootLoaderSim &) = delete;

    // --- Faults ---
    // A command beginning with `prefix` gets no answer from its `after`-th
    // time on (counted from 1).
    void SilentOn(const std::string &prefix, int after = 1);
    // The n-th data packet (from 1, over the whole conversation) gets no
    // acknowledgement, or a refusal.
    void DropDataAck(int packet);
    void RefuseDataPacket(int packet);
    // Control packets with this value get no acknowledgement.
    void DropControlAck(uint32_t value);
    // Every "$BSC" is answered "Invalid checksum".
    void RefuseBootChecksum();

    // --- What happened ---
    // Firmware bytes by address, from the last complete firmware transfer.
    std::map<uint32_t, uint8_t> Firmware() const;
    bool BootSectorCopied() const;
    std::string AppVersion() const;
    std::string BootVersion() const;
    // Text commands, in order, without line ends.
    std::vector<std::string> Commands() const;
    // Control values received, in order, and data packets received with a right sum.
    std::vector<uint32_t> Controls() const;
    int DataPackets() const;
    std::vector<std::string> Errors() const;

private:
    enum class Mode { Application, UploadMode, ReceivingFirmware, ReceivingBoot };

    std::string Receive(const std::string &bytes);
    std::string Command(const std::string &line);
    std::string Packet(const std::vector<uint8_t> &packet);
    bool Silenced(const std::string &line);
    bool Receiving() const;
    // Bytes a packet starting with `type` needs in all, or 0 while unknown.
    size_t PacketLength() const;

    mutable std::mutex m_mutex;
    CInstrumentSim &m_sim;
    Settings m_settings;
    Mode m_mode = Mode::Application;
    std::string m_line;
    std::vector<uint8_t> m_packet;
    std::map<std::string, int> m_silentFrom;
    std::map<std::string, int> m_seen;
    std::set<int> m_dropData, m_refuseData;
    std::set<uint32_t> m_dropControl;
    bool m_refuseChecksum = false;

    std::map<uint32_t, uint8_t> m_receiving; // firmware of the transfer under way
    std::map<uint32_t, uint8_t> m_firmware;
    bool m_firmwareComplete = false;
    CBootImage m_bootImage;
    bool m_bootImageComplete = false;
    bool m_bootCopied = false;
    std::vector<std::string> m_commands;
    std::vector<uint32_t> m_controls;
    int m_dataPackets = 0;
    int m_packetsSeen = 0;
    std::vector<std::string> m_errors;
};
