#include "PackedFileReader.h"

#include "FirmwarePacker.h"

#include <algorithm>

namespace {
bool knownType(char type)
{
    return type == '0' || type == '2' || type == '5' || type == '8';
}

uint32_t address24(const std::vector<uint8_t> &bytes)
{
    return static_cast<uint32_t>(bytes[0]) << 16 | static_cast<uint32_t>(bytes[1]) << 8 | bytes[2];
}
} // namespace

CPackedFileReader::Status CPackedFileReader::CheckFirmware(std::istream &file,
                                                           const Progress &progress)
{
    CFirmwarePacker packer;
    std::string text;
    for (int record = 0;; ++record) {
        if (progress)
            progress(record);
        const int result = packer.ReadRecord(file, text);
        if (result == CFirmwarePacker::EndMark)
            return packer.VerifyPackedFile(file) == 0 ? Status::Ok : Status::Damaged;
        if (result != CFirmwarePacker::Record)
            return Status::Damaged;
        if (!knownType(packer.LastType()))
            return Status::BadType;
        if (packer.LastType() == '2') {
            // Three address bytes and the checksum byte frame the data.
            const size_t count = packer.LastBytes().size();
            if (count < 4)
                return Status::Damaged;
            if (count - 4 > kMaxDataBytes)
                return Status::TooLong;
        }
    }
}

CPackedFileReader::Status CPackedFileReader::ReadBootImage(std::istream &file,
                                                           bool padOdd,
                                                           CBootImage &image,
                                                           std::string &version,
                                                           uint32_t &checksum,
                                                           const Progress &progress)
{
    image.Clear();
    version.clear();
    CFirmwarePacker packer;
    std::string text;
    bool versionAddressFound = false;
    uint32_t versionAddress = 0;
    int result = CFirmwarePacker::Record;
    for (int record = 0; result == CFirmwarePacker::Record; ++record) {
        if (progress)
            progress(record);
        result = packer.ReadRecord(file, text);
        if (result != CFirmwarePacker::Record)
            break;
        const char type = packer.LastType();
        if (!knownType(type))
            return Status::BadType;
        if (type != '2')
            continue;
        const std::vector<uint8_t> &bytes = packer.LastBytes();
        // Three address bytes and the checksum byte frame the data.
        if (bytes.size() < 4)
            return Status::Damaged;
        const uint32_t address = address24(bytes);
        const std::vector<uint8_t> data(bytes.begin() + 3, bytes.end() - 1);
        // The boot loader takes the image in packets: a longer record cannot go over.
        if (data.size() > kMaxDataBytes)
            return Status::TooLong;
        if (address == 0x000600 && data.size() >= 4) {
            versionAddress = address24({data[1], data[2], data[3]});
            versionAddressFound = true;
        }
        if (versionAddressFound && address == versionAddress) {
            // A longer text would not fit the version field: the image is not one of ours.
            if (data.size() > kMaxVersionLength)
                return Status::Damaged;
            version.assign(data.begin(), data.end());
            version.resize(std::min(version.size(), version.find('\0')));
        }
        if (!image.Place(address, data, padOdd))
            return Status::OutsideImage;
    }
    if (result != CFirmwarePacker::EndMark || packer.VerifyPackedFile(file) != 0)
        return Status::Damaged;
    checksum = image.Checksum();
    return version.empty() ? Status::NoVersion : Status::Ok;
}
