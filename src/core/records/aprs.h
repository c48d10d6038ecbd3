#pragma once
// The radio's APRS settings: analog transmit settings, the fixed position, addresses and
// path, the digital report channels and IDs, the analog receive entries, the receive filter
// and two further sets of stored positions.

#include "fixedtext.h"

#include <array>
#include <cstdint>

namespace hrx {

// An analog APRS receive entry.
struct APRS_Information_ANA_APRS {
    int16_t RecAllow{}; // receive allowed
    FixedText<6> ID{};  // call sign
    int16_t SSID{};     // 0-15; 16 after the defaults, outside the range

    bool operator==(const APRS_Information_ANA_APRS&) const = default;
};

struct APRS_Information {
    int16_t AprsUpDate{};
    double AprsTxFreq{}; // MHz
    int16_t AprsTxDelay{};
    int16_t AprsTxCdt{};
    int16_t AprsCtc{};
    int16_t AprsDcs{};
    int16_t AprsTxSpace{}; // report interval
    int16_t AprsFixTime{};
    int16_t AprsBeep{};
    int16_t FixPoinsion{}; // use the fixed position
    int16_t LatiDegree{};
    int16_t LatiMinInt{};
    int16_t LatiMinMark{}; // fraction of a minute
    int16_t LatiKind{};    // hemisphere
    int16_t LongtiDegree{};
    int16_t LongtiMinInt{};
    int16_t LongtiMinMark{};
    int16_t LongtiKind{};
    FixedText<6> DestAdd{};
    int16_t DestId{};
    FixedText<6> SourceAdd{}; // the user's call sign
    int16_t SourceId{};
    FixedText<20> GateAdd{}; // digipeater path
    FixedText<1> GpsTable{}; // symbol table
    FixedText<1> GpsIcon{};  // symbol
    FixedText<60> AprsTxText{};
    uint8_t AprsTxPower{};
    uint8_t AprsPrewave{};
    uint8_t AprsUpKind{};
    uint8_t DigiAprsUpDate{};
    uint8_t DigiUpNum{};
    std::array<int16_t, 8> DigiUpChan{};
    int32_t DigiUpId{};
    uint8_t DigiUpAttr{};
    uint8_t AprsRoamSet{};
    std::array<uint8_t, 8> DigiAprsSlot{};
    uint8_t AprsBsEnWait{};
    uint8_t AprsSpare1{}; // spare
    uint8_t AnaAprsIdCheck{};
    // The reserved block before DigiUpId1; only the file body carries these two.
    int32_t AprsSpare2{};
    uint8_t AprsSpare3{};
    std::array<int32_t, 8> DigiUpId1{};   // report ID per channel
    std::array<uint8_t, 8> DigiUpAttr1{}; // call attribute per report ID
    std::array<APRS_Information_ANA_APRS, 32> ANA_APRS{};
    FixedText<36> GateAdd1{}; // second path
    int16_t AprsDisTime{};
    uint8_t AprsRecFilter_bit_0{};
    uint8_t AprsRecFilter_bit_1{};
    uint8_t AprsRecFilter_bit_2{};
    uint8_t AprsRecFilter_bit_3{};
    uint8_t AprsRecFilter_bit_4{};
    uint8_t AprsRecFilter_bit_5{};
    uint8_t AprsRecFilter_bit_6{};
    uint8_t AprsRecFilter_bit_7{};
    uint8_t AprsRecFilter_bit_8{};
    int32_t AprsHighData{}; // altitude
    uint8_t AnaAprsTxWn{};
    uint8_t highunit{};                      // altitude unit
    std::array<double, 8> ANA_AprsTxFreq1{}; // MHz; app-data column AprsTxFreq1
    uint8_t AprsPassAll{};
    uint8_t DigiAprsSwitch{};
    // Two sets of stored positions, kept field by field: four positions, then three.
    std::array<int16_t, 4> LatiDegree_1{};
    std::array<int16_t, 4> LatiMinInt_1{};
    std::array<int16_t, 4> LatiMinMark_1{};
    std::array<int16_t, 4> LatiKind_1{};
    std::array<int16_t, 4> LongtiDegree_1{};
    std::array<int16_t, 4> LongtiMinInt_1{};
    std::array<int16_t, 4> LongtiMinMark_1{};
    std::array<int16_t, 4> LongtiKind_1{};
    std::array<int16_t, 3> LatiDegree_2{};
    std::array<int16_t, 3> LatiMinInt_2{};
    std::array<int16_t, 3> LatiMinMark_2{};
    std::array<int16_t, 3> LatiKind_2{};
    std::array<int16_t, 3> LongtiDegree_2{};
    std::array<int16_t, 3> LongtiMinInt_2{};
    std::array<int16_t, 3> LongtiMinMark_2{};
    std::array<int16_t, 3> LongtiKind_2{};
    std::array<FixedText<16>, 8> FixPositionName{};

    bool operator==(const APRS_Information&) const = default;
};

} // namespace hrx
