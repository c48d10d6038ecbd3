#pragma once
// The DMR ID box of the digital contact and relay black list editors: digits only, at most
// eight of them, normalised to a plain decimal number when the box is left. The largest DMR
// ID, 16777215, is the all-call ID.

#include <QString>

#include <cstdint>

namespace hrx {

inline constexpr int32_t AllCallId = 16777215;
inline constexpr int IdBoxLength = 8;
// "OTHER" key of the message that refuses an ID above the all-call ID.
inline constexpr int IdTooLargeKey = 20560;
// "OTHER" key of the message that refuses to free a private or group call whose stored ID is
// the all-call ID (shown as an empty box) when the user has not touched the box.
inline constexpr int HiddenAllCallIdKey = 20561;

// The box text when the box is left: empty when it is no number, else its plain decimal value
// (leading zeros dropped).
QString NormalisedIdText(const QString& text);
// True when the (normalised) text is a number above the all-call ID.
bool IsIdAboveAllCall(const QString& idText);
// The text is exactly the all-call ID.
bool IsAllCallIdText(const QString& idText);
} // namespace hrx
