#pragma once

#include <string>

// Where the print header is kept between starts: the value "PrintHeader" of
// the profile "KM Series Software" under the application's organisation,
// stored by the print header command and read at start-up.
class CPrintHeaderStore
{
public:
    static constexpr const char *kApplication = "KM Series Software";
    static constexpr const char *kKey = "PrintHeader";

    // `organisation` (not owned) names the profile's folder.
    explicit CPrintHeaderStore(const char *organisation)
        : m_organisation(organisation)
    {}

    // The stored header; empty when none is stored or the stored one is too
    // long for the header.
    std::string Read() const;
    // Stores `header`; false when the profile did not take it.
    bool Write(const std::string &header) const;

private:
    const char *m_organisation;
};
