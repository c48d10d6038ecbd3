#pragma once
// For the device tools' widget tests: the shipped English quick-help tips loaded and every
// tip shown recorded, for the test's lifetime.

#include "shell/helptips.h"

#include <QStringList>

namespace hrx::test {

class ShippedTips {
public:
    ShippedTips() {
        HelpTips() = HelpTipStore{};
        loaded = LoadHelpTree(QStringLiteral(HRX_DATA_DIR "/Help/english.HPT"));
        HelpTips().HelpTipsOn = loaded;
        HelpTips().CurHelpNode = 0;
        previous_ = SetHelpTipSink([this](const QString&, const QString& text, bool hasText) {
            if (hasText) shown << text;
        });
    }
    ~ShippedTips() {
        SetHelpTipSink(previous_);
        HelpTips() = HelpTipStore{};
    }
    ShippedTips(const ShippedTips&) = delete;
    ShippedTips& operator=(const ShippedTips&) = delete;

    // The name of the window node made current, and the tip of its child `tag` (empty when
    // there is none).
    static QString currentWindow() {
        const int node = HelpTips().CurHelpNode;
        return node < 0 ? QString() : HelpTips().HelpNodes[size_t(node)].NodeName;
    }
    static QString tipOf(const QString& tag) {
        const int child = FindHelpNode(HelpTips().CurHelpNode, tag);
        return child < 0 ? QString() : HelpTips().HelpNodes[size_t(child)].TipText;
    }

    bool loaded = false;
    QStringList shown;

private:
    HelpTipSink previous_;
};

} // namespace hrx::test
