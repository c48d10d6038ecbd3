// Previous and Next in every record editor that has them: paging past a record the user left
// as it was shown writes nothing (not what showing it tidies, nor the name or the all call an
// unused record proposes) and never refuses; a change the user made is saved on the way.

#include "editors/channels/amzoneeditor.h"
#include "editors/channels/autorepeatereditor.h"
#include "editors/channels/broadcasteditor.h"
#include "editors/channels/channeleditor.h"
#include "editors/channels/channelscanlist.h"
#include "editors/channels/roamchanneleditor.h"
#include "editors/channels/roamzoneeditor.h"
#include "editors/channels/scanlisteditor.h"
#include "editors/channels/zoneeditor.h"
#include "editors/channels/zoneswitcheditor.h"
#include "editors/digital/mdccontacteditor.h"
#include "editors/digital/nxdncodeeditor.h"
#include "editors/digital/nxdncontacteditor.h"
#include "editors/digital/nxdngroupcontacteditor.h"
#include "editors/digital/nxdngrouplisteditor.h"
#include "editors/digital/nxdnstatuseditor.h"
#include "editors/lists/blacklisteditor.h"
#include "editors/lists/contacteditor.h"
#include "editors/lists/encryptioneditors.h"
#include "editors/lists/grouplisteditor.h"
#include "editors/lists/messageeditor.h"
#include "editors/lists/radioideditor.h"
#include "editors/lists/uniteditor.h"

#include "core/records/codeplug.h"
#include "core/records/defaultchannel.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/reporter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// The record at index 1 (grid row 2) is in use, the one at index 2 (row 3) is not; both hold
// what a file may leave in them and what the editors tidy when they show or save a record.
constexpr int UsedRow = 2;
// Rows count from 1 and record arrays from 0, so row 3 is index 2. The fills never mark that
// record as in use, though some leave a name or an attribute in it. Both rows have a neighbour on
// either side, so Previous and Next can each move.
constexpr int UnusedRow = 3;

// What one press led to: the editor's verdict on the save, and the row it stands on afterwards.
struct Outcome {
    SaveResult result;
    int row;
};

// Opens an editor on `row`, calls `shown` once it shows the record, makes the user's change
// when `edit` is set, then presses `action`.
using Pager = std::function<Outcome(Codeplug&, int row, SaveAction action, bool edit,
                                    const std::function<void()>& shown)>;

// Builds the context by hand for the editors that need no program state; PageChannel gets its own
// from ContextFromProgram instead.
EditorContext ContextOf(View view, int row) {
    EditorContext c;
    c.view = ViewNumber(view);
    c.row = row;
    c.bands = BandLimitsOf(3);
    return c;
}

// An editor made from the codeplug and the context by `make`, changed by `change`.
template <class Make, class Change> Pager PagerOf(View view, Make make, Change change) {
    // Captures by value, because the returned function is kept in the Cases table long after the
    // parameters of PagerOf are gone. The lambda is not mutable, so its copies of `make` and
    // `change` are const and must be callable as such.
    return [=](Codeplug& cp, int row, SaveAction action, bool edit,
               const std::function<void()>& shown) {
        auto ed = make(cp, ContextOf(view, row));
        // The order matters: load first, then `shown`, so the caller's snapshot already holds
        // whatever loading put into the codeplug, and only later writes count against the press.
        ed.load();
        shown();
        // Runs after the snapshot, so a saved edit shows up as a difference from it.
        if (edit) change(ed);
        const SaveResult result = ed.save(action);
        // Read after the save, so this is the row moved to, not the one opened.
        return Outcome{result, ed.row()};
    };
}
// Shorthand for an editor whose constructor takes just the codeplug and the context. The editor
// type is named by the caller and the type of the change is deduced.
template <class Editor, class Change> Pager PagerOf(View view, Change change) {
    return PagerOf(
        view, [](Codeplug& cp, const EditorContext& c) { return Editor(cp, c); }, change);
}

// Does by hand what PagerOf does for the other editors, since the channel editor is built from
// more parts and splits the press from the save. It keeps the same order: open, snapshot, optional
// edit, press, save.
Outcome PageChannel(Codeplug& cp, int row, SaveAction action, bool edit,
                    const std::function<void()>& shown) {
    // The program state has to be prepared before ContextFromProgram is called with it further
    // down.
    ProgramState program;
    ParseModelBandText(program);
    InitDefaultChannel(program);
    // Declared ahead of the editor that is handed them, so they are destroyed after it.
    ChannelData copy{};
    ChannelScanWork scanWork;
    ChannelEditor ed(cp, copy, scanWork);
    ed.open(ContextFromProgram(program, ViewNumber(View::Channels), row));
    shown();
    if (edit) ed.editNameText(u"Other"_s);
    // Any action other than Next is taken as Previous, which is enough for the two actions the
    // test uses.
    action == SaveAction::Next ? ed.pressNext() : ed.pressPrevious();
    const bool saved = ed.runSave();
    // runSave gives just a bool, so it is translated into the two results the test tells apart:
    // true becomes Moved, false Refused.
    return {saved ? SaveResult::Moved : SaveResult::Refused, ed.row()};
}

// Puts channels 1 and 2 in use at indices 0 and 1. The zone and scan list cases call it too, so
// that the members they list exist.
void FillChannels(Codeplug& cp) {
    for (int p : {0, 1}) {
        ChannelData& ch = cp.ChannelData[p];
        InitChannelRecord(ch);
        // IDs count from 1: index 0 gets ID 1 and the name "CH 1", index 1 gets ID 2 and "CH 2".
        ch.ID = int16_t(p + 1);
        ch.Valid = 1;
        ch.Type = 1;
        ch.RX_Fre = 435.0;
        ch.Dup = 1;
        ch.Offset_Fre = 5.0;
        ch.Name.set(u"CH %1"_s.arg(p + 1));
    }
    // A leftover name in the record shown on row 3, which is not marked valid. Paging past it must
    // neither clear the name nor bring the channel into use.
    cp.ChannelData[2].Name.set(u"Left"_s);
}

// Contacts 1 and 2 group calls of both systems, for the group lists.
void FillGroupCalls(Codeplug& cp) {
    // Index 0 gets codes 100 and 200, index 1 gets 101 and 201. The contacts case also shows index
    // 1 as its record in use.
    for (int p : {0, 1}) {
        Contacts& c = cp.Contacts[p];
        c.Valid = 1;
        c.Call_Type = 1;
        c.Code = 100 + p;
        c.Name.set(u"Group %1"_s.arg(p + 1));
        PrivateContacts& n = cp.PrivateContacts[p];
        n.Valid = 1;
        n.Attr = 1;
        n.Code = 200 + p;
        n.name.set(u"Nxdn %1"_s.arg(p + 1));
    }
}

// One editor under test: a label for failure messages, the way to open and page it, and the data
// to start from. `fill` is given an empty codeplug, so it must set up the records its own record
// refers to as well.
struct Case {
    const char* editor;
    Pager page;
    std::function<void(Codeplug&)> fill;
};

// Each entry fills the record at index 1, which is what UsedRow shows. Not every record has a
// Valid flag to set here: zone switches use OnOff, and offsets, keys and codes are simply given a
// value. To add an editor, supply a change that its save accepts, because the test expects Moved
// after the edit too.
const Case Cases[] = {
    {"channels", PageChannel, FillChannels},
    {"zones", PagerOf<ZoneEditor>(View::Zones, [](ZoneEditor& ed) { ed.setHide(true); }),
     [](Codeplug& cp) {
         FillChannels(cp);
         zones& z = cp.zones[1];
         z.Valid = 1;
         z.ZoneName.set(u"Zone"_s);
         // Members are indices from 0, so 0 and 1 are the two channels FillChannels has just made.
         z.CH_Count = 2;
         z.CH_Index[0] = 0;
         z.CH_Index[1] = 1;
         z.CurWorkCH = 7; // no member: shows the first
     }},
    {"scan lists",
     PagerOf<ScanListEditor>(View::ScanLists, [](ScanListEditor& ed) { ed.editName(u"Other"_s); }),
     [](Codeplug& cp) {
         FillChannels(cp);
         ScanList& s = cp.ScanList[1];
         s.Valid = 1;
         s.Name.set(u"Scan"_s);
         s.CH_Count = 1;
         s.CH_Index[0] = 0;
         s.Scn_LookBackTimeA = 200; // beyond its list
     }},
    {"roaming zones",
     PagerOf<RoamZoneEditor>(View::RoamZones, [](RoamZoneEditor& ed) { ed.editName(u"Other"_s); }),
     [](Codeplug& cp) {
         // The zone below lists index 0 as its member, so that channel has to be in use.
         cp.Wander_Channel[0].Valid = 1;
         cp.Wander_Channel[0].RX_Freq = 435.0;
         cp.Wander_Channel[0].TX_Freq = 430.0;
         cp.Wander_Channel[0].WCName.set(u"Hill"_s);
         Cur_RomaZones& z = cp.RomaZoneList[1];
         z.Valid = 1;
         z.Name.set(u"Roam"_s);
         z.RomaCH_Count = 1;
         z.RomaCH_Index[0] = 0;
     }},
    {"roaming channels",
     PagerOf<RoamChannelEditor>(
         View::RoamChannels,
         [](RoamChannelEditor& ed) { ed.editText(RoamChannelEditor::Name, u"Other"_s); }),
     [](Codeplug& cp) {
         Wander_Channel& w = cp.Wander_Channel[1];
         w.Valid = 1;
         // Deliberately off any round step: writing back a rounded 435 would differ from what the
         // record held.
         w.RX_Freq = 435.000001;
         w.TX_Freq = 430.0;
         w.WCName.set(u"Hill"_s);
     }},
    {"AM zones",
     PagerOf<AMZoneEditor>(View::AmZones, [](AMZoneEditor& ed) { ed.editName(u"Other"_s); }),
     [](Codeplug& cp) {
         // The member the zone below points to by index 0.
         cp.Amdata[0].Valid = 1;
         cp.Amdata[0].RxFre = 120.0;
         cp.Amdata[0].Name.set(u"Tower"_s);
         AMZoneDatas& z = cp.AMZoneDatas[1];
         z.Valid = 1;
         z.ZoneName.set(u"Air"_s);
         z.count = 1;
         z.CH_Index[0] = 0;
     }},
    {"zone switches",
     PagerOf<ZoneSwitchEditor>(
         View::ZoneSwitches,
         [](ZoneSwitchEditor& ed) { ed.chooseHemisphere(ZoneSwitchEditor::Latitude, 1); }),
     [](Codeplug& cp) {
         STR_ZONE_BARS& b = cp.STR_ZONE_BARS[1];
         b.OnOff = 1;
         b.Zone = 255;
         b.LatiDegree = 45;
         b.LatiMinInt = 30;
         b.LatiMinMark = 150; // more hundredths than a minute has
         b.LongtiKind = 7;    // no hemisphere
         b.Radius = 1000;
     }},
    {"FM channels",
     PagerOf(
         View::FmChannels,
         [](Codeplug& cp, const EditorContext& c) {
             // This constructor also wants the band, so the entry passes its own `make` instead of
             // using the shorthand.
             return BroadcastChannelEditor(cp, BroadcastBand::Fm, c);
         },
         [](BroadcastChannelEditor& ed) { ed.editName(u"Other"_s); }),
     [](Codeplug& cp) {
         Fmdata& f = cp.Fmdata[1];
         f.Valid = 1;
         f.RxFre = 88.125;
         f.Scan = 1;
         f.Name.set(u"Radio"_s);
     }},
    {"repeater offsets",
     PagerOf<AutoRepeaterEditor>(View::RepeaterOffsets,
                                 [](AutoRepeaterEditor& ed) { ed.editOffset(u"1.2"_s); }),
     [](Codeplug& cp) { cp.AutoRepFreqs[1] = 0.1234567; }},
    {"radio IDs",
     PagerOf<RadioIdEditor>(
         View::RadioIds, [](RadioIdEditor& ed) { ed.editText(RadioIdEditor::Name, u"Other"_s); }),
     [](Codeplug& cp) {
         SelfCodeData& r = cp.SelfCodeData[1];
         r.Valid = 1;
         r.Code = 100;
         r.CC = 20; // no row
         r.Name.set(u"Me"_s);
     }},
    {"units",
     PagerOf<UnitEditor>(View::Units,
                         [](UnitEditor& ed) { ed.editText(UnitEditor::Name, u"Other"_s); }),
     [](Codeplug& cp) {
         CommunicationUnit& u = cp.CommunicationUnit[1];
         u.Valid = 1;
         u.CallID.set(u"123"_s);
         u.Num = 3;
         u.CBName.set(u"Base"_s);
     }},
    {"contacts",
     PagerOf<ContactEditor>(View::Contacts,
                            [](ContactEditor& ed) { ed.editText(ContactBox::Name, u"Other"_s); }),
     [](Codeplug& cp) {
         // Makes index 1 a group call; the city added next is the part that does not fit one.
         FillGroupCalls(cp);
         cp.Contacts[1].City.set(u"Town"_s); // a group call has no address
     }},
    {"group lists",
     PagerOf<GroupListEditor>(View::GroupLists,
                              [](GroupListEditor& ed) { ed.editName(u"Other"_s); }),
     [](Codeplug& cp) {
         FillGroupCalls(cp);
         GCall_List& g = cp.GCall_List[1];
         g.Valid = 1;
         g.G_Name.set(u"List"_s);
         g.G_Count = 2;
         g.G_Call[0] = 0;
         g.G_Call[1] = 5; // a contact not in use: a save drops it
     }},
    {"NXDN group lists",
     PagerOf<NxdnGroupListEditor>(View::NxdnGroupLists,
                                  [](NxdnGroupListEditor& ed) { ed.editName(u"Other"_s); }),
     [](Codeplug& cp) {
         FillGroupCalls(cp);
         GCall_List& g = cp.NxdnGCall_List[1];
         g.Valid = 1;
         g.G_Name.set(u"List"_s);
         g.G_Count = 2;
         g.G_Call[0] = 1;
         // FillGroupCalls sets up just indices 0 and 1, so 9 points to a contact not in use, next
         // to the valid member 1.
         g.G_Call[1] = 9;
     }},
    {"messages",
     PagerOf<MessageEditor>(
         View::Messages, [](MessageEditor& ed) { ed.editText(MessageEditor::Message, u"Bye"_s); }),
     [](Codeplug& cp) {
         SMSData& m = cp.SMSData[1];
         m.Valid = 1;
         m.Code = 5;
         m.Context.set(u"Hi"_s);
     }},
    {"black list",
     PagerOf<BlackListEditor>(View::BlackList, [](BlackListEditor& ed) { ed.editId(u"77"_s); }),
     [](Codeplug& cp) {
         cp.Relay_Black_contact[1].Valid = 1;
         cp.Relay_Black_contact[1].Code = 1234;
         cp.Relay_Black_contact[1].Call_Type = 0; // the list's own is 1
     }},
    {"256-bit keys",
     PagerOf<AesKeyEditor>(View::Keys256, [](AesKeyEditor& ed) { ed.key().edit(u"1234"_s); }),
     [](Codeplug& cp) {
         cp.EMG_Code32s[1].key_id = 3;
         // 64 characters, which as hexadecimal digits of four bits each make 256 bits.
         cp.EMG_Code32s[1].EMG_Key.set(QString(64, u'A'));
     }},
    {"ARC4 keys",
     PagerOf<Arc4KeyEditor>(View::Arc4Keys, [](Arc4KeyEditor& ed) { ed.key().edit(u"12345"_s); }),
     [](Codeplug& cp) {
         cp.ARC4s[1].key_id = 3;
         // Ten hexadecimal digits of four bits each, 40 bits in all.
         cp.ARC4s[1].emg_key.set(QString(10, u'B'));
     }},
    {"encryption codes",
     PagerOf<EncryptionCodeEditor>(View::EncryptionCodes,
                                   [](EncryptionCodeEditor& ed) { ed.editCode(0, u"77"_s); }),
     [](Codeplug& cp) {
         cp.EMG_Codes[1].Code_N = 0x1234;
         cp.EMG_Codes[1].Code_E = 0x5678;
     }},
    {"MDC contacts",
     PagerOf<MdcContactEditor>(
         View::MdcContacts,
         [](MdcContactEditor& ed) { ed.editText(MdcContactEditor::Name, u"Other"_s); }),
     [](Codeplug& cp) {
         Mdc_Contacts& m = cp.Mdc_Contacts[1];
         m.Valid = 1;
         m.Attr = 1;
         m.GROUP_ID = 0x123;
         m.Type = 6; // a function the group call does not offer
         m.name.set(u"Mdc"_s);
         cp.Mdc_Contacts[2].Attr = 2; // an all call needs no ID
     }},
    {"NXDN codes",
     PagerOf<NxdnCodeEditor>(View::NxdnCodes, [](NxdnCodeEditor& ed) { ed.editCode(u"77"_s); }),
     [](Codeplug& cp) {
         NXDN_EMG_Code_List& e = cp.NXDN_EMG_Codes.Codes[1];
         e.EMGCode = 5; // a code above 0 is in use
         e.KeyId = 3;
     }},
    {"NXDN contacts",
     PagerOf<NxdnContactEditor>(
         View::NxdnContacts,
         [](NxdnContactEditor& ed) { ed.editText(NxdnContactEditor::Name, u"Other"_s); }),
     [](Codeplug& cp) {
         PrivateContacts& c = cp.PrivateContacts[1];
         c.Valid = 1;
         c.Attr = 1;
         c.Code = 300;
         c.name.set(u"Nxdn"_s);
         cp.PrivateContacts[2].Attr = 2; // an all call shows its ID
     }},
    {"NXDN group contacts",
     PagerOf<NxdnGroupContactEditor>(
         View::NxdnContacts,
         [](NxdnGroupContactEditor& ed) { ed.editText(NxdnGroupContactEditor::Name, u"Other"_s); }),
     [](Codeplug& cp) {
         GroupContact& g = cp.GroupContact[1];
         g.Valid = 1;
         g.Code = 7;
         g.Attr2 = 12; // no row
         g.name.set(u"Team"_s);
     }},
    {"NXDN status messages",
     PagerOf<NxdnStatusEditor>(View::NxdnStatus,
                               [](NxdnStatusEditor& ed) { ed.editName(u"Other"_s); }),
     [](Codeplug& cp) {
         nxdnStatus& s = cp.nxdnStatus[1];
         s.Valid = 1;
         s.StateNum = 3;
         s.name.set(u"Busy"_s);
     }},
};

// Runs the cases against one codeplug shared by the suite and collects what the editors report, so
// a test can check the result, the data and the messages of each press.
class RecordPaging : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Creates the application only if the test program has not done so already, as Qt allows
        // one instance at a time.
        if (!QCoreApplication::instance()) {
            // QCoreApplication keeps referring to argc and argv, so they are static and live as
            // long as it does.
            static int argc = 1;
            static char name[] = "editors_paging_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        cp_ = std::make_unique<Codeplug>();
    }
    // Frees the codeplug at the end of the suite instead of leaving it to the destruction of
    // statics at exit.
    static void TearDownTestSuite() { cp_.reset(); }
    void SetUp() override {
        // The sink holds `this`, so it must not stay installed once the fixture is gone; the
        // previous one is kept for TearDown to put back.
        previousSink_ = SetReportSink([this](const QString& text) { messages_ << text; });
    }
    void TearDown() override { SetReportSink(previousSink_); }

    // The codeplug of the case, the record shown on `row` and the action pressed: whether the
    // press moved on and what it wrote (the codeplug against what it was once shown).
    struct Paged {
        Outcome outcome;
        bool written;
    };
    // Starts from an empty codeplug each time, so nothing a previous case or press wrote can carry
    // over.
    Paged page(const Case& c, int row, SaveAction action, bool edit) {
        *cp_ = Codeplug();
        c.fill(*cp_);
        Codeplug shown;
        // The snapshot is taken from inside the pager, at the moment the record is on show and
        // before any edit or press.
        const Outcome o = c.page(*cp_, row, action, edit, [&] { shown = *cp_; });
        // Compares the whole codeplug, so a write to some other record counts as well.
        return {o, !(*cp_ == shown)};
    }

    QStringList messages_;

private:
    static inline std::unique_ptr<Codeplug> cp_;
    ReportSink previousSink_;
};

// Pages each case four times without an edit, from both rows in both directions, then once more
// with an edit.
TEST_F(RecordPaging, PreviousAndNextWriteOnlyWhatTheUserChanged) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.editor);
        for (const int row : {UsedRow, UnusedRow}) {
            for (const SaveAction action : {SaveAction::Previous, SaveAction::Next}) {
                SCOPED_TRACE(testing::Message() << "row " << row << ", action " << int(action));
                // One fixture serves the whole loop, so messages of an earlier press would
                // otherwise be blamed on this one.
                messages_.clear();
                const Paged p = page(c, row, action, false);
                EXPECT_EQ(p.outcome.result, SaveResult::Moved);
                // From row 2 the press leads to 3 or 1, from row 3 to 4 or 2.
                EXPECT_EQ(p.outcome.row, action == SaveAction::Next ? row + 1 : row - 1);
                EXPECT_FALSE(p.written);
                // An untouched record must not raise a complaint either, even where its contents
                // would not pass as a user's entry.
                EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u" / "_s).toStdString();
            }
        }
        // A change of the record in use is saved on the way.
        const Paged changed = page(c, UsedRow, SaveAction::Next, true);
        EXPECT_EQ(changed.outcome.result, SaveResult::Moved);
        // The snapshot predates the edit, so a difference here means the change reached the
        // codeplug.
        EXPECT_TRUE(changed.written);
    }
}

} // namespace
} // namespace hrx
