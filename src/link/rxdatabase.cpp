#include "rxdatabase.h"

#include "codec/codecstate.h"

// The digital received-contact database codec is its own unit in the codec library; until
// it is there, a transfer that chooses the database fails instead of skipping it.
#if __has_include("codec/rxcontactcodec.h")
#include "codec/rxcontactcodec.h"
#define HRX_HAVE_RX_DATABASE_CODEC 1
#endif

using namespace Qt::StringLiterals;

namespace hrx {

void EncodeRxDatabase(Codeplug& cp, CodecState& st) {
#ifdef HRX_HAVE_RX_DATABASE_CODEC
    SetCommDataByRxContact(cp, st);
#else
    (void)cp;
    FailEncode(st, u"SetCommDataByRxContactError"_s);
#endif
}

void DecodeRxDatabase(Codeplug& cp, CodecState& st) {
#ifdef HRX_HAVE_RX_DATABASE_CODEC
    GetRxContactFromCommData(cp, st);
#else
    (void)cp;
    if (st.IsCommDecode) FailDecode(st, u"GetRxContactFromCommData_Error"_s);
#endif
}

} // namespace hrx
