#pragma once
// Turns a download of the received-APRS log into the decoded log: first the raw tables from
// the entry headers and payloads, then the packet records and weather items.
//
// The radio's counts are not trusted: each raw table takes at most AprsLogEntries entries of
// its list, and the decoded tables stop at AprsLogEntries records and items; what lies
// beyond is dropped. Short headers and payloads read as zeros past their end.

#include "aprslog.h"
#include "core/services/textcodec.h"
#include "link/recordlists.h"

#include <QString>

namespace hrx {

// The radio's texts are read in `coding`, the shell's text coding of the exchange.

// The head fields of every entry, the bodies from the payloads.
AprsRawTables CopyRawToAprsRawTables(const AprsLogDownload& download, const TextCoding& coding);
// Records and items into `log` from entry 0 on, the counts set; entries past them untouched.
void MakeAprsRxRecords(const AprsRawTables& raw, AprsLog& log, const TextCoding& coding);
// Both steps, entry by entry, into an emptied log.
AprsLog DecodeAprsLog(const AprsLogDownload& download, const TextCoding& coding);

// "2024-3-5 9:7:2": the receive time text of a record.
QString AprsRxTimeText(int year, int month, int day, int hour, int minute, int second);

} // namespace hrx
