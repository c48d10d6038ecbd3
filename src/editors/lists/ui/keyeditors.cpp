/*
 * Pairs the three key and code dialogs with their views through the record-editor registry.
 */
#include "keyeditors.h"

#include "encryptiondialogs.h"

#include "editors/frame/ui/recordlaunch.h"

namespace hrx {

void RegisterKeyEditors() {
    RegisterRecordDialog<Arc4KeyDialog>(Arc4KeyView);
    RegisterRecordDialog<AesKeyDialog>(AesKeyView);
    RegisterRecordDialog<EncryptionCodeDialog>(EncryptionCodeView);
}

} // namespace hrx
