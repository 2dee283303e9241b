#pragma once

#include <memory>

class Document;

namespace fixturedoc {

// The document the dialog tests edit: a small transformer with three
// windings P1-P2 (fixture pins 1, 2), S1-S2 (3, 4) and T1-T2 (5, 6), a core
// CORE1 (pin 7) and a screen SCRN1 (pin 8), and the default tester-range
// table. Terminal names in schematic order: P1 P2 S1 S2 T1 T2 CORE1 SCRN1.
std::unique_ptr<Document> Make();

// Pins of the fixture, by terminal name.
inline constexpr int kPinP1 = 1;
inline constexpr int kPinP2 = 2;
inline constexpr int kPinS1 = 3;
inline constexpr int kPinS2 = 4;
inline constexpr int kPinT1 = 5;
inline constexpr int kPinT2 = 6;
inline constexpr int kPinCore = 7;
inline constexpr int kPinScreen = 8;

} // namespace fixturedoc
