// A codeplug with every field of every list and settings record given a value of its own,
// saved as a file and opened into a fresh codeplug: it comes back field for field, but for
// what the codeplug file format is known not to keep.

#include "bodycodeplugs.h"
#include "bodyfixture.h"

#include "files/container.h"

#include "support/codeplugcompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace hrx {
namespace {

using test::CodeplugDifference;

// A shown text without its quotes and its trailing blanks and NULs.
std::string Unpadded(std::string s) {
    while (!s.empty() && (s.back() == '"' || s.back() == ' '))
        s.pop_back();
    while (s.size() >= 2 && s.ends_with("\\0")) {
        s.resize(s.size() - 2);
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
    }
    return s;
}

class FilesFieldRoundTrip : public test::BodyTest {};

TEST_F(FilesFieldRoundTrip, AFileKeepsEveryFieldButThoseItIsKnownNotToKeep) {
    // Record numbers, the in-use marks and the channels' look-up caches are the program's
    // own; everything else first gets a value of its own, then the carried fields values
    // the format can hold.
    test::FillEveryField(cur(), [](std::string_view f) {
        return f == "ID" || f == "Valid" || f == "Call_ID_Index" || f == "GroupID_Index" ||
               f == "Model" || f == "Band" || f == "Version";
    });
    test::FillCodeplug(cur(), test::FillSize::Full);

    QByteArray body;
    const BodyError packed = PackFileData(
        cur(), {.englishEdition = true, .nxdnEnabled = true, .codePage = CodePage}, body);
    ASSERT_TRUE(packed.ok()) << DescribeBodyError(packed).toStdString();
    const OpenedFile opened = ReadCodeplugFile(BuildContainer(OwnFileTag, body), CodePage, program);
    ASSERT_TRUE(opened.ok) << opened.message.toStdString();

    // Each difference is one of the losses the README's codeplug-file section names.
    const auto allowed = [](const CodeplugDifference& d) {
        const auto in = [&](std::initializer_list<std::string_view> names) {
            return std::find(names.begin(), names.end(), d.field) != names.end();
        };
        const auto starts = [&](std::string_view prefix) { return d.field.starts_with(prefix); };
        const std::string& l = d.list;
        const std::string last = d.field.substr(d.field.rfind('.') + 1);
        return last.starts_with("Spare") || last.starts_with("Reserved") ||
               last.ends_with("_Reserved") || last.ends_with("_nop") ||
               last.ends_with("_NOP") ||         // spare and unused fields
               Unpadded(d.a) == Unpadded(d.b) || // a text's padding
               (l == "ChannelData" && in({"Call_ID_Index", "GroupID_Index"})) ||
               (l == "CodeplugSettings" && starts("OneKeyData.OneKeys[") &&
                last == "Content_Index") ||
               (l == "SelfCodeData" && d.field == "CC") ||
               (l == "Contacts" && d.field == "MyFriend") || l == "SMSData" ||
               (l == "ARC4s" && d.field == "isshowdata") || l == "GroupContact" ||
               (l == "PrivateRxContacts" && d.record >= 65535) || // not in use
               (l == "CodeplugSettings" &&
                (in({"Tone5Data.Ptt_ID", "Tone5Data.Tone5InfoStart.CodeType",
                     "Tone5Data.Tone5InfoStart.ToneShow", "Tone5Data.Tone5InfoEnd.CodeType",
                     "Tone5Data.Tone5InfoEnd.ToneShow", "Tone2Data.Decode_FirstTone",
                     "Tone2Data.Decode_SecondTone", "Tone2Data.Decode_ACK", "Tone2Data.DecodeType",
                     "option.AprsUpDate", "option.AprsTxFreq", "option.Scan_Pri_Current",
                     "option.GroupCallS_Ext", "option.Contact_Compression",
                     "option.RX_Contact_Compression", "option.File_Optimization"}) ||
                 starts("Tone5Data.CurTone5DefineTS[") ||
                 starts("alert_Information.alert_Information_contact.") ||
                 in({"alert_Information.SMS_Str", "alert_Information.D_Stun_Str",
                     "alert_Information.D_Kill_Str", "alert_Information.D_Awake_Str"})));
    };
    EXPECT_EQ(test::CompareCodeplugs(cur(), *opened.image, allowed), "");
}

} // namespace
} // namespace hrx
