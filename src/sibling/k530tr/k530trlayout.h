#pragma once
// Where the bodies of the K530TR-shaped families differ: one table per family of the tag
// numbers from which fields are present, and of the runs of bytes the import reads over
// (fields nothing after the parser uses). The K530TR table is here; the K512TRII family
// gives its own (k512trii/k512triilayout.cpp). A field "from 1291" is in a body whose tag
// number is 1291 or more.

#include <span>

namespace hrx {

// A step that no body of the family has.
inline constexpr int K530TR_Never = 1 << 20;

// A run of fields the import reads over.
struct K530TR_Skip {
    enum class Kind { Bytes, U16, Text };
    int from;     // the first tag number that has it
    int n;        // bytes (Bytes), always 2 (U16: a 16-bit value below 32768), the limit (Text)
    Kind kind = Kind::Bytes;
    int times = 1;
};

struct K530TR_Layout {
    const char* model;     // the body header's model text
    int newestTag;         // the gate accepts 1231 to this
    int r5toneDecAnyId;    // R5toneDecAnyId
    bool alertExtras;      // the alarm fields after CallCode (1302 and 1310 steps)
    bool offsetExSigned;   // Offset_Fre_Ex as a signed value (else a 16-bit value below 32768)
    std::span<const K530TR_Skip> channelTail; // the channel fields after random_emg
    int zoneHide;          // the zones' hide bytes
    int zoneRoaming;       // the zones' roaming-channel lists
    int scanHolds;         // the three hold bytes of a scan list
    int scanMembers;       // members a scan list may hold
    int contactsPrefix;    // the two-byte value before the packed digital contacts
    int rxContactCount;    // the received-contact count before its block
    int rxLength4;         // the received-contact block length in 4 bytes (else 3)
    int fmName;            // the FM channels' names
    int toneTipsAB;        // the tone-tip tables A and B
    std::span<const K530TR_Skip> aprsTail; // the APRS fields after AnaAprsBusy
    std::span<const K530TR_Skip> optionBeforeBkpic; // extended options after ComVersion
    std::span<const K530TR_Skip> optionAfterBkpic;
    int zoneBars;          // 16 position-based zone switches
    int zoneBars32;        // 32 of them
    int arc4;              // the ARC4 keys
    bool k530trSections;   // the MDC1200, AM, NXDN and relay sections (K530TR only)
    int masterId;          // the master ID
    int masterNameMax;     // the longest master ID name
};

extern const K530TR_Layout K530TR_BodyLayout;

} // namespace hrx
