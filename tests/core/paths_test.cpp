/*
 * Checks how the data and user folders are looked up, steered by the variables HRX_DATA_DIR and
 * HRX_USER_DIR. Each test points a variable at a temporary folder and compares the lookup's answer
 * with a path inside it. The scoped setters are declared after the folders, so the environment is
 * restored before the folders are deleted.
 */
#include "core/services/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sets or clears an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    // A null value clears the variable, while an empty but non-null one sets it to an empty text.
    ScopedEnv(const char* name, const QString& value) : name_(name) {
        // Kept apart from the saved bytes because qgetenv returns an empty array both for an unset
        // variable and for an empty one.
        had_ = qEnvironmentVariableIsSet(name);
        saved_ = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // The text is not copied, so it must outlive the object; the tests pass literals.
    const char* name_;
    bool had_ = false;
    QByteArray saved_;
};

// A failed ASSERT returns from this helper but does not stop the calling test.
void touch(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(ProgramPaths, DataDirFollowsTheEnvironmentElseFindsTheShippedData) {
    QTemporaryDir dir;
    {
        // The folder x is never made: the expected path comes from cleaning the text alone.
        const ScopedEnv env("HRX_DATA_DIR", dir.path() + u"/x/.."_s);
        EXPECT_EQ(hrx::DataDir(), QDir::cleanPath(dir.path()));
    }
    const ScopedEnv unset("HRX_DATA_DIR", QString());
    EXPECT_TRUE(QFileInfo::exists(hrx::DataDir() + u"/language/english.ini"_s))
        << hrx::DataDir().toStdString();
}

TEST(ProgramPaths, UserDirIsCreatedOnDemand) {
    QTemporaryDir dir;
    const QString wanted = dir.filePath(u"user/settings"_s);
    const ScopedEnv env("HRX_USER_DIR", wanted);
    EXPECT_EQ(hrx::UserDir(), wanted);
    EXPECT_TRUE(QFileInfo(wanted).isDir());
}

TEST(ProgramPaths, ProgramFilePrefersTheUserCopy) {
    QTemporaryDir data;
    QTemporaryDir user;
    const ScopedEnv dataEnv("HRX_DATA_DIR", data.path());
    const ScopedEnv userEnv("HRX_USER_DIR", user.path());
    touch(data.filePath(u"Default.ini"_s));
    touch(data.filePath(u"language/mysetup.ini"_s));
    touch(user.filePath(u"language/mysetup.ini"_s));

    EXPECT_EQ(hrx::ProgramFile(u"Default.ini"_s), data.filePath(u"Default.ini"_s));
    EXPECT_EQ(hrx::ProgramFile(u"language/mysetup.ini"_s),
              user.filePath(u"language/mysetup.ini"_s));
    // Neither copy: the shipped place, so a reader finds nothing there.
    EXPECT_EQ(hrx::ProgramFile(u"TestData.ini"_s), data.filePath(u"TestData.ini"_s));
}
