#pragma once
// The channel record: one memory channel of the radio, or one of the two VFOs.
//
// Option fields hold small codes whose widths (0-1, 0-3, 0-7, 0-15) are the bit widths the
// radio image packs them into; a field must stay inside its range. References into other
// lists are positions unless noted as numbers (position + 1, 0 = none).

#include "fixedtext.h"

#include <array>
#include <cstdint>

namespace hrx {

struct ChannelData {
    int16_t ID{};        // position + 1 (VFO A 4001, VFO B 4002)
    int16_t Valid{};     // in use when > 0
    double RX_Fre{};     // MHz
    int16_t Dup{};       // offset direction 0-3; 0 = transmit on the receive frequency
    double Offset_Fre{}; // MHz
    int16_t Type{};      // channel type 0-3
    int16_t Power{};     // 0-3
    int16_t WN{};        // bandwidth 0-3
    int16_t Invert{};
    int16_t OVIE{};
    int16_t OacsuSet{};
    int16_t TalkAround{};
    int16_t Dec_Type{};     // receive squelch tone kind 0-3
    int16_t Dec_CTCSS{};    // position in the CTCSS tone list
    int16_t Dec_DCS{};      // DCS code index
    int16_t Enc_Type{};     // transmit squelch tone kind 0-3
    int16_t Enc_CTCSS{};    // position in the CTCSS tone list
    int16_t Enc_DCS{};      // DCS code index
    int16_t Define_CTCSS{}; // user-defined CTCSS tone, 0.1 Hz
    int32_t Call_ID{};      // position in Contacts
    int16_t Own_ID{};       // position in SelfCodeData
    int16_t Ptt_ID{};       // 0-15
    int16_t RepLock{};      // busy lock 0-15
    int16_t SQLCON{};       // squelch mode 0-15
    int16_t ScanList{};     // position in ScanList, 255 = none
    int16_t GroupID{};      // number in GCall_List, 0 = none
    int16_t RPGA{};         // 0-15
    int16_t RPGRCODE_2T{};  // position in the 2Tone encode list
    int16_t RPGRCODE_5T{};  // position in the 5Tone encode list
    int16_t DTMFCode{};     // position in the DTMF encode list
    int16_t CC{};           // colour code (one byte in the radio)
    int16_t Slot{};         // time slot 0-1
    int16_t TDMA{};         // 0-3
    int16_t TRUNK{};
    int16_t BS_Mode{};
    int16_t EMG_Key{};           // encryption key selection (one byte in the radio)
    int16_t Alone{};             // lone worker
    int16_t Reserved_EMG_Code{}; // memory only
    int16_t EMG_Kind{};          // 0-1
    FixedText<16> Name{};
    int32_t Call_ID_Index{};  // contact position from a radio read, resolved afterwards; -1 = none
    int16_t GroupID_Index{};  // memory only
    int16_t R2ToneDecGroup{}; // number in Tone2_Decode, 0 = none
    uint8_t link_measure{};
    uint8_t simplex{};
    uint8_t AprsUpKind{};     // 0-3
    uint8_t AprsUpDate{};     // 0-3
    uint8_t DigiAprsUpDate{}; // 0-1
    uint8_t DigiAprsUpNum{};  // 0-7
    int16_t Offset_Fre_Ex{};  // -128 to 127
    uint8_t CurRoamZone{};    // memory only
    uint8_t Response{};
    uint8_t roam_forbid{};
    uint8_t set_tdma_item_en{}; // derived by the channel decoder, memory only
    uint8_t NormalEmgCode{};
    uint8_t mul_emg{};
    uint8_t random_emg{};
    uint8_t sms_rec{};
    uint8_t rec_only{};
    uint8_t R5toneBot{};
    uint8_t R5ToneEot{};
    uint8_t auto_scan{};
    uint8_t ana_aprs_mute{};
    uint8_t SctTxTalkAliasEn{}; // memory only
    uint8_t dif_slot{};         // memory only
    uint8_t AnaAprsTxPath{};
    uint8_t Arc4EmgCode{};
    uint8_t ex_emg_kind{};
    uint8_t Rpga_Mdc{};
    uint8_t DisturEn{};
    uint8_t DisturFreq{};
    uint8_t dmr_crc_ignore{};
    int16_t compand{};
    int16_t tx_talkalaes{};
    int16_t dup_call{};
    uint8_t tx_int{};
    uint8_t BtRxState{}; // memory only
    int16_t idle_tx{};
    uint8_t nxdn_wn{};
    uint8_t NxdnRpga{};
    uint8_t nxdnSqCon{};
    uint8_t NxdnTxBusy{}; // 0-15
    uint8_t NxDnPttId{};  // 0-15
    uint8_t EnRan{};
    uint8_t DeRan{};
    uint8_t NxdnEncry{};
    uint8_t NxdnGroupId{};
    int16_t NxdnIdNum{}; // position in PrivateContacts
    uint8_t NxdnStateNum{};
    int16_t TXCC{};                     // transmit colour code (one byte in the radio)
    std::array<uint8_t, 8> ScanList2{}; // positions in ScanList, 255 = empty slot

    bool operator==(const ChannelData&) const = default;
};

} // namespace hrx
