#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class CInstrumentSim;

// The KM7100's side of a firmware download: its application and its boot
// loader, the flash they write and the order of what they were told.
//
// It answers on the simulators it is attached to; after the jump to the boot
// loader it may move to another of them, as a boot loader that comes up as a
// USB port of its own does. Faults are set before the conversation starts.
class CKM7100FirmwareSim
{
public:
    struct Checksum
    {
        int index;
        uint32_t address, length, checksum;
    };

    explicit CKM7100FirmwareSim(bool bootLoaderRunning = false);
    // Hangs up the simulators it answers on: none may call it afterwards.
    ~CKM7100FirmwareSim();
    CKM7100FirmwareSim(const CKM7100FirmwareSim &) = delete;
    CKM7100FirmwareSim &operator=(const CKM7100FirmwareSim &) = delete;

    // Answers on `sim` (port 0 is where it starts).
    void Attach(CInstrumentSim &sim, int port = 0);

    // --- Faults ---
    // A request beginning with `prefix` gets no answer (from the `after`-th such
    // request on, counted from 1).
    void SilentOn(const std::string &prefix, int after = 1);
    // A request beginning with `prefix` is answered "0": refused.
    void RefuseOn(const std::string &prefix);
    // The OTP section has been written before.
    void SetOtpWritten(bool written);
    // After the jump the boot loader answers on port 1, not port 0;
    // `appeared` runs first (it makes the new port visible).
    void MoveAfterJump(std::function<void()> appeared);

    // --- What happened ---
    bool InBootLoader() const;
    // 16-bit units by address, as written.
    std::map<uint32_t, uint16_t> Flash() const;
    std::vector<Checksum> Checksums() const;
    // Every request, in order, without its line end.
    std::vector<std::string> Requests() const;
    // What the instrument found wrong with the conversation.
    std::vector<std::string> Errors() const;
    int OtpWrites() const;

    static constexpr int kGuard = 2468;

private:
    std::string Answer(int port, const std::string &line);
    std::string Handle(const std::string &line);
    void Flash(const std::string &line);

    mutable std::mutex m_mutex;
    std::vector<CInstrumentSim *> m_sims;
    bool m_boot;
    bool m_allowed = false;
    bool m_otpWritten = false;
    bool m_mainErased = false;
    int m_activePort = 0;
    bool m_moveAfterJump = false;
    std::function<void()> m_appeared;
    std::map<std::string, int> m_silentFrom; // prefix -> first silent request
    std::map<std::string, int> m_seen;       // prefix -> requests seen
    std::set<std::string> m_refused;
    std::set<int> m_erasedBlocks;
    std::map<uint32_t, uint16_t> m_flash;
    std::vector<Checksum> m_checksums;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_errors;
    int m_otpWrites = 0;
};
