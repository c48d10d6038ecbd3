#pragma once
// A codeplug for the tests of the radio-ID, communication-unit, short message and receive
// group list editors: one per test program, its lists put back before every test, with a
// message recorder and an editor context on any row.

#include "editors/frame/editorcontext.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>

namespace hrx::test {

class IdListFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        cp_ = std::make_unique<Codeplug>();
    }
    static void TearDownTestSuite() { cp_.reset(); }

    void SetUp() override {
        Codeplug& cp = *cp_;
        for (int i = 0; i < cp.SelfCodeData.size(); ++i)
            cp.SelfCodeData[i] = {};
        for (int i = 0; i < cp.CommunicationUnit.size(); ++i)
            cp.CommunicationUnit[i] = {};
        for (int i = 0; i < cp.SMSData.size(); ++i)
            cp.SMSData[i] = {};
        InitSelfCodeData(cp);
        InitCommunicationUnit(cp);
        InitSMSData(cp);
        InitGCallList(cp);
        InitContacts(cp);
        cp.Contacts[0].Valid = 0; // no contact in use unless a test puts one there
        InitChannels(cp);
        messages_.clear();
        previousSink_ = SetReportSink([this](const QString& text) { messages_ << text; });
    }
    void TearDown() override { SetReportSink(previousSink_); }

    static Codeplug& cp() { return *cp_; }
    QStringList& messages() { return messages_; }
    static QString Text(int key) { return GetLanguageText("OTHER", key); }
    static EditorContext Context(int view, int row) {
        EditorContext c;
        c.view = view;
        c.row = row;
        return c;
    }

    // A used radio ID at `index`.
    static void RadioId(int index, int32_t code, const QString& name, int16_t cc = 1) {
        SelfCodeData& r = cp().SelfCodeData[index];
        r.Valid = 1;
        r.Code = code;
        r.CC = cc;
        r.Name.set(name);
    }
    // A used contact at `index`.
    static void Contact(int index, int callType, int32_t code, const QString& name) {
        Contacts& c = cp().Contacts[index];
        c.Valid = 1;
        c.Call_Type = int16_t(callType);
        c.Code = code;
        c.Name.set(name);
    }
    static void Channel(int index, int16_t ownId = 0, int16_t groupId = 0) {
        ChannelData& ch = cp().ChannelData[index];
        ch.Valid = 1;
        ch.Own_ID = ownId;
        ch.GroupID = groupId;
    }

private:
    static inline std::unique_ptr<Codeplug> cp_;
    QStringList messages_;
    ReportSink previousSink_;
};

} // namespace hrx::test
