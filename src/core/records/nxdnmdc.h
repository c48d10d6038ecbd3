#pragma once
// Records of the NXDN side of the radio (contacts, group contacts, status messages, settings,
// encryption codes) and of the MDC1200 signalling (settings with their call list, contacts).

#include "fixedtext.h"

#include <array>
#include <cstdint>

namespace hrx {

inline constexpr int NxdnEmgCodeCount = 32;
inline constexpr int MdcListCount = 100;

// An NXDN contact; also the record of the 66,000 NXDN received contacts.
struct PrivateContacts {
    int16_t Valid{};
    int32_t Code{}; // NXDN unit ID 1-65519, unique within the list
    uint8_t Attr{};
    uint8_t TxForbid{};
    FixedText<16> name{};
    int32_t ID{}; // position + 1
    uint8_t Ring{};
    FixedText<16> City{};
    FixedText<12> CallSign{};
    FixedText<17> Prov{};
    FixedText<17> Country{};
    FixedText<17> Remarks{};

    bool operator==(const PrivateContacts&) const = default;
};

// An NXDN group contact: kept and compared, never edited or encoded.
struct GroupContact {
    int16_t Valid{};
    int32_t Code{}; // group ID
    uint8_t Attr1{};
    uint8_t Attr2{};
    uint8_t Attr3{};
    FixedText<16> name{};
    int32_t ID{}; // position + 1

    bool operator==(const GroupContact&) const = default;
};

// An NXDN status message.
struct nxdnStatus {
    uint8_t ID{}; // set by the editor; 0 after the defaults
    uint8_t Valid{};
    uint8_t StateNum{};
    uint8_t TxForbid{};
    FixedText<16> name{};
    uint8_t Beep{};

    bool operator==(const nxdnStatus&) const = default;
};

// The NXDN settings.
struct nxdxSetting {
    int32_t OwnId{}; // own NXDN unit ID
    int32_t StationId{};
    uint8_t StationType{};
    int32_t OwnIdAbleMin{}; // lowest own ID accepted
    int32_t OwnIdAbleMax{}; // highest own ID accepted
    int16_t TxAliasEn{};
    FixedText<8> TxAliasName{};
    uint8_t NxdnRemoteAck{};
    uint8_t SecondCallBeep{};
    uint8_t BeppInGroupCall{};
    uint8_t GroupInPriCall{};
    uint8_t ReTryTimes{};
    uint8_t Spare1{};
    int16_t TxBusyWait{};
    int16_t DataAckWait{};
    uint8_t MicEnhance{};
    uint8_t Spare2{};
    int16_t ResetTime{};
    uint8_t SoundMode{};
    uint8_t PriConfirm{};
    int16_t RespondTime_nop{};
    int16_t PttDelayTime_NOP{};
    int16_t TxModuDelay{};
    uint8_t TxPreTime{};
    uint8_t PriConfirmBeep{};
    uint8_t PriProBeeo{};
    uint8_t PriCallBeepDelay{};
    uint8_t SelCallAck{};
    uint8_t SelCallAckWait_nop{};
    uint8_t PriCallBeep{};
    uint8_t GroupCallBeep{};
    uint8_t SelCallBeep_nop{};
    uint8_t PriCallLed{};
    uint8_t GroupCallLed{};
    uint8_t SelCallLed_nop{};
    uint8_t SelCallLedEn_nop{};
    uint8_t StateMsg1{};
    uint8_t StateMsg2{};
    uint8_t DefaultState{};
    uint8_t StartState{};
    uint8_t RemoteKillState{};
    uint8_t ShutState{};
    uint8_t NxdnMoni{};
    uint8_t NxdnMoniRan{};
    uint8_t NxdnMoniId{};
    FixedText<6> TxAliasName1{};
    FixedText<14> TxAliasName2{};

    bool operator==(const nxdxSetting&) const = default;
};

// An entry of the NXDN encryption block.
struct NXDN_EMG_Code_List {
    int16_t Valid{};
    int32_t EMGCode{};
    int32_t KeyId{}; // position + 1 after the defaults

    bool operator==(const NXDN_EMG_Code_List&) const = default;
};

// The NXDN encryption block: 32 codes and the encryption type of the whole block.
struct NXDN_EMG_Codes {
    std::array<NXDN_EMG_Code_List, NxdnEmgCodeCount> Codes{};
    uint8_t EmgType{};

    bool operator==(const NXDN_EMG_Codes&) const = default;
};

// An MDC1200 contact.
struct Mdc_Contacts {
    int16_t ID{}; // position + 1
    int16_t Valid{};
    int16_t Type{};
    int16_t Attr{};
    int16_t Ack{};
    int32_t GROUP_ID{};
    int32_t PRI_ID{};
    FixedText<16> name{};

    bool operator==(const Mdc_Contacts&) const = default;
};

// An entry of the MDC1200 encode (call) list.
struct mdc_list {
    int16_t ID{}; // position + 1
    uint8_t ENC_Valid{};
    uint8_t Enc_Type{};
    uint8_t ENC_KIND{};
    uint8_t ENC_MDC_ACK{};
    int32_t ENC_GROUP_ID{};
    int32_t ENC_PRI_ID{};
    FixedText<24> ENC_MDC_ENC_NAME{};

    bool operator==(const mdc_list&) const = default;
};

// The MDC1200 settings with their call list.
struct mdc {
    uint8_t DEC_Beep{};
    uint8_t DEC_PreTm{};
    uint8_t DEC_DECTM{};
    int32_t DEC_PRI_ID{};   // own private ID
    int32_t DEC_GROUP_ID{}; // own group ID
    uint8_t DEC_ACK_WAIT{};
    uint8_t DEC_COUNT{};
    uint8_t MdcKillEn{};
    uint8_t MdcRemoteEn{};
    uint8_t MdcMoniTime{};
    std::array<hrx::mdc_list, MdcListCount> mdc_list{};

    bool operator==(const mdc&) const = default;
};

} // namespace hrx
