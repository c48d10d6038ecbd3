#pragma once
// The captions of the OK and Cancel buttons the link's prompts share, from the language file.

#include <QString>

namespace hrx {

class OkCancelTexts {
public:
    QString okText() const;
    QString cancelText() const;
};

} // namespace hrx
