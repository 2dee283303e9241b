#pragma once

#include "CodePage.h"
#include "LanguagePack.h"

#include <QFile>
#include <QString>

#include <string>

// Model text and pack texts are 8-bit (Windows-1252); the widgets hold
// Unicode. Every window converts through these and nowhere else, so that a
// German or Italian letter never reaches the screen broken.
namespace dialogtext {

inline QString fromAnsi(std::string_view text)
{
    return QString::fromStdString(codepage::ansiToUtf8(text));
}

// Pack text `id` as a window shows it; empty for 0.
inline QString packText(int id)
{
    return id ? fromAnsi(LoadString(id)) : QString();
}

inline std::string toAnsi(const QString &text)
{
    return codepage::utf8ToAnsi(text.toStdString());
}

// A file's path is no text of the code page: the program holds it as the
// file system names it (UTF-8), and it crosses to and from a window through
// these two alone, so that the file a window chose is the file opened, and
// the path a window shows is the one the file window showed.
inline QString fromPath(const std::string &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

inline std::string toPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// Upper case as the ANSI code page has it, character for character: the
// length never changes (Unicode would turn a sharp s into two letters).
inline std::string upperAnsi(std::string text)
{
    for (char &c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 'a' && u <= 'z')
            c = static_cast<char>(u - 0x20);
        else if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
            c = static_cast<char>(u - 0x20);
        else if (u == 0x9A || u == 0x9C || u == 0x9E)
            c = static_cast<char>(u - 0x10);
        else if (u == 0xFF)
            c = static_cast<char>(0x9F);
    }
    return text;
}

// Overwrites a secret before its memory is given back, so that a password
// does not linger in freed memory after its command.
inline void wipe(std::string &secret)
{
    volatile char *p = secret.data();
    for (size_t i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}

} // namespace dialogtext
