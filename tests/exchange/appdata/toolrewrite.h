#pragma once
// The record files of an exported set as a JSON tool writes them again after loading them: a
// script's json module (indented or not, keys sorted or not, non-ASCII characters as \u
// escapes or as UTF-8), a command-line JSON processor, or a tool that only changes the line
// ends or the encoding. The program's own files are read here with a parser of their own, not
// the import's, so that a slip in the import's reader cannot agree with itself.

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace hrx::test {

struct ToolLayout {
    int indent = 0;              // blanks per level; 0 puts the whole array on one line
    const char* separator = ","; // between the items of one line
    const char* colon = ":";     // between a key and its value
    const char* lineEnd = "\n";
    bool sortKeys = false;
    bool asciiOnly = false; // every character beyond ASCII as a \u escape
    bool byteOrderMark = false;
    bool finalLineEnd = false;
};

// A record as the program's file holds it: its keys and values in their order.
using ToolRecord = std::vector<std::pair<QString, QString>>;

// The records of a file the export wrote (one record per CR LF line, in the code page).
std::vector<ToolRecord> ReadExportedRecords(const QByteArray& bytes, const QByteArray& codePage);

// The records as the tool writes them, in UTF-8: an empty list as "[]".
QByteArray WriteAsTool(const std::vector<ToolRecord>& records, const ToolLayout& layout);

} // namespace hrx::test
