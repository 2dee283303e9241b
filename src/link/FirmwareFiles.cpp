/*
 * Maps a model to the way its firmware is loaded and the file names it takes, and checks a chosen
 * path against those names. Of is the only table. NumberedName and IsNumberedName both read the
 * stem from it, so a model with an empty stem gets an empty name and never matches.
 */
#include "FirmwareFiles.h"

#include "StringIds.h"
#include "TesterModels.h"

#include <algorithm>
#include <cctype>

CFirmwareFiles::Kind CFirmwareFiles::Of(std::string_view model)
{
    if (model == CTesterModels::kKMe)
        return {Path::BootLoaderUpload, IDS_FILTER_KME_FIRMWARE, "kme", "bootkme.abs"};
    if (model == CTesterModels::kKM4100)
        return {Path::BootLoaderUpload, IDS_FILTER_KM41_FIRMWARE, "km41", "bootkm41.abs"};
    // The KM2100 and any model not named: the sectioned download, which is
    // offered the file it takes.
    return {Path::Sections, IDS_FILTER_KM7100_FIRMWARE, {}, {}};
}

std::string CFirmwareFiles::NumberedName(std::string_view model)
{
    const Kind kind = Of(model);
    if (kind.stem.empty())
        return {};
    // For the KM4100 stem "km41" this gives "km41" + "nnnn" + ".abs", which is "km41nnnn.abs".
    return std::string(kind.stem) + std::string(kNumberDigits, 'n')
           + std::string(kNumberedExtension);
}

bool CFirmwareFiles::IsNumberedName(std::string_view path, std::string_view model)
{
    const std::string_view stem = Of(model).stem;
    // Only the last `length` characters are checked, so a folder in front of the name is ignored.
    // For "km41" the length is 4 + 4 + 4 = 12, and "C:/fw/KM410312.ABS" yields the tail
    // "KM410312.ABS".
    const size_t length = stem.size() + kNumberDigits + kNumberedExtension.size();
    if (stem.empty() || path.size() < length)
        return false;
    const std::string_view tail = path.substr(path.size() - length);
    auto sameLetters = [](std::string_view text, std::string_view lower) {
        return std::equal(text.begin(), text.end(), lower.begin(), lower.end(), [](char a, char b) {
            // Only the path's characters are lowered, so the stem and the extension must be held
            // in lower case.
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    };
    const std::string_view digits = tail.substr(stem.size(), kNumberDigits);
    return sameLetters(tail.substr(0, stem.size()), stem)
           && std::all_of(digits.begin(),
                          digits.end(),
                          [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })
           && sameLetters(tail.substr(stem.size() + kNumberDigits), kNumberedExtension);
}
