#pragma once
// The first difference between two codeplugs, by position: the list (or single record), the
// record and the field, for round trips whose result must equal an expected codeplug.

#include "core/records/codeplug.h"

#include <string>

namespace hrx::test {

// "" when the two are equal; otherwise "<list> record <n>: <field>", the field named by the
// app-data column that reads it, or else by its byte offset in the record.
std::string FirstDifference(const Codeplug& want, const Codeplug& got);

} // namespace hrx::test
