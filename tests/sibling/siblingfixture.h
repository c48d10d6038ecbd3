#pragma once
// The codeplugs of the sibling tests (one pair for the whole program, as in the file tests),
// the K506TR family registered with the open path, and files written to a temporary folder.

#include "../files/codeplugpair.h"

#include "sibling/k506tr/k506trload.h"
#include "sibling/k512tr/k512trload.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace hrx::test {

class SiblingFixture : public CodeplugPair {
protected:
    void SetUp() override {
        CodeplugPair::SetUp();
        // The default codeplug keeps the band it finds, which an earlier test may have set.
        cur().CodeplugSettings.Band = pre().CodeplugSettings.Band = 0;
        RegisterK506TRFamily();
        RegisterK512TRFamilies();
    }

    QString writeFile(const QByteArray& bytes, const QString& name = QStringLiteral("in.rdt")) {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) ADD_FAILURE();
        return path;
    }

private:
    QTemporaryDir dir_;
};

} // namespace hrx::test
