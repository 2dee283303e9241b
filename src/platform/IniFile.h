#pragma once

#include <string>
#include <vector>

// The settings file "Tessel.ini", read and written with the semantics of the
// Windows private-profile functions that the program's settings rely on:
//
// - "[Section]" lines open sections; "key=value" lines hold entries. Section
//   and key names compare without regard to case and surrounding blanks; the
//   first matching section and the first matching key count.
// - A value is the text after the "=", blanks at both ends removed and one
//   pair of enclosing quotes ("..." or '...') removed. Commas and everything
//   else are kept as written: "a,b,c" is one text, never a list.
// - A missing key gives the caller's default; a value is cut to the caller's
//   buffer size less one, as a fixed buffer would hold it.
// - Writing changes only the one line of the key (or adds it at the end of
//   its section, or adds the section at the end of the file). Every other
//   line, including comments, unknown sections and keys, stays as it was,
//   byte for byte. A value that reading would change (blanks at its ends, or
//   enclosing quotes) is written inside quotes, so it reads back unchanged.
class CIniFile
{
public:
    // Reads the file; a missing file is an empty one. False, with nothing
    // loaded, when the file exists but cannot be read.
    bool Load(const std::string &path);
    // Writes the file in one step: a failure leaves the old file unchanged.
    bool Save(const std::string &path) const;

    // `size` counts the terminating character of a C buffer: at most
    // size - 1 characters are returned (none for 0 or 1).
    std::string GetString(const std::string &section,
                          const std::string &key,
                          const std::string &defaultValue,
                          size_t size) const;
    // The value's leading decimal integer (0 when it has none); the default
    // when the key is missing.
    int GetInt(const std::string &section, const std::string &key, int defaultValue) const;
    // False (nothing changed) when a name or the value holds a line end, or a
    // name could not be read back as written ("]" in a section name, "=" in a key).
    bool WriteString(const std::string &section, const std::string &key, const std::string &value);

    // The file's text as it would be saved.
    std::string Text() const;

private:
    bool findValue(const std::string &section, const std::string &key, std::string &value) const;

    std::vector<std::string> m_lines;
    std::string m_eol = "\n";
    bool m_bFinalEol = true;
};

// One call, one file access, as the program uses the settings file.
namespace profile {

std::string GetString(const std::string &path,
                      const std::string &section,
                      const std::string &key,
                      const std::string &defaultValue,
                      size_t size);
int GetInt(const std::string &path,
           const std::string &section,
           const std::string &key,
           int defaultValue);
// False when the file cannot be read or written; the file is then unchanged.
bool WriteString(const std::string &path,
                 const std::string &section,
                 const std::string &key,
                 const std::string &value);

} // namespace profile
