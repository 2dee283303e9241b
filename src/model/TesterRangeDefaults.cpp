#include "TesterLimits.h"

// Each bound is the float nearest a round decimal, so a value entered at that
// decimal converts to exactly the stored bound and passes the inclusive check.
const std::array<TesterRange, CTesterLimits::kPairCount> &CTesterLimits::Defaults()
{
    // to_array sizes the table from its rows: a missing or extra row is a
    // compile error here rather than a silently zeroed pair at the end.
    static constexpr auto table = std::to_array<TesterRange>({
        // CTY
        {1e4f, 1e7f}, // 0 CTY threshold (ohm)

        // R
        {1e-5f, 1e7f}, // 1 R limits (ohm)
        {-1e7f, 1e7f}, // 2 R user offset (ohm)

        // LS
        {0.001f, 5.0f}, // 3 LS voltage level (V)
        {2e-5f, 0.1f},  // 4 LS current level (A)
        {20.0f, 3e6f},  // 5 LS frequency (Hz)
        {1e-9f, 1e6f},  // 6 LS limits and nominal (H)
        {-1e6f, 1e6f},  // 7 LS user offset (H)

        // LP: the same bounds as LS
        {0.001f, 5.0f}, // 8 LP voltage level (V)
        {2e-5f, 0.1f},  // 9 LP current level (A)
        {20.0f, 3e6f},  // 10 LP frequency (Hz)
        {1e-9f, 1e6f},  // 11 LP limits and nominal (H)
        {-1e6f, 1e6f},  // 12 LP user offset (H)

        // QL
        {0.001f, 5.0f},      // 13 QL voltage level (V)
        {2e-5f, 0.1f},       // 14 QL current level (A)
        {20.0f, 3e6f},       // 15 QL frequency (Hz)
        {0.001f, 1000.0f},   // 16 QL limits and nominal
        {-1000.0f, 1000.0f}, // 17 QL user offset

        // RLS
        {0.001f, 5.0f}, // 18 RLS voltage level (V)
        {2e-5f, 0.1f},  // 19 RLS current level (A)
        {20.0f, 3e6f},  // 20 RLS frequency (Hz)
        {1e-5f, 1e7f},  // 21 RLS limits (ohm)
        {-1e7f, 1e7f},  // 22 RLS user offset (ohm)

        // RLP
        {0.001f, 5.0f}, // 23 RLP voltage level (V)
        {2e-5f, 0.1f},  // 24 RLP current level (A)
        {20.0f, 3e6f},  // 25 RLP frequency (Hz)
        {1e-5f, 1e7f},  // 26 RLP limits (ohm)
        {-1e7f, 1e7f},  // 27 RLP user offset (ohm)

        // LL: current level first, voltage level after the inductance
        {2e-5f, 0.1f},       // 28 LL current level (A)
        {20.0f, 3e6f},       // 29 LL frequency (Hz)
        {1e-9f, 1000.0f},    // 30 LL limits and nominal (H)
        {0.001f, 5.0f},      // 31 LL voltage level (V)
        {-1000.0f, 1000.0f}, // 32 LL user offset (H)
        {0.0f, 1000.0f},     // 33 LL load compensation (H)

        // LLO: as LL without load compensation, and a much tighter user offset
        {2e-5f, 0.1f},    // 34 LLO current level (A)
        {20.0f, 3e6f},    // 35 LLO frequency (Hz)
        {1e-9f, 1000.0f}, // 36 LLO limits and nominal (H)
        {0.001f, 5.0f},   // 37 LLO voltage level (V)
        {-1.0f, 1.0f},    // 38 LLO user offset (H)

        // LLU: the two levels stand together, unlike LL and LLO
        {2e-5f, 0.1f},    // 39 LLU current level (A)
        {0.001f, 5.0f},   // 40 LLU voltage level (V)
        {20.0f, 3e6f},    // 41 LLU frequency (Hz)
        {1e-9f, 1000.0f}, // 42 LLU limits and nominal (H)
        {-1.0f, 1.0f},    // 43 LLU user offset (H)

        // C
        {0.001f, 5.0f},  // 44 C signal voltage (V)
        {20.0f, 3e6f},   // 45 C frequency (Hz)
        {1e-13f, 0.01f}, // 46 C limits and nominal (F)
        {-0.01f, 0.01f}, // 47 C user offset (F)

        // TR
        {0.001f, 5.0f},          // 48 TR voltage (V)
        {20.0f, 3e6f},           // 49 TR frequency (Hz)
        {0.1f, 100000.0f},       // 50 TR turns
        {1e-4f, 100000.0f},      // 51 TR ratio numbers
        {0.0f, 1000.0f},         // 52 TR turns tolerance
        {-100000.0f, 100000.0f}, // 53 TR user offset

        // MAGI
        {1.0f, 270.0f},   // 54 MAGI test voltage (V)
        {20.0f, 1500.0f}, // 55 MAGI frequency (Hz)
        {1e-6f, 2.0f},    // 56 MAGI limits (A)
        {-2.0f, 2.0f},    // 57 MAGI user offset (A)

        // WATT
        {1.0f, 270.0f},   // 58 WATT voltage level, or second level with current drive (V)
        {0.01f, 2.0f},    // 59 WATT current level (A)
        {20.0f, 1500.0f}, // 60 WATT frequency (Hz)
        {0.001f, 40.0f},  // 61 WATT limits (W)
        {-40.0f, 40.0f},  // 62 WATT user offset (W)

        // VOC: three limit pairs, one per measurement type
        {1.0f, 270.0f},    // 63 VOC voltage level, or second level with current drive (V)
        {0.01f, 2.0f},     // 64 VOC current level (A)
        {20.0f, 1500.0f},  // 65 VOC frequency (Hz)
        {1e-4f, 650.0f},   // 66 VOC limits, type A (V)
        {1e-4f, 900.0f},   // 67 VOC limits, type D (V)
        {1e-4f, 650.0f},   // 68 VOC limits, type R (V)
        {-270.0f, 270.0f}, // 69 VOC user offset (V)

        // IR
        {100.0f, 7000.0f}, // 70 IR test voltage (V)
        {1e6f, 1e11f},     // 71 IR resistance limit (ohm)
        {-1e11f, 1e11f},   // 72 IR user offset (ohm)

        // HPDC
        {100.0f, 7000.0f}, // 73 HPDC test voltage (V)
        {0.01f, 1.0f},     // 74 HPDC first time (s)
        {0.1f, 60.0f},     // 75 HPDC second time (s)
        {1e-6f, 0.003f},   // 76 HPDC current limit (A)
        {-0.003f, 0.003f}, // 77 HPDC user offset (A)

        // HPAC
        {100.0f, 5000.0f}, // 78 HPAC test voltage (V)
        {50.0f, 1000.0f},  // 79 HPAC frequency (Hz)
        {0.01f, 10.0f},    // 80 HPAC first time (s)
        {0.1f, 60.0f},     // 81 HPAC second time (s)
        {1e-5f, 0.03f},    // 82 HPAC current limit (A)
        {-0.03f, 0.03f},   // 83 HPAC user offset (A)

        // DCRT
        {100.0f, 7000.0f},   // 84 DCRT test voltage (V)
        {1.0f, 2.0f},        // 85 DCRT test time (s)
        {1e-6f, 0.003f},     // 86 DCRT current limit (A)
        {-7000.0f, 7000.0f}, // 87 DCRT user offset (V)

        // ACRT
        {100.0f, 5000.0f},   // 88 ACRT test voltage (V)
        {50.0f, 1000.0f},    // 89 ACRT test frequency (Hz)
        {1.0f, 30.0f},       // 90 ACRT test time (s)
        {1e-5f, 0.005f},     // 91 ACRT current limit (A)
        {-5000.0f, 5000.0f}, // 92 ACRT user offset (V)

        // DCVB
        {100.0f, 7000.0f},   // 93 DCVB breakdown limits (V)
        {1.0f, 2.0f},        // 94 DCVB test time (s)
        {1e-5f, 0.003f},     // 95 DCVB test current (A)
        {-7000.0f, 7000.0f}, // 96 DCVB user offset (V)

        // ACVB
        {100.0f, 5000.0f},   // 97 ACVB breakdown limits (V)
        {50.0f, 1000.0f},    // 98 ACVB frequency (Hz)
        {1.0f, 30.0f},       // 99 ACVB test time (s)
        {1e-5f, 0.005f},     // 100 ACVB test current (A)
        {-5000.0f, 5000.0f}, // 101 ACVB user offset (V)

        // STRW
        {1.0f, 270.0f},   // 102 STRW voltage (V)
        {20.0f, 1500.0f}, // 103 STRW frequency (Hz)
        {0.5f, 180.0f},   // 104 STRW time (s)
        {0.001f, 40.0f},  // 105 STRW maximum power (W)
        {-40.0f, 40.0f},  // 106 STRW user offset (W)

        // TRL
        {0.001f, 5.0f},      // 107 TRL voltage (V)
        {20.0f, 3e6f},       // 108 TRL frequency (Hz)
        {0.1f, 100000.0f},   // 109 TRL turns
        {0.001f, 100000.0f}, // 110 TRL ratio numbers
        {0.0f, 1000.0f},     // 111 TRL turns tolerance
        {0.01f, 100.0f},     // 112 TRL ratio quotient (filled, not read by the step)
        {-100.0f, 100.0f},   // 113 TRL user offset

        // R2
        {0.001f, 1000.0f}, // 114 R2 ratio
        {1e-5f, 1e7f},     // 115 R2 resistances (ohm)
        {-1e7f, 1e7f},     // 116 R2 user offset

        // L2
        {0.001f, 5.0f},        // 117 L2 voltage level (V)
        {2e-5f, 0.1f},         // 118 L2 current level (A)
        {20.0f, 3e6f},         // 119 L2 frequency (Hz)
        {1e-4f, 10000.0f},     // 120 L2 nominal
        {-10000.0f, 10000.0f}, // 121 L2 user offset

        // C2
        {0.001f, 5.0f},      // 122 C2 signal voltage (V)
        {20.0f, 3e6f},       // 123 C2 frequency (Hz)
        {0.001f, 1000.0f},   // 124 C2 nominal
        {-1000.0f, 1000.0f}, // 125 C2 user offset

        // SURG
        {100.0f, 5000.0f},     // 126 SURG voltage (V)
        {1.0f, 99.0f},         // 127 SURG impulse count
        {1e-6f, 3000.0f},      // 128 SURG inductance (H)
        {1e-5f, 10000.0f},     // 129 SURG limits (Vs)
        {-10000.0f, 10000.0f}, // 130 SURG user offset (Vs)
        {0.0f, 10000.0f},      // 131 SURG load compensation (H; filled, not read by the check)

        // LSB and LPB
        {0.001f, 5.0f},      // 132 LSB/LPB voltage level (V)
        {2e-5f, 0.1f},       // 133 LSB/LPB current level (A)
        {20.0f, 3e6f},       // 134 LSB/LPB frequency (Hz)
        {0.001f, 1.0f},      // 135 LSB/LPB bias current (A)
        {1e-9f, 1000.0f},    // 136 LSB/LPB limits and nominal (H)
        {-1000.0f, 1000.0f}, // 137 LSB/LPB user offset (H)

        // LSBX and LPBX: as LSB/LPB with the external bias range
        {0.001f, 5.0f},      // 138 LSBX/LPBX voltage level (V)
        {2e-5f, 0.1f},       // 139 LSBX/LPBX current level (A)
        {20.0f, 3e6f},       // 140 LSBX/LPBX frequency (Hz)
        {0.1f, 1000.0f},     // 141 LSBX/LPBX bias current (A)
        {1e-9f, 1000.0f},    // 142 LSBX/LPBX limits and nominal (H)
        {-1000.0f, 1000.0f}, // 143 LSBX/LPBX user offset (H)

        // RLOS
        {0.001f, 5.0f},    // 144 RLOS level (V)
        {20.0f, 3e6f},     // 145 RLOS frequency (Hz)
        {0.001f, 1e6f},    // 146 RLOS impedance 1
        {-1e6f, 1e6f},     // 147 RLOS impedance 2
        {-100.0f, 100.0f}, // 148 RLOS limits (dB)
        {0.0f, 20.0f},     // 149 RLOS deviations (dB)
        {-100.0f, 100.0f}, // 150 RLOS user offset (dB)

        // ILOS
        {0.001f, 5.0f},    // 151 ILOS voltage (V)
        {20.0f, 3e6f},     // 152 ILOS frequency (Hz)
        {0.001f, 1e6f},    // 153 ILOS first and second resistance (ohm)
        {-100.0f, 100.0f}, // 154 ILOS limits and nominal (dB)
        {0.0f, 20.0f},     // 155 ILOS deviations (dB)
        {-100.0f, 100.0f}, // 156 ILOS user offset (dB)

        // LBAL
        {0.001f, 5.0f},    // 157 LBAL voltage (V)
        {20.0f, 3e6f},     // 158 LBAL frequency (Hz)
        {0.0f, 100.0f},    // 159 LBAL limits and nominal (dB)
        {0.0f, 20.0f},     // 160 LBAL deviations (dB)
        {-100.0f, 100.0f}, // 161 LBAL user offset (dB)

        // GBAL
        {0.001f, 5.0f},    // 162 GBAL voltage (V)
        {20.0f, 3e6f},     // 163 GBAL frequency (Hz)
        {0.0f, 100.0f},    // 164 GBAL limits and nominal (dB)
        {0.0f, 20.0f},     // 165 GBAL deviations (dB)
        {-100.0f, 100.0f}, // 166 GBAL dB setting

        // Z
        {0.001f, 5.0f}, // 167 Z voltage level (V)
        {2e-5f, 0.1f},  // 168 Z current level (A)
        {20.0f, 3e6f},  // 169 Z frequency (Hz)
        {1e-5f, 1e8f},  // 170 Z limits (ohm)
        {-1e8f, 1e8f},  // 171 Z user offset (ohm)

        // ILK
        {1.0f, 270.0f},   // 172 ILK test voltage (V)
        {20.0f, 1500.0f}, // 173 ILK frequency (Hz)
        {1e-7f, 0.01f},   // 174 ILK current limit (A)
        {-0.01f, 0.01f},  // 175 ILK user offset (A)

        // PHAS
        {0.001f, 5.0f},    // 176 PHAS voltage (V)
        {20.0f, 3e6f},     // 177 PHAS frequency (Hz)
        {-360.0f, 360.0f}, // 178 PHAS limits and nominal (degrees)
        {0.0f, 90.0f},     // 179 PHAS deviations (degrees)
        {-360.0f, 360.0f}, // 180 PHAS user offset (degrees)

        // ANGL
        {0.001f, 5.0f},    // 181 ANGL voltage level (V)
        {2e-5f, 0.1f},     // 182 ANGL current level (A)
        {20.0f, 3e6f},     // 183 ANGL frequency (Hz)
        {-360.0f, 360.0f}, // 184 ANGL limits and nominal (degrees)
        {0.0f, 90.0f},     // 185 ANGL deviations (degrees)
        {-360.0f, 360.0f}, // 186 ANGL user offset (degrees)

        // D: the same bounds as QL
        {0.001f, 5.0f},      // 187 D voltage level (V)
        {2e-5f, 0.1f},       // 188 D current level (A)
        {20.0f, 3e6f},       // 189 D frequency (Hz)
        {0.001f, 1000.0f},   // 190 D limits and nominal
        {-1000.0f, 1000.0f}, // 191 D user offset

        // LVOC
        {0.001f, 5.0f},    // 192 LVOC level (V)
        {20.0f, 3e6f},     // 193 LVOC frequency (Hz)
        {1e-4f, 650.0f},   // 194 LVOC limits, type A (V)
        {1e-4f, 900.0f},   // 195 LVOC limits, other types (V)
        {-900.0f, 900.0f}, // 196 LVOC user offset (V)

        // ZB
        {0.001f, 5.0f}, // 197 ZB voltage level (V)
        {2e-5f, 0.1f},  // 198 ZB current level (A)
        {20.0f, 3e6f},  // 199 ZB frequency (Hz)
        {0.001f, 1.0f}, // 200 ZB bias current (A)
        {1e-5f, 1e8f},  // 201 ZB limits (ohm)
        {-1e8f, 1e8f},  // 202 ZB user offset (ohm)

        // ZBX: as ZB with the external bias range
        {0.001f, 5.0f},  // 203 ZBX voltage level (V)
        {2e-5f, 0.1f},   // 204 ZBX current level (A)
        {20.0f, 3e6f},   // 205 ZBX frequency (Hz)
        {0.1f, 1000.0f}, // 206 ZBX bias current (A)
        {1e-5f, 1e8f},   // 207 ZBX limits (ohm)
        {-1e8f, 1e8f},   // 208 ZBX user offset (ohm)

        // THDN
        {0.001f, 5.0f},    // 209 THDN level (V)
        {20.0f, 3e6f},     // 210 THDN frequency (Hz)
        {-100.0f, 100.0f}, // 211 THDN limits (dB)
        {0.0f, 20.0f},     // 212 THDN deviations (dB)

        // Reserved slot after THDN: nothing fills or reads it, so it stays zero.
        {0.0f, 0.0f}, // 213 unused

        // RESP
        {0.001f, 5.0f},    // 214 RESP level (V)
        {20.0f, 3e6f},     // 215 RESP frequency and frequency list (Hz)
        {-100.0f, 100.0f}, // 216 RESP minimum and maximum (dB)
        {-100.0f, 100.0f}, // 217 RESP user offset (dB)

        // WATX: WATT with an external source
        {0.001f, 600.0f},      // 218 WATX level (V)
        {20.0f, 1e6f},         // 219 WATX frequency (Hz)
        {0.001f, 10000.0f},    // 220 WATX limits (W)
        {-10000.0f, 10000.0f}, // 221 WATX user offset (W)

        // STRX: STRW with an external source
        {0.001f, 600.0f},      // 222 STRX voltage (V)
        {20.0f, 1e6f},         // 223 STRX frequency (Hz)
        {0.5f, 180.0f},        // 224 STRX time (s)
        {0.001f, 10000.0f},    // 225 STRX maximum power (W)
        {-10000.0f, 10000.0f}, // 226 STRX user offset (W)

        // VOCX: VOC with an external source
        {0.001f, 600.0f},  // 227 VOCX level (V)
        {20.0f, 1e6f},     // 228 VOCX frequency (Hz)
        {1e-4f, 650.0f},   // 229 VOCX limits, type A (V)
        {1e-4f, 900.0f},   // 230 VOCX limits, type D (V)
        {1e-4f, 650.0f},   // 231 VOCX limits, type R (V)
        {-900.0f, 900.0f}, // 232 VOCX user offset (V)

        // MAGX: MAGI with an external source
        {0.001f, 600.0f},      // 233 MAGX test voltage (V)
        {20.0f, 1e6f},         // 234 MAGX frequency (Hz)
        {1e-5f, 10000.0f},     // 235 MAGX limits (A)
        {-10000.0f, 10000.0f}, // 236 MAGX user offset (A)
    });
    static_assert(table.size() == kPairCount);
    return table;
}
