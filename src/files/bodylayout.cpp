#include "bodylayout.h"

#include "bodyfields.h"
#include "bodyio.h"
#include "bodypacker.h"

#include "core/lists/memberclean.h"
#include "core/records/codeplug.h"

#include <array>
#include <vector>

namespace hrx {

namespace {

using body::Section;

// Sections 0 to 53 in body order.
std::array<std::span<const Section>, 4> SectionGroups() {
    return {body::SettingsSections(), body::ListSections(), body::ExtraSections(),
            body::NxdnSections()};
}

// The number of the last settings section: level 0 reads no further.
constexpr int LastSettingsSection = 12;

} // namespace

BodyError WriteBody(const Codeplug& image, int tagValue, bool englishEdition,
                    const QByteArray& codePage, QByteArray& body, BodySectionStarts* starts) {
    body.clear();
    if (tagValue < body::FirstTag || tagValue > body::LatestTag)
        return {BodyErrorKind::Unsupported, 0, "body tag"};
    // Before the edition byte existed, the digital contacts were always packed.
    const int edition = tagValue >= 1253 ? (englishEdition ? 1 : 0) : 1;
    BodyWriter w(codePage);
    body::BodyOut out(w, image, tagValue, edition);
    for (std::span<const Section> group : SectionGroups()) {
        for (const Section& s : group) {
            if (starts) (*starts)[std::size_t(s.number)] = w.pos();
            w.at(s.name);
            s.write(out);
            if (!w.ok()) return w.error();
        }
    }
    if (starts) starts->back() = w.pos();
    body = w.take();
    return {};
}

BodyError ReadBody(QByteArrayView body, int tagValue, int level, const QByteArray& codePage,
                   Codeplug& image, BodyExtras& extras) {
    if (tagValue < body::FirstTag || tagValue > body::LatestTag)
        return {BodyErrorKind::Unsupported, 0, "body tag"};
    BodyReader r(body, codePage);
    BodyExtras read;
    body::BodyIn in(r, image, tagValue, read);
    for (std::span<const Section> group : SectionGroups()) {
        for (const Section& s : group) {
            r.at(s.name);
            s.read(in);
            if (!r.ok()) return r.error();
            if (level == 0 && s.number == LastSettingsSection) return {};
        }
    }
    if (!r.atEnd()) {
        r.at("end of body");
        r.fail(BodyErrorKind::TrailingBytes);
        return r.error();
    }
    extras = read;
    return {};
}

bool SameBodyContent(const Codeplug& a, const Codeplug& b) {
    std::vector<body::Visited> stepsA;
    std::vector<body::Visited> stepsB;
    body::BodyVisit visitA(a, stepsA);
    body::BodyVisit visitB(b, stepsB);
    for (std::span<const Section> group : SectionGroups()) {
        for (const Section& s : group) {
            s.visit(visitA);
            s.visit(visitB);
        }
    }
    // The steps differ in number only where the records in use differ.
    if (stepsA.size() != stepsB.size()) return false;
    for (std::size_t i = 0; i < stepsA.size(); ++i) {
        const body::Visited& x = stepsA[i];
        const body::Visited& y = stepsB[i];
        if (x.same != y.same || x.table != y.table || x.form != y.form || !x.same(x, y))
            return false;
    }
    return true;
}

void PrepareImageForSave(Codeplug& image, bool nxdnEnabled) {
    for (GCall_List& g : image.GCall_List)
        Fix_GroupList_Count(g);
    for (GCall_List& g : image.NxdnGCall_List)
        Fix_GroupList_Count(g);
    for (Tone5Infomation2& t : image.CodeplugSettings.Tone5Data.Tone5Infomation2) {
        body::StoreBodyText(t.Tones, t.Tones.text());
        body::StoreBodyText(t.ToneShow, t.ToneShow.text());
    }
    image.Optional_Ex.isNXDN = nxdnEnabled ? 1 : 0;
}

// The current format: read under any tag, written under the newest one.
BodyError UnpackFileData(QByteArrayView body, int tagValue, int level, const QByteArray& codePage,
                         Codeplug& image, BodyExtras& extras) {
    return ReadBody(body, tagValue, level, codePage, image, extras);
}

BodyError PackFileData(Codeplug& image, const PackOptions& options, QByteArray& body) {
    PrepareImageForSave(image, options.nxdnEnabled);
    return WriteBody(image, 1321, options.englishEdition, options.codePage, body);
}

} // namespace hrx
