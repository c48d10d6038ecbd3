/*
 * Keeps the transfer dialog's ticks apart from the stored choice. The constructor turns the three
 * numbers of CommObj into bools, setChecked() changes only this copy, and accept() writes all
 * three back as 1 or 0, so a dialog left without accept() changes nothing. The two free functions
 * then test CommObj itself.
 */
#include "transferchoice.h"

#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

using namespace Qt::StringLiterals;

namespace hrx {

TransferChoice::TransferChoice(const TransferObjects& commObj, bool nxdnEnabled,
                               bool defaultEdition)
    : checked_{FlagToBool(commObj.RxContacts), FlagToBool(commObj.OtherData),
               FlagToBool(commObj.NxdnRx)},
      nxdnEnabled_(nxdnEnabled), defaultEdition_(defaultEdition) {}

QString TransferChoice::title() const {
    return u"Read or Write Objects"_s;
}

QString TransferChoice::caption(TransferObject object) const {
    // The default edition has captions of its own; the others keep the design captions.
    static const std::array<QString, 3> design{u"DMR Digital Contact List"_s, u"Other Data"_s,
                                               u"NX Digital Contact List"_s};
    static const std::array<QString, 3> ownEdition{u"数字联系人"_s, u"其它数据"_s,
                                                   u"NX数字联系人"_s};
    // The enum's number is the index, so both arrays must keep the order of TransferObject.
    return (defaultEdition_ ? ownEdition : design).at(size_t(object));
}

QString TransferChoice::okText() const {
    return GetLanguageText("OTHER", 90000);
}

void TransferChoice::accept(TransferObjects& commObj) const {
    commObj.RxContacts = checked(TransferObject::RxContacts) ? 1 : 0;
    commObj.OtherData = checked(TransferObject::OtherData) ? 1 : 0;
    commObj.NxdnRx = checked(TransferObject::NxdnRx) ? 1 : 0;
}

// Reads CommObj, not the dialog's ticks, so a new choice counts here only after accept().
bool AnyTransferChosen(const TransferObjects& commObj) {
    return commObj.rxContactsChosen() || commObj.otherDataChosen() || commObj.nxdnRxChosen();
}

bool CheckTransferChosen(const TransferObjects& commObj) {
    if (AnyTransferChosen(commObj)) return true;
    Report(GetLanguageText("OTHER", 99022));
    return false;
}

} // namespace hrx
