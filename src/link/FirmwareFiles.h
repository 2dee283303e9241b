#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Which firmware file each model of the KM Series takes: the KM4100 and the
// KMe a numbered packed file loaded through their boot loader, with a boot
// loader image beside it; every other model the sectioned file of the
// KM7100, loaded section by section. The firmware command chooses, offers
// and checks files by this table, and the help pages state it from here.
class CFirmwareFiles
{
public:
    enum class Path { Sections, BootLoaderUpload };

    struct Kind
    {
        Path path = Path::Sections;
        // The pack text of the file window's filter.
        int filterId = 0;
        // A packed file's name: this stem, kNumberDigits digits and
        // kNumberedExtension; empty for the sectioned file, which any name
        // may carry.
        std::string_view stem;
        // The boot loader image looked for in the firmware's folder.
        std::string_view bootImage;
    };
    static constexpr std::size_t kNumberDigits = 4;
    static constexpr std::string_view kNumberedExtension = ".abs";

    static Kind Of(std::string_view model);
    // A numbered file's name for `model` with its digits written as "n"
    // ("km41nnnn.abs"); empty for a model of the sectioned file.
    static std::string NumberedName(std::string_view model);
    // Whether `path` ends in a numbered file's name for `model`, in any case
    // ("KM410312.ABS" for the KM4100); false for a model of the sectioned file.
    static bool IsNumberedName(std::string_view path, std::string_view model);
};
