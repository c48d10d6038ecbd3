// Feeds the program's settings and language files to their readers. The first byte chooses
// the file (and, for a language file, the language); the rest is the file:
//   0  any INI file: parsed, its keys read, one key written and the file read again;
//   1  the language file of language 1 + (byte / 8) % 6, its texts looked up as the windows do;
//   2  "mysetup.ini": the start-up keys, the serial port and the voice-record filter;
//   3  "Setting.ini";  4 "Init.EXT";  5 "CountryData.ini";  6 "TestData.ini";  7 "Default.ini".
// The files lie where the program looks for them, in the scratch folder.
#include "fuzzsupport.h"

#include "core/records/defaultchannel.h"
#include "core/services/inifile.h"
#include "core/services/language.h"
#include "core/services/mysetup.h"
#include "core/services/textcodec.h"
#include "link/portlist.h"
#include "shell/shellsettings.h"
#include "tools/voice/recordlist.h"

using namespace hrx;
using namespace hrx::fuzz;

namespace {

QString dataFolder() {
    return Scratch::get().root() + QStringLiteral("/data");
}

// Writes a file where the program reads it: the data folder for the language files, the
// user's folder for the others.
void place(const QString& folder, const QString& name, QByteArrayView bytes) {
    QDir().mkpath(QFileInfo(folder + u'/' + name).absolutePath());
    QFile f(folder + u'/' + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), bytes.size()) != bytes.size())
        Broken("the scratch folder cannot be written");
}

void iniFile(const QByteArray& bytes) {
    const IniFile ini =
        IniFile::parse(bytes, [](const QByteArray& raw) { return DecodeCodePage(raw, "CP1252"); });
    for (const char16_t* section : {u"language", u"OTHER", u""})
        for (const char16_t* key : {u"LastFile", u"1", u""}) {
            ini.value(section, key);
            ini.value(section, key, {}, 8);
            ini.contains(section, key);
        }
    IniFile written = ini;
    const QString value = QStringLiteral("fuzz \u00e9");
    if (written.setValue(u"language", u"LastFile", value)) {
        const IniFile again = IniFile::parse(written.toBytes());
        if (again.value(u"language", u"LastFile") != value)
            Broken("a key written reads back otherwise");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartUp(argc, argv);
    qputenv("HRX_DATA_DIR", dataFolder().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = Bytes(data, size);
    ByteTaker in(input);
    const uint8_t choice = in.next();
    const QByteArray file = in.rest().toByteArray();
    const QString user = Scratch::get().userFolder();
    QDir(user).removeRecursively();
    QDir().mkpath(user);
    switch (choice % 8) {
    case 0:
        iniFile(file);
        break;
    case 1: {
        const int language = 1 + choice / 8 % 6;
        place(dataFolder(), QStringLiteral("language/") + LanguageFileName(language), file);
        SetLanguage(language);
        for (int key : {90000, 90001, 99113, 30500, 10000, 29100})
            if (GetLanguageText("OTHER", key).startsWith(u' '))
                Broken("a text kept its leading blank");
        ReadLanguageFileText("MSG", QStringLiteral("900C"));
        ReadLanguageFileText("OPTION", 1, 16);
        SetLanguage(1);
        break;
    }
    case 2:
        place(user, QStringLiteral("language/mysetup.ini"), file);
        for (const char16_t* key : {u"LastFile", u"blind", u"language", u"TestModeMarker"})
            ReadMySetupKey(QString::fromUtf16(key));
        ReadComPortSetting();
        LoadRecordFilter();
        break;
    case 3:
        place(user, QStringLiteral("Setting.ini"), file);
        ReadSettingFile();
        break;
    case 4:
        place(user, QStringLiteral("Init.EXT"), file);
        LoadExtendedFile();
        break;
    case 5:
        place(user, QStringLiteral("CountryData.ini"), file);
        ReadCountryDataFile("CP1252");
        break;
    case 6:
        place(user, QStringLiteral("TestData.ini"), file);
        ReadTestDataFile(TestModeMarker(), "CP1252");
        break;
    default:
        place(user, QStringLiteral("Default.ini"), file);
        LoadDefaultChannel(StartupLimits());
        break;
    }
    return 0;
}
