#pragma once

#include <string>

// One terminal of the schematic: the element (winding, core or screen) it
// belongs to, its name, the side the element is drawn on and the fixture
// pin it is wired to.
class CConnection
{
public:
    CConnection() = default;
    CConnection(int element, std::string name, char side, int pin, int flag)
        : m_nFlag(flag)
        , m_nElement(element)
        , m_strName(std::move(name))
        , m_cSide(side)
        , m_nPin(pin)
    {}

    int m_nFlag = 0;       // 1 for every connection the program creates; nothing reads it
    int m_nElement = 0;    // 1..20; all terminals of one element share it
    std::string m_strName; // 1 to 6 characters; "CORE1"/"CORE2" cores, "SCRN1".."SCRN4" screens
    char m_cSide = 0;      // 'L' or 'R'
    int m_nPin = 0;        // fixture pin 1..20; 0 = not wired
};
