#include "startup.h"

#include "filecommands.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/records/radioinfo.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/mysetup.h"
#include "core/services/outofmemory.h"
#include "core/services/paths.h"
#include "files/container.h"
#include "languagechoice.h"
#include "link/linkstate.h"
#include "link/portlist.h"
#include "programinstance.h"
#include "shellsettings.h"
#include "sibling/hrx4n3/hrx4n3load.h"
#include "sibling/k506tr/k506trload.h"
#include "sibling/k512tr/k512trload.h"
#include "sibling/k512trii/k512triifamily.h"
#include "sibling/k530tr/k530trload.h"
#include "viewstate.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

void StartProgram(Codeplug& cur, Codeplug& pre, const StartupOptions& options) {
    ProgramState& p = Program();
    // Every band limit unset: a band absent from the band text then accepts nothing.
    p.BandRxMin.fill(BandLimitUnset);
    p.BandRxMax.fill(BandLimitUnset);
    p.BandTxMin.fill(BandLimitUnset);
    p.BandTxMax.fill(BandLimitUnset);

    const CountryData country = ReadCountryDataFile(SystemCodePageName());
    p.EditionStr = country.edition;
    p.IsDefaultEdition = country.isDefaultEdition;
    LoadExtendedFile();

    QLocale::setDefault(QLocale::c());
    p.SysLcidText = LcidTextForLocale(options.systemLocale);
    // No edition file ships: the edition's own (Chinese) captions then belong to a Chinese
    // system only, so that any other system shows its language throughout.
    if (p.EditionStr.isEmpty()) p.IsDefaultEdition = IsDefaultEditionLocale(p.SysLcidText);
    ApplyLanguage(ChooseLanguageIndex(p.SysLcidText, p.IsDefaultEdition, p.EditionStr));

    p.FmFreMin = 76.0;
    p.FmFreMax = 108.0;
    p.AmFreMin = 108.0;
    p.AmFreMax = 145.0;
    p.RadioModel = u"HRX-5N3"_s;
    p.ModelBandText = u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"_s;
    p.CodeplugBandCode = 0;
    p.RadioVersion = u"V101"_s;
    ParseModelBandText(p);

    ShellState& shell = Shell();
    p.SameName = ParseSetupInt(ReadMySetupKey(u"SameName"_s)).value_or(0);
    shell.Blind = ParseSetupInt(ReadMySetupKey(u"blind"_s)).value_or(0);
    shell.LastFile = ReadMySetupKey(u"LastFile"_s);
    p.SoftFont = ReadMySetupKey(u"Soft_Font"_s);
    if (options.checkPort) CheckComPortAtStartup(Link());

    // The sibling families whose files the open path reads.
    RegisterK506TRFamily();
    RegisterHRX4N3Families();
    RegisterK512TRIIFamily();
    RegisterK530TRFamily();
    RegisterK512TRFamilies();

    ResetViewState();
    InitAllData(cur, pre);
    NameNewFile();
    InitRadioInfo(RadioInfo(), QDate::currentDate());
    if (const auto testMode = ReadTestDataFile(TestModeMarker(), SystemCodePageName()))
        p.IsTestMode = *testMode;

    if (!shell.LastFile.isEmpty() && QFileInfo(shell.LastFile).isFile()) {
        // A file that cannot be opened leaves the default codeplug and its name as they were.
        std::optional<OpenedFileState> opened;
        WithinMemory(MemoryTask::OpenFile, [&] {
            opened = OpenCodeplugFile(shell.LastFile, cur, pre, true, SystemCodePageName(), p);
        });
        if (opened) TakeOpenedFile(*opened);
    }

    shell.SettingFlags = ReadSettingFile();
}

void FinishStartup() {
    // A missing or unreadable height unit counts as 0. The view flags read from "Setting.ini"
    // stay as they are, so the exit writes the user's own values back.
    Program().HeightUnit = ParseSetupInt(ReadMySetupKey(u"highunit"_s)).value_or(0);
}

QString TempDir() {
    return QDir(UserDir()).filePath(u"temp"_s);
}

void ShutdownFiles() {
    WriteSettingFile(Shell().SettingFlags);
    QDir temp(TempDir());
    if (temp.exists()) temp.removeRecursively();
}

} // namespace hrx
