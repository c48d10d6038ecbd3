// Why a file could not be read or written, told in the user's language: the common errors
// have their texts in the shipped language files, any other keeps the system's wording.

#include "programdirs.h"

#include "core/services/filereason.h"
#include "core/services/wholefile.h"
#include "support/qstringprint.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <utility>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

class FileReason : public ::testing::Test {
protected:
    void SetUp() override { qputenv("HRX_DATA_DIR", HRX_DATA_DIR); }
    void TearDown() override { SetLanguageChoice(saved_); }

    static QString strerrorText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

private:
    SavedEnv data_{"HRX_DATA_DIR"};
    LanguageChoice saved_ = CurrentLanguage();
};

TEST_F(FileReason, CommonErrorsAreToldInTheUsersLanguage) {
    struct Case {
        int code;
        const char16_t* german;
        const char16_t* russian;
        const char16_t* chinese;
    };
    const Case cases[] = {
        {ENOENT, u"Datei oder Verzeichnis nicht gefunden", u"Нет такого файла или каталога",
         u"没有那个文件或目录"},
        {EACCES, u"Keine Berechtigung", u"Отказано в доступе", u"权限不足"},
        {ENOSPC, u"Kein Speicherplatz mehr auf dem Gerät",
         u"На устройстве не осталось свободного места", u"设备上没有剩余空间"},
        {EFBIG, u"Datei zu groß", u"Файл слишком велик", u"文件过大"},
        {EISDIR, u"Ist ein Verzeichnis", u"Это каталог", u"是一个目录"},
        {EROFS, u"Das Dateisystem ist schreibgeschützt",
         u"Файловая система доступна только для чтения", u"只读文件系统"},
        {EIO, u"Ein-/Ausgabefehler", u"Ошибка ввода-вывода", u"输入/输出错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // English says what the system says, word for word.
        SetLanguage(1);
        EXPECT_EQ(SystemReason(c.code), strerrorText(c.code));
        EXPECT_EQ(ReasonInUserLanguage(strerrorText(c.code)), strerrorText(c.code));
        for (const auto& [language, text] :
             {std::pair{4, c.german}, std::pair{5, c.russian}, std::pair{2, c.chinese}}) {
            SetLanguage(language);
            EXPECT_EQ(SystemReason(c.code), QString::fromUtf16(text)) << language;
            // What Qt and the C library word the same way.
            EXPECT_EQ(ReasonInUserLanguage(strerrorText(c.code)), QString::fromUtf16(text))
                << language;
        }
    }
}

TEST_F(FileReason, AReasonWithoutATextKeepsTheSystemsWords) {
    SetLanguage(4);
    EXPECT_EQ(SystemReason(EPIPE), strerrorText(EPIPE));
    EXPECT_EQ(ReasonInUserLanguage(u"Writing canceled by application"_s),
              u"Writing canceled by application"_s);
    // Without the language files the system's words are all there is.
    qputenv("HRX_DATA_DIR", "/nonexistent");
    EXPECT_EQ(SystemReason(ENOENT), strerrorText(ENOENT));
}

// The reasons the file helpers give, and a failure message built of one, are in the user's
// language wherever they come from.
TEST_F(FileReason, TheFileHelpersGiveTheReasonInTheUsersLanguage) {
    ProgramDirs dirs;
    qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
    SetLanguage(5);
    QString reason;
    QFile missing(dirs.userFile(u"missing.ini"_s));
    EXPECT_FALSE(OpenToRead(missing, &reason));
    EXPECT_EQ(reason, u"Нет такого файла или каталога"_s);

    ASSERT_TRUE(QDir().mkpath(dirs.userFile(u"folder"_s)));
    EXPECT_FALSE(SaveWholeFile(dirs.userFile(u"folder"_s), "x", &reason));
    EXPECT_EQ(reason, u"Это каталог"_s);

    EXPECT_EQ(FileFailureText(u"T"_s, u"/p"_s, strerrorText(EACCES)),
              u"T\r\n/p: Отказано в доступе"_s);
}

} // namespace
} // namespace hrx::test
