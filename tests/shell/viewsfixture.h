#pragma once
// One codeplug per test suite for the list view tests (each is ~110 MB): the tests write the
// records they look at. Before every test the program state, the clipboards and the view
// state are back at their start values and the texts come from the shipped English file.

#include "core/lists/listedit.h"
#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/services/language.h"
#include "shell/programinstance.h"
#include "shell/viewstate.h"

#include <gtest/gtest.h>

#include <memory>

namespace hrx::test {

class ViewsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    void SetUp() override {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        Program() = ProgramState{};
        ResetViewState();
        ClearClipboards();
        ResetLists(cp());
    }
    void TearDown() override { Program() = ProgramState{}; }

    static Codeplug& cp() { return *cp_; }
    static QString T(int key) { return GetLanguageText("OTHER", key); }

    static ChannelData& Channel(int p, const QString& name, int16_t type = 1) {
        ChannelData& ch = cp().ChannelData[p];
        ch = ChannelData{};
        ch.ID = int16_t(p + 1);
        ch.Valid = 1;
        ch.Type = type;
        ch.Name.set(name);
        return ch;
    }
    static Contacts& Contact(int p, const QString& name, int16_t callType = 0) {
        Contacts& c = cp().Contacts[p];
        c = Contacts{};
        c.ID = p + 1;
        c.Valid = 1;
        c.Call_Type = callType;
        c.Name.set(name);
        return c;
    }

    // The lists the tests write, empty and numbered; the VFOs in use.
    static void ResetLists(Codeplug& c) {
        Clear(c.ChannelData);
        Clear(c.Contacts);
        Clear(c.zones);
        Clear(c.ScanList);
        Clear(c.SMSData);
        Clear(c.PrivateContacts);
        Clear(c.GCall_List);
        Clear(c.STR_ZONE_BARS);
        Clear(c.SelfCodeData);
        c.CodeplugSettings = CodeplugSettings{};
        c.Optional_Ex = Optional_Ex{};
        for (int p : {VfoA, VfoB}) {
            c.ChannelData[p].Valid = 1;
            c.ChannelData[p].Name.set(p == VfoA ? QStringLiteral("VFO A")
                                                : QStringLiteral("VFO B"));
        }
        for (zones& z : c.zones) {
            z.CH_Index.fill(-1);
            z.roam_ch.fill(-1);
        }
        for (ScanList& s : c.ScanList)
            s.CH_Index.fill(-1);
    }
    template <class List> static void Clear(List& list) {
        for (int i = 0; i < list.size(); ++i) {
            list[i] = typename List::value_type{};
            if constexpr (requires { list[i].ID; }) list[i].ID = decltype(list[i].ID)(i + 1);
        }
    }

private:
    static inline std::unique_ptr<Codeplug> cp_;
};

} // namespace hrx::test
