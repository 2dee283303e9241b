#pragma once

#include "BootImage.h"

#include <functional>
#include <istream>
#include <string>

// Reads whole packed record files before anything of them is sent: the
// firmware files of the KM4100 and KMe, and boot-loader images.
class CPackedFileReader
{
public:
    enum class Status {
        Ok,
        Damaged,      // a record cut short, no end mark, a wrong sum
        BadType,      // a record type other than 0, 2, 5 and 8
        OutsideImage, // a boot-image record that reaches outside the image
        NoVersion,    // a boot image without its version text
        TooLong,      // a data record with more bytes than one upload packet carries
    };

    // Called before each record with the record counter (from 0), so the
    // caller can show progress and keep its window alive.
    using Progress = std::function<void(int record)>;

    // The file reads record by record to its end mark, holds only the types
    // 0, 2, 5 and 8, each data record fits one upload packet, and its sum is
    // right.
    static Status CheckFirmware(std::istream &file, const Progress &progress = {});

    // Assembles a boot-loader image. `version` receives the version text (at
    // most 9 characters), `checksum` the image checksum once the file is
    // known to be intact (also when it has no version text).
    static Status ReadBootImage(std::istream &file,
                                bool padOdd,
                                CBootImage &image,
                                std::string &version,
                                uint32_t &checksum,
                                const Progress &progress = {});

    static constexpr size_t kMaxVersionLength = 9;
    // Data bytes one packet of the boot loader's upload carries.
    static constexpr size_t kMaxDataBytes = 59;
};
