/*
 * Builds channel and radio ID records purely from an index, so a test can produce the same record
 * again for comparison. Most values are the index reduced by a modulo to the field's range, with
 * different divisors so that fields which might be swapped seldom agree. A few low indices are
 * pinned to limits instead, such as the highest frequency at 0 and the highest call ID at 2.
 * Changing a formula changes what every list built from it covers.
 */
#pragma once
// Records with every field the radio image carries set to its own value inside the format's
// range, for the round trips: channel `i` and radio ID `i` of a full list.

#include "core/records/channel.h"
#include "core/records/codeplug.h"

#include <QString>

#include <cstdint>

namespace hrx::test {

using namespace Qt::StringLiterals;

// Frequencies are built from whole 10 Hz units so that the decoded value is the same double.
inline double Units(int64_t units) {
    // For example 13608125 units give 136.08125 MHz.
    return double(units) / 100000.0;
}

inline ChannelData FullChannel(int i) {
    ChannelData c;
    c.ID = int16_t(i + 1);
    c.Valid = 1;
    // Index 0 takes the largest eight-digit value, 999.99999 MHz; the others climb from 136 MHz in
    // steps of 81.25 kHz.
    c.RX_Fre = i == 0 ? Units(99999999) : Units(13600000 + int64_t(i) * 8125);
    // Index 1 covers a zero offset; the extra 625 units keep the other offsets off whole
    // megahertz.
    c.Offset_Fre = i == 1 ? Units(0) : Units(int64_t(i % 50) * 100000 + 625);
    // Successive base-4 digits of the index, so 256 channels cover all combinations of the four
    // fields. Index 27 gives Type 3, Power 2, WN 1 and Dup 0.
    c.Type = i % 4, c.Power = (i / 4) % 4, c.WN = (i / 16) % 4, c.Dup = (i / 64) % 4;
    c.Dec_Type = (i + 1) % 4, c.Enc_Type = (i + 2) % 4;
    c.Invert = i % 2, c.OVIE = (i / 2) % 2, c.OacsuSet = (i / 3) % 2, c.TalkAround = (i / 5) % 2;
    c.Enc_CTCSS = int16_t(i % 51), c.Dec_CTCSS = int16_t((i + 7) % 51);
    // Every third channel, starting with 0, gets the largest int16_t value as its decode code.
    c.Enc_DCS = int16_t(i * 8 % 32768), c.Dec_DCS = i % 3 ? int16_t(i) : int16_t(32767);
    c.Define_CTCSS = int16_t(i % 2541);
    c.R2ToneDecGroup = int16_t(1 + i % 16);
    c.Call_ID = i == 2 ? 0x7EFFFFFF : i * 2;
    c.Own_ID = int16_t(i % 250), c.Ptt_ID = int16_t(i % 16), c.SQLCON = int16_t((i / 16) % 16);
    c.RepLock = int16_t((i + 3) % 16), c.RPGA = int16_t((i + 9) % 16);
    // Every fifth channel gets 255, which lies outside the list numbers 0 to 249 used for the
    // rest.
    c.ScanList = int16_t(i % 5 ? i % 250 : 255);
    c.GroupID = int16_t(i % 251); // 0 = none, 1-250
    c.RPGRCODE_2T = int16_t(i % 24), c.RPGRCODE_5T = int16_t(i % 100);
    c.DTMFCode = int16_t(i % 16), c.CC = int16_t(i % 16), c.TXCC = int16_t((i + 1) % 16);
    c.Slot = i % 2, c.Response = (i / 2) % 2, c.TDMA = (i / 4) % 4, c.TRUNK = (i / 7) % 2;
    c.BS_Mode = (i / 11) % 2, c.EMG_Kind = (i / 13) % 2, c.Alone = (i / 17) % 2;
    c.EMG_Key = int16_t(i % 256);
    // The eight entries are consecutive, so a shifted slot shows. For i = 2 they are 2 to 8 and
    // then 255, because 9 divides by 9.
    for (int k = 0; k < 8; ++k)
        c.ScanList2[k] = uint8_t((i + k) % 9 ? (i + k) % 250 : 255);
    c.link_measure = i % 2, c.simplex = (i / 2) % 2, c.roam_forbid = (i / 3) % 2;
    c.rec_only = (i / 5) % 2, c.auto_scan = (i / 7) % 2, c.idle_tx = (i / 11) % 2;
    c.compand = (i / 13) % 2, c.dmr_crc_ignore = (i / 17) % 2;
    c.AprsUpKind = i % 4, c.AprsUpDate = (i / 4) % 4, c.DigiAprsUpDate = i % 2;
    c.DigiAprsUpNum = i % 8;
    // Runs from -128 to 127, the range of a signed byte.
    c.Offset_Fre_Ex = int16_t(i % 256 - 128);
    c.NormalEmgCode = uint8_t(i % 256);
    c.mul_emg = i % 2, c.random_emg = (i / 2) % 2, c.sms_rec = (i / 3) % 2;
    c.ana_aprs_mute = (i / 5) % 2, c.tx_talkalaes = (i / 7) % 2, c.ex_emg_kind = (i / 11) % 2;
    c.dup_call = (i / 13) % 2, c.tx_int = (i / 17) % 2;
    c.AnaAprsTxPath = uint8_t(i % 256), c.Arc4EmgCode = uint8_t((i + 1) % 256);
    c.DisturEn = i % 2, c.DisturFreq = uint8_t(i % 256);
    c.R5toneBot = uint8_t(i % 100), c.R5ToneEot = uint8_t((i + 50) % 100);
    c.Rpga_Mdc = uint8_t(i % 256);
    c.nxdn_wn = i % 2, c.NxdnRpga = (i / 2) % 2, c.nxdnSqCon = (i / 3) % 2;
    c.NxdnTxBusy = i % 16, c.NxDnPttId = (i / 16) % 16;
    c.EnRan = uint8_t(i % 64), c.DeRan = uint8_t((i + 1) % 64), c.NxdnEncry = uint8_t(i % 4);
    c.NxdnGroupId = uint8_t(i % 250), c.NxdnIdNum = i == 3 ? 32767 : int16_t(i % 1000);
    c.NxdnStateNum = uint8_t(i % 50);
    // Names in Latin and Chinese script, some the full 16 characters.
    if (i % 4 == 0)
        c.Name.set(u"Chan-"_s + QString::number(i));
    else if (i % 4 == 1)
        c.Name.set(u"频道"_s + QString::number(i));
    else if (i % 4 == 2)
        c.Name.set(u"ABCDEFGHIJKLM"_s + QString::number(i % 1000).rightJustified(3, u'0'));
    else
        c.Name.set(u"一二三四五六七八九十甲乙丙丁戊"_s + QString::number(i % 10));
    // Memory-only fields: the decoder keeps the working record's.
    c.Reserved_EMG_Code = 5, c.CurRoamZone = 3, c.SctTxTalkAliasEn = 1, c.dif_slot = 1;
    c.BtRxState = 1, c.set_tdma_item_en = 2;
    return c;
}

inline SelfCodeData FullRadioId(int i) {
    SelfCodeData r;
    r.ID = int16_t(i + 1);
    r.Valid = 1;
    // Index 0 has the largest eight-digit code; the multiples of 39999 stay within eight digits up
    // to index 2500, which gives 99997500.
    r.Code = i == 0 ? 99999999 : i * 39999;
    r.CC = 3;
    r.Name.set(i % 2 ? u"电台"_s + QString::number(i) : u"Radio ID "_s + QString::number(i));
    if (i == 1) r.Name.set(u"ABCDEFGHIJKLMNOPQ"_s); // 17 characters: the whole 34-byte field
    return r;
}

} // namespace hrx::test
