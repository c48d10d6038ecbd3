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
    int from; // the first tag number that has it
    int n;    // bytes (Bytes), always 2 (U16: a 16-bit value below 32768), the limit (Text)
    Kind kind = Kind::Bytes;
    int times = 1;
};

// The tag numbers from which items are present (K530TR_Never: in no body), and the few
// sizes and forms that differ.
struct K530TR_Layout {
    const char* model; // the body header's model text
    int newestTag;     // the gate accepts 1231 up to this
    int r5toneDecAnyId;
    bool alertExtras;    // the alarm fields after CallCode (the 1302 and 1310 steps)
    bool offsetExSigned; // Offset_Fre_Ex signed, else a 16-bit value below 32768
    std::span<const K530TR_Skip> channelTail; // the channel fields after random_emg
    int zoneHide;                             // the zones' hide bytes
    int zoneRoaming;                          // the zones' roaming-channel lists
    int scanHolds;                            // the three hold bytes of a scan list
    int scanMembers;                          // the members a scan list may hold
    // The two-byte value before the packed digital contacts; the count before the
    // received-contact block; that block's length in 4 bytes rather than 3.
    int contactsPrefix, rxContactCount, rxLength4;
    int fmName;                            // the FM channels' names
    int toneTipsAB;                        // the tone-tip tables A and B
    std::span<const K530TR_Skip> aprsTail; // the APRS fields after AnaAprsBusy
    // The extended options after ComVersion, around the one of them that travels (bkpic).
    std::span<const K530TR_Skip> optionBeforeBkpic, optionAfterBkpic;
    int zoneBars, zoneBars32; // 16, and then 32, position-based zone switches
    int arc4;                 // the ARC4 keys
    bool k530trSections;      // the MDC1200, AM, NXDN and relay sections
    int masterId;             // the master ID
    int masterNameMax;        // the longest master ID name it holds
    // Every received-contact slot numbered (ID and Code = position + 1) before the block,
    // else the slots the block does not name stay all zero.
    bool rxNumbered;
};

extern const K530TR_Layout K530TR_BodyLayout;

} // namespace hrx
