#pragma once

#include "Fixture.h"

#include <string>

// Builds a schematic from a short text: elements separated by ";", each a
// side, a colon and its names ("L:A,B;R:C,D;L:SCRN1;R:CORE1"). A name may
// carry a pin after "=" ("A=3"). Elements are numbered in order.
inline void BuildSchematic(CFixture &fixture, const std::string &text)
{
    fixture.RemoveAll();
    size_t pos = 0;
    int element = 0;
    while (pos < text.size()) {
        size_t end = text.find(';', pos);
        if (end == std::string::npos)
            end = text.size();
        const std::string item = text.substr(pos, end - pos);
        pos = end + 1;
        if (item.size() < 3)
            continue;
        const char side = item[0];
        ++element;
        size_t at = 2;
        while (at <= item.size()) {
            size_t comma = item.find(',', at);
            if (comma == std::string::npos)
                comma = item.size();
            std::string name = item.substr(at, comma - at);
            int pin = 0;
            if (const size_t eq = name.find('='); eq != std::string::npos) {
                pin = std::stoi(name.substr(eq + 1));
                name.resize(eq);
            }
            fixture.AddConnection(element, name, side, pin, 1);
            at = comma + 1;
        }
    }
}

// The schematic in the form BuildSchematic reads, pins given where wired.
inline std::string DescribeSchematic(const CFixture &fixture)
{
    std::string out;
    for (int i = 0; i < fixture.GetSize(); ++i) {
        const CConnection &c = *fixture.GetAt(i);
        const bool opens = i == 0 || fixture.GetAt(i - 1)->m_nElement != c.m_nElement;
        if (opens)
            out += (out.empty() ? "" : ";") + std::string(1, c.m_cSide) + ":";
        else
            out += ",";
        out += c.m_strName;
        if (c.m_nPin != 0)
            out += "=" + std::to_string(c.m_nPin);
    }
    return out;
}
