#pragma once

#include <array>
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
        // A packed file's name: this stem, four digits, ".abs"; empty for
        // the sectioned file, which any name may carry.
        std::string_view stem;
        // The boot loader image looked for in the firmware's folder.
        std::string_view bootImage;
    };

    // The models the program knows, as the instrument names them.
    static constexpr std::array<std::string_view, 4> kModels
        = {"KM7100", "KM4100", "KM2100", "KMe"};

    static Kind Of(std::string_view model);
    // A numbered file's name for `model` with its four digits written as
    // "nnnn" ("km41nnnn.abs"); empty for a model of the sectioned file.
    static std::string NumberedName(std::string_view model);
};
