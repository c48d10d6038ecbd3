#include "textloss.h"

#include "bodyio.h"
#include "bodystream.h"

#include "core/services/language.h"
#include "core/services/questions.h"
#include "core/services/textcodec.h"

#include <algorithm>
#include <array>
#include <span>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

bool isAsciiBelow(QStringView text, char16_t limit) {
    return std::all_of(text.begin(), text.end(), [limit](QChar c) { return c.unicode() < limit; });
}

// A codeplug member that the steps of a visit lie in, and the list it is.
struct Owner {
    const void* begin;
    std::size_t size;
    int list;
};

template <class M> Owner ownerOf(const M& member, int list) {
    return {&member, sizeof(M), list};
}

// The members with texts, the parts of a record before the record: the first that holds a
// step's object names it.
std::vector<Owner> owners(const Codeplug& cp) {
    const CodeplugSettings& s = cp.CodeplugSettings;
    return {
        ownerOf(cp.ChannelData, 0),
        ownerOf(cp.SelfCodeData, 1),
        ownerOf(cp.zones, 2),
        ownerOf(cp.ScanList, 3),
        ownerOf(cp.CommunicationUnit, 4),
        ownerOf(cp.Contacts, 5),
        ownerOf(cp.SMSData, 6),
        ownerOf(cp.Fmdata, 7),
        ownerOf(cp.GCall_List, 8),
        ownerOf(s.Tone5Data, 9),
        ownerOf(s.Tone2Data, 10),
        ownerOf(cp.Tone2_Decode, 10),
        ownerOf(s.DTMFData, 11),
        ownerOf(s.OneKeyData, 14),
        ownerOf(cp.RxContacts, 15),
        ownerOf(cp.Wander_Channel, 17),
        ownerOf(cp.RomaZoneList, 18),
        ownerOf(cp.APRS_Information, 19),
        ownerOf(cp.GpsExampleText, 19),
        ownerOf(cp.STR_ZONE_BARS, 20),
        ownerOf(s, 21),
        ownerOf(cp.Optional_Ex, 21),
        ownerOf(cp.ToneTip, 22),
        ownerOf(cp.NXDN_EMG_Codes, 23),
        ownerOf(cp.nxdnStatus, 24),
        ownerOf(cp.NxdnGCall_List, 25),
        ownerOf(cp.PrivateContacts, 26),
        ownerOf(cp.Amdata, 27),
        ownerOf(cp.EMG_Code32s, 28),
        ownerOf(cp.ARC4s, 29),
        ownerOf(cp.AMZoneDatas, 30),
        ownerOf(cp.PrivateRxContacts, 31),
        ownerOf(cp.Relay_Black_contact, 32),
        ownerOf(cp.Relay_Black_Rxcontact, 33),
        ownerOf(cp.nxdxSetting, 34),
        ownerOf(cp.Mdc_Contacts, 35),
        ownerOf(cp.mdc, 36),
        ownerOf(cp.EMG_Codes, 37),
    };
}

// The list of a visit's step: a member holds the record or list it notes, or, for a span of
// records, the first of them.
int listOf(const body::Visited& step, const std::vector<Owner>& all, const Codeplug& cp) {
    const auto* object = static_cast<const char*>(step.object);
    for (const Owner& o : all) {
        const auto* begin = static_cast<const char*>(o.begin);
        if (object >= begin && object < begin + o.size) return o.list;
    }
    // The zone bars travel as a span of their records, made whole by the visit.
    if (step.object == cp.STR_ZONE_BARS.data()) return 20;
    return -1;
}

// What a text field keeps of a text.
class KeptText {
public:
    KeptText(const QByteArray& codePage, TextWrite write)
        : codePage_(codePage), write_(write), encoder_(codePage), decoder_(codePage) {}

    // The text the write keeps of `value`; the same text when it keeps it whole.
    QString kept(QStringView value, int width, bool packed) {
        if (write_ == TextWrite::FileFields && packed) return packedText(value);
        const bool cut = write_ == TextWrite::FileFields;
        if (isAsciiBelow(value, 0x80))
            return (cut && value.size() > width ? value.first(width) : value).toString();
        const QString text = value.toString();
        QByteArray bytes = encoder_.encode(text);
        if (cut) bytes = CutBodyTextBytes(text, std::move(bytes), width, codePage_);
        return decoder_.decode(bytes);
    }

private:
    // The packed contact form: one "?" for each character outside 0-126, a surrogate pair
    // counting as one.
    static QString packedText(QStringView value) {
        if (isAsciiBelow(value, 127)) return value.toString();
        QString out;
        for (qsizetype i = 0; i < value.size(); ++i) {
            const QChar c = value[i];
            if (c.unicode() < 127) {
                out += c;
                continue;
            }
            if (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) ++i;
            out += u'?';
        }
        return out;
    }

    QByteArray codePage_;
    TextWrite write_;
    CodePageEncoder encoder_;
    CodePageDecoder decoder_;
};

// The caption of a list: the list files' button caption of its kind.
QString listCaption(int list) {
    if (list < 0) return ProgramText(8007);
    return GetLanguageText("OTHER", list < 20 ? 29110 + list : 291100 + list - 20);
}

} // namespace

TextLosses FindTextLosses(const Codeplug& cp, const QByteArray& codePage, TextWrite write,
                          bool englishEdition, const std::function<bool(int list)>& lists) {
    std::vector<body::Visited> steps;
    body::BodyVisit visit(cp, steps, englishEdition ? 1 : 0);
    for (const std::span<const body::Section> group :
         {body::SettingsSections(), body::ListSections(), body::ExtraSections(),
          body::NxdnSections()})
        for (const body::Section& s : group)
            s.visit(visit);
    const std::vector<Owner> all = owners(cp);
    KeptText keep(codePage, write);
    TextLosses losses;
    for (const body::Visited& step : steps) {
        if (!step.texts) continue;
        const int list = listOf(step, all, cp);
        if (lists && !lists(list)) continue;
        step.texts(step, [&](std::size_t p, const body::CarriedText& t) {
            if (write == TextWrite::CodePage && isAsciiBelow(t.value, 0x80)) return;
            QString kept = keep.kept(t.value, t.width, step.packed);
            if (kept == t.value) return;
            if (losses.first.size() < TextLosses::Shown)
                losses.first.push_back({list, p == body::SingleRecord ? 0 : int(p) + 1,
                                        t.value.toString(), std::move(kept)});
            ++losses.count;
        });
    }
    return losses;
}

bool MayWriteDespiteLosses(const TextLosses& losses, TextWrite write, Questions& ask) {
    if (losses.none()) return true;
    const bool save = write == TextWrite::FileFields;
    QStringList lines{ProgramText(save ? 8001 : 8002).arg(losses.count)};
    for (const TextLoss& l : losses.first) {
        QString where = listCaption(l.list);
        if (l.number > 0) where += u' ' + QString::number(l.number);
        lines << ProgramText(8003).arg(where, l.text, l.kept);
    }
    if (losses.count > qsizetype(losses.first.size()))
        lines << ProgramText(8004).arg(losses.count - qsizetype(losses.first.size()));
    lines << QString() << ProgramText(save ? 8005 : 8006);
    return ask.AskOkCancel(lines.join(u'\n'), QuestionIcon::Exclamation);
}

} // namespace hrx
