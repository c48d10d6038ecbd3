// The update window's controller end to end: a project built from a ".bin" file and written
// to the simulated radio, the model refusal, the read with the codeplug's save question, and
// the tree, the address box and the delete dialog.

#include "updatetestenv.h"

#include "linktestenv.h"
#include "simradio.h"
#include "simupdate.h"

#include "tools/update/updateform.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

std::optional<bool> RunJob(const UpdateJob& job, SimRadio& radio, UpdateExchange& ex) {
    if (!ex.Open(job, radio.slavePath(), u"921600"_s)) return std::nullopt;
    std::optional<bool> result;
    QEventLoop loop;
    QObject::connect(&ex, &UpdateExchange::finished, &loop, [&](bool ok) {
        result = ok;
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, &ex, &UpdateExchange::StartUpdate);
    loop.exec();
    return result;
}

} // namespace

TEST(UpdateWindow, ProjectFromABinFileIsWrittenToTheRadio) {
    LinkEnv link;
    UpdateEnv env;
    UpdateProject project;
    QString version;
    UpdateForm form(project, version);
    const QByteArray bin = Counting(70, 3);
    ASSERT_TRUE(form.AddBlock(env.write(u"firmware.bin"_s, bin)));
    EXPECT_EQ(form.MakeBinImage(), bin);

    const auto job = form.WriteJob();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->packets.size(), 3u);
    SimRadio radio;
    SimUpdate update{radio};
    radio.frameSets.push_back(&update);
    UpdateExchange ex;
    EXPECT_EQ(RunJob(*job, radio, ex), true);
    EXPECT_EQ(radio.bytes(DefaultBlockAddress, 70), bin);
    EXPECT_EQ(radio.bytes(DefaultBlockAddress + 70, 26), QByteArray(26, '\0'))
        << "last page padded";
    EXPECT_EQ(update.packets.size(), 3u);
    EXPECT_TRUE(env.reports.contains(u"Write Complete!"_s));
}

TEST(UpdateWindow, ProjectForAnotherModelIsRefusedByTheRadiosIdentity) {
    LinkEnv link;
    UpdateEnv env;
    UpdateProject project;
    QString version;
    UpdateForm form(project, version);
    ASSERT_TRUE(form.AddBlock(env.write(u"a.bin"_s, Counting(32))));
    project.header.TargetModel.set(u"HRX-7K1"_s);
    const auto job = form.WriteJob();
    ASSERT_TRUE(job);
    SimRadio radio;
    SimUpdate update{radio};
    radio.frameSets.push_back(&update);
    UpdateExchange ex;
    EXPECT_EQ(RunJob(*job, radio, ex), false);
    EXPECT_TRUE(update.packets.empty());
    EXPECT_TRUE(env.reports.contains(u"Model Error.\r\nRadio:HRX-5N3"_s));
    EXPECT_FALSE(env.reports.contains(u"Write Complete!"_s));
}

TEST(UpdateWindow, ReadAsksToSaveTheCodeplugAndRefillsTheBlocks) {
    LinkEnv link;
    UpdateEnv env;
    UpdateProject project;
    QString version;
    UpdateForm form(project, version);
    ASSERT_TRUE(form.AddBlock(env.write(u"a.bin"_s, Counting(40))));
    form.setStartText(u"20"_s);

    int codeplugSaves = 0;
    UpdateCodeplugHooks hooks;
    hooks.codeplugChanged = [] { return true; };
    Answer answer = Answer::Cancel;
    hooks.askSave = [&](const QString&) { return answer; };
    hooks.saveCodeplug = [&] {
        ++codeplugSaves;
        return true;
    };
    EXPECT_FALSE(form.ReadJob(hooks)) << "Cancel stops";
    answer = Answer::Yes;
    const auto job = form.ReadJob(hooks);
    ASSERT_TRUE(job);
    EXPECT_EQ(codeplugSaves, 1) << "Yes saves the codeplug the question names";
    EXPECT_FALSE(QFile::exists(env.path(u"New.spi"_s)));

    SimRadio radio;
    SimUpdate update{radio};
    radio.frameSets.push_back(&update);
    radio.setBytes(0, Counting(192, 100));
    UpdateExchange ex;
    EXPECT_EQ(RunJob(*job, radio, ex), true);
    form.TakeRead(ex.slotBuffer());
    EXPECT_EQ(project.data, Counting(40, 100 + 0x20));

    // A block beyond the pages the radio gives back is refused before the port opens.
    form.setStartText(u"08020000"_s);
    env.reports.clear();
    hooks.codeplugChanged = [] { return false; };
    EXPECT_FALSE(form.ReadJob(hooks));
    EXPECT_EQ(env.reports, QStringList{BlocksOutsideReadPagesText()});
}

TEST(UpdateWindow, TreeAddressBoxAndDeleteDialog) {
    UpdateEnv env;
    UpdateProject project;
    QString version;
    UpdateForm form(project, version);
    EXPECT_FALSE(form.WriteJob());
    EXPECT_EQ(env.reports, QStringList{u"Please Open Program Update File!"_s});

    EXPECT_EQ(UpdateForm::GetInfoIndex(u"N0"_s), -1);
    EXPECT_EQ(UpdateForm::GetInfoIndex(u"N07"_s), 7);
    EXPECT_EQ(UpdateForm::GetInfoIndex(u"N012"_s), 12);

    QString typed;
    for (QChar c : u"0a1fz"_s)
        if (const auto k = UpdateForm::FilterAddressKey(c)) typed += *k;
    EXPECT_EQ(typed, u"0A1F"_s);

    ASSERT_TRUE(form.AddBlock(env.write(u"a.bin"_s, Counting(4))));
    ASSERT_TRUE(form.AddBlock(env.write(u"b.bin"_s, Counting(4))));
    form.selectNode(u"N01"_s);
    form.setStartText(typed);
    EXPECT_EQ(project.blocks[1].StartAddress, 0xA1F);
    EXPECT_EQ(form.treeNodes()[2].text, u"b.bin--00000A1F"_s);
    EXPECT_EQ(form.treeNodes()[0].text, u"New.spi--000000"_s);
    form.selectNode(u"N0"_s);
    EXPECT_EQ(form.selectedBlock(), 1) << "the root changes nothing";
    env.reports.clear();
    EXPECT_FALSE(form.WriteJob());
    EXPECT_EQ(env.reports,
              QStringList{u"The data block start address is not page-aligned, please check!"_s});

    // Delete: a second a.bin block, then the whole name, then the last block.
    project.blocks.push_back(project.blocks[0]);
    project.blocks[2].StartAddress = 0x8020040;
    DeleteBlockForm del(project);
    ASSERT_EQ(del.nodes().size(), 5u);
    EXPECT_EQ(del.nodes()[0].key, u"N0001"_s);
    EXPECT_EQ(del.nodes()[1].key, u"N00010"_s);
    EXPECT_EQ(del.nodes()[0].text, u"a.bin"_s);
    del.Delete(0);
    ASSERT_EQ(project.blocks.size(), 1u);
    EXPECT_EQ(project.blocks[0].FileName.text(), u"b.bin"_s);
    del.Delete(1);
    EXPECT_TRUE(project.blocks.empty());
    EXPECT_FALSE(form.hasBlocks());
}
