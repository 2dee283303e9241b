#include "FirmwareFiles.h"

#include "StringIds.h"

CFirmwareFiles::Kind CFirmwareFiles::Of(std::string_view model)
{
    if (model == "KMe")
        return {Path::BootLoaderUpload, IDS_FILTER_KME_FIRMWARE, "kme", "bootkme.abs"};
    if (model == "KM4100")
        return {Path::BootLoaderUpload, IDS_FILTER_KM41_FIRMWARE, "km41", "bootkm41.abs"};
    // The KM2100 and any model not named: the sectioned download, which is
    // offered the file it takes.
    return {Path::Sections, IDS_FILTER_KM7100_FIRMWARE, {}, {}};
}

std::string CFirmwareFiles::NumberedName(std::string_view model)
{
    const Kind kind = Of(model);
    return kind.stem.empty() ? std::string() : std::string(kind.stem) + "nnnn.abs";
}
