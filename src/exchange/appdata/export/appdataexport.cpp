#include "appdataexport.h"

#include "fileset.h"
#include "schema.h"

#include "db/recordfile.h"

#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/textcodec.h"
#include "core/services/wholefile.h"

#include <QFileInfo>

#include <set>

using namespace Qt::StringLiterals;

namespace hrx::appdata {

namespace {

// A failure with what it concerns.
struct Failure {
    QString what;
};

bool Ticked(Box box, const KeyBoxes& boxes) {
    switch (box) {
    case Box::Always:
        return true;
    case Box::Arc4Box:
        return boxes.arc4;
    case Box::AesBox:
        return boxes.aes;
    case Box::CommonBox:
        return boxes.common;
    case Box::NxdnBox:
        return boxes.nxdn;
    }
    return false;
}

// The bar's value with every box ticked, lowered by one after each of the ARC4 and AES rows
// whose box is not ticked.
int BarValue(const FileSetRow& row, const KeyBoxes& boxes, bool afterArc4, bool afterAes) {
    return row.bar - (afterArc4 && !boxes.arc4 ? 1 : 0) - (afterAes && !boxes.aes ? 1 : 0);
}

class ExportRun {
public:
    ExportRun(const Codeplug& cp, const QString& listPath, const KeyBoxes& boxes, ExportProgress& p)
        : cp_(cp), boxes_(boxes), progress_(p), listPath_(listPath), set_(listPath),
          folder_(GetPathFolder(listPath)), codePage_(SystemCodePageName()) {}

    // Every file and the list as one set: they replace the earlier ones together, once all are
    // complete, the list last. An export that fails or is cut off leaves the earlier set as it
    // was, never one that mixes files of two runs.
    void run(int bandCode) {
        for (const FileSetRow& row : FileSet())
            if (Ticked(row.box, boxes_)) ++total_;
        CreateDatabase(db_, bandCode, cp_.AutoRepFreqs);
        if (!set_.list().ok()) throw Failure{listPath_ + u": "_s + set_.list().errorString()};
        db_.begin();
        bool afterArc4 = false, afterAes = false;
        for (const FileSetRow& row : FileSet()) {
            if (row.filler == Filler::Contacts || row.filler == Filler::RxContacts) {
                contactPhase(row);
                continue;
            }
            fill(row);
            afterArc4 = afterArc4 || row.box == Box::Arc4Box;
            const int bar = BarValue(row, boxes_, afterArc4 && row.box != Box::Arc4Box,
                                     afterAes && row.box != Box::AesBox);
            afterAes = afterAes || row.box == Box::AesBox;
            // The bar rises for a key row only when its box is ticked; for the others always.
            const bool ticked = Ticked(row.box, boxes_);
            if (ticked || (row.box != Box::Arc4Box && row.box != Box::AesBox))
                progress_.setValue(bar);
            if (ticked) write(row, false);
        }
        if (!set_.commit()) {
            const QString failed = set_.failedPath();
            throw Failure{(failed == listPath_ ? failed : QFileInfo(failed).fileName()) + u": "_s +
                          set_.errorString()};
        }
        db_.commit();
    }

    const QStringList& listed() const { return listed_; }

private:
    void fill(const FileSetRow& row, const std::function<void()>& recordDone = {}) {
        if (!filled_.insert(row.filler).second) return;
        try {
            RunFiller(row.filler, db_, cp_, recordDone);
        } catch (const DbError& e) {
            throw Failure{ProgramText(3111).arg(row.file, QString::fromStdString(e.what()))};
        }
    }

    // The contact tables count their records first, so that the bar's maximum is the number
    // the loop fills, and the bar follows every record and row. Their files are written
    // straight from the records where their tables allow: half a million rows would spend
    // most of the export going into the database and out again.
    void contactPhase(const FileSetRow& row) {
        const bool rx = row.filler == Filler::RxContacts;
        const int count = rx ? UsedRxContactCount(cp_) : UsedContactCount(cp_);
        if (!rx) progress_.setValue(0);
        if (count > 0) progress_.setMaximum(count);
        int done = 0;
        const auto recordDone = [&] {
            if (rx) {
                progress_.setValue(++done);
                progress_.processEvents(1);
            } else {
                progress_.setValue(done++);
                progress_.processEvents(3);
            }
        };
        const Table* table = FindTable(ContactTableName(row.filler));
        const bool straight = table && table->writesStraight();
        if (straight) {
            for (const auto records = StraightContactRows(row.filler, cp_, *table);
                 records->next();)
                recordDone();
        } else {
            fill(row, recordDone);
        }
        progress_.setValue(0);
        if (count > 0) progress_.setMaximum(count);
        if (straight)
            write(row, true, table, StraightContactRows(row.filler, cp_, *table).get());
        else
            write(row, true);
    }

    // Writes the file from the row's query, or from the rows of the table given.
    void write(const FileSetRow& row, bool rowProgress, const Table* table = nullptr,
               RecordRows* straight = nullptr) {
        const QString path = folder_.isEmpty() ? row.file : folder_ + u'/' + row.file;
        WholeFileWriter& file = set_.add(path);
        if (!file.ok()) throw Failure{row.file + u": "_s + file.errorString()};
        const RecordFileOut out = [&file](QByteArrayView bytes) {
            file.append(bytes);
            return file.ok();
        };
        const auto rowDone = [&] {
            if (!rowProgress) return;
            progress_.setValue(0);
            progress_.processEvents(3);
        };
        try {
            if (straight) {
                WriteRecordFile(table->columnNames(), *straight, out, codePage_, rowDone);
            } else {
                Statement query = db_.prepare(row.query);
                WriteRecordFile(query, out, codePage_, rowDone);
            }
        } catch (const DbError& e) {
            // A write that failed has the system's reason; a value or query its own.
            throw Failure{row.file + u": "_s +
                          (file.ok() ? QString::fromStdString(e.what()) : file.errorString())};
        }
        if (!file.finish()) throw Failure{row.file + u": "_s + file.errorString()};
        WholeFileWriter& list = set_.list();
        list.append(EncodeCodePage(row.file + u"\r\n"_s, codePage_));
        if (!list.ok()) throw Failure{listPath_ + u": "_s + list.errorString()};
        listed_ << row.file;
        progress_.fileWritten(int(listed_.size()), total_);
    }

    const Codeplug& cp_;
    const KeyBoxes boxes_;
    ExportProgress& progress_;
    MemDb db_;
    const QString listPath_;
    WholeFileSet set_; // the files written and the list that names them
    const QString folder_;
    const QByteArray codePage_;
    std::set<Filler> filled_;
    QStringList listed_;
    int total_ = 0; // the files the boxes let through
};

} // namespace

ExportOutcome ExportAppData(const Codeplug& cp, int bandCode, const QString& listPath,
                            const KeyBoxes& boxes, ExportProgress& progress) {
    ExportOutcome out;
    try {
        ExportRun run(cp, listPath, boxes, progress);
        try {
            run.run(bandCode);
            out.listed = run.listed();
        } catch (...) {
            out.listed = run.listed();
            throw;
        }
        out.ok = true;
        out.message = u"Export Data to App is Ok"_s;
    } catch (const Failure& f) {
        out.message = u"export data error\n"_s + f.what;
    } catch (const DbError& e) {
        out.message = u"export data error\n"_s + QString::fromStdString(e.what());
    }
    return out;
}

} // namespace hrx::appdata
