/*
 * Classifies, expands and rewrites 5-tone code strings and checks the information codes against
 * each other. The text functions take and return plain strings and keep no state, while
 * StoreFiveToneCode changes the record it is given. MessageCallText uses Mid5ToneNoE for the
 * called ID, and CheckInfoCodes reads codes through InfoCodeText, so tones stored beyond the count
 * take no part in a comparison.
 */
#include "fivetonecodes.h"

#include "core/services/convert.h"

using namespace Qt::StringLiterals;

namespace hrx {

SpecialCall SpecialCallOf(const QString& code) {
    if (code.startsWith(u"E1"_s) && code.size() >= 8) return SpecialCall::Message;
    if (code.startsWith(u"E6"_s) && code.size() >= 6) return SpecialCall::PttId;
    return SpecialCall::None;
}

QString Mid5ToneNoE(const QString& code, int start, int length) {
    QString out;
    // Positions are 1-based; a repeat digit takes the stored character before it.
    for (int p = start; p < start + length && p <= code.size(); ++p) {
        // For "E112E45", start 3 and length 5 select "12E45"; the E at position 5 takes the 2 at
        // position 4, giving "12245".
        const QChar c = code.at(p - 1);
        if (c == u'E' && p >= 2)
            out += code.at(p - 2);
        else
            out += c;
    }
    return out;
}

QString FitFiveToneCode(const QString& code, int count) {
    if (code.size() > count) return code.left(count);
    return code + QString(count - code.size(), u'E');
}

QString MessageCallText(const QString& code, const QString& messageCaption) {
    QString text = Mid5ToneNoE(code, 3, 5) + QString(8, u' ') + messageCaption;
    // The first 8 characters are the prefix, the called ID and one digit. A code of 12 characters
    // has 2 pairs, read at offsets 8 and 10; an odd last character is dropped.
    const int pairs = int(code.size() - 8) / 2;
    for (int k = 1; k <= pairs; ++k) {
        bool ok = false;
        const int value = code.mid(2 * k + 6, 2).toInt(&ok, 16);
        if (ok) text += QChar(value);
    }
    return text;
}

void StoreFiveToneCode(Tone5Info& code, const FixedText<7>& ownIdField) {
    const QString ownId = ownIdField.text();
    const QString t = code.Tones.text();
    if (t.size() > 2) {
        if (t.startsWith(u"E2"_s) || t.startsWith(u"E6"_s))
            code.Tones = t.left(2) + ownIdField.raw();
        // Read again because the step above may have replaced the tones.
        const QString u = code.Tones.text();
        if (MatchFiveToneId(u, ownId))
            code.Tones = u.left(u.size() - (u.endsWith(u"SelfID"_s) ? 6 : 5)) + ownIdField.raw();
        SetFixedText(code.Tones, EncodeFiveToneRepeat(code.Tones.text().trimmed()));
    }
    // Counted last, from what the field holds after the rewriting.
    code.ToneCount = uint8_t(code.Tones.text().size());
}

QString InfoCodeText(const Tone5Infomation2& info) {
    return info.Tones.raw().left(info.ToneCount);
}

InfoCodeCheck CheckInfoCodes(const Tone5Data& data) {
    InfoCodeCheck check;
    const QString ownId = data.UncodeTones2.text();
    bool disabling = false;
    bool wakeUp = false;
    const auto& infos = data.Tone5Infomation2;
    for (size_t i = 0; i < infos.size(); ++i) {
        const int type = infos[i].CodeType;
        if (type == InfoKill || type == InfoStun) disabling = true;
        if (type == InfoWakeUp) wakeUp = true;
        const QString code = InfoCodeText(infos[i]);
        if (type >= InfoKill && type <= InfoWakeUp && code == ownId) {
            check.ownIdUsed = true;
            return check;
        }
        if (code.isEmpty()) continue;
        for (size_t j = 0; j < infos.size(); ++j)
            if (j != i && infos[j].CodeType != type && InfoCodeText(infos[j]) == code)
                check.twice = true;
    }
    check.noWakeUp = disabling && !wakeUp;
    return check;
}

} // namespace hrx
