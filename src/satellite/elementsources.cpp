/*
 * Brings in element-set text as plain lines, from a local file at once or from the web
 * asynchronously. Each web request goes through get(), which keeps the running reply in reply_ and
 * hands the outcome to a callback. A single download ends after one reply. A name run fetches the
 * base address first and then goes from callback to callback through askName(), one request at a
 * time, gathering lines in collected_ until nameIndex_ has passed the last name. Both kinds start
 * with cancel(), because reply_ can hold just one request, and both report through finish().
 */
#include "elementsources.h"

#include "core/records/fixedtext.h"
#include "core/services/language.h"
#include "core/services/regularfile.h"
#include "core/services/textcodec.h"

#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

const QString NoDataLine = u"No GP data found"_s;
constexpr int QueryPercentLines = 282; // 94 names of three lines

} // namespace

QStringList ElementTextLines(const QString& text) {
    // Splitting an empty text still gives one empty entry, so last() is valid and the result is an
    // empty list. One empty entry at the end is dropped, no more: a text that ends in two line
    // feeds keeps an empty line.
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty()) lines.removeLast(); // the line end of the last line
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}

QString WithDefaultScheme(const QString& address) {
    static const QRegularExpression scheme(u"^[A-Za-z][A-Za-z0-9+.-]*://"_s);
    return scheme.match(address).hasMatch() ? address : u"https://"_s + address;
}

// askName() walks this list by index, so its order is also the order of the sets in a run's
// result.
const QStringList& TleQueryNames() {
    // clang-format off
    static const QStringList names{
        u"OSCAR 7 (AO-7)"_s, u"PHASE 3B (AO-10)"_s, u"UOSAT 2 (UO-11)"_s, u"LUSAT (LO-19)"_s,
        u"EYESAT A (AO-27)"_s, u"ITAMSAT (IO-26)"_s, u"RADIO ROSTO (RS-15)"_s, u"JAS-2 (FO-29)"_s,
        u"TECHSAT 1B (GO-32)"_s, u"ISS (ZARYA)"_s, u"PCSAT (NO-44)"_s, u"SAUDISAT 1C (SO-50)"_s,
        u"CUTE-1 (CO-55)"_s, u"CUBESAT XI-IV (CO-57)"_s, u"MOZHAYETS 4 (RS-22)"_s, u"CUBESAT XI-V"_s,
        u"CUTE-1.7+APD II (CO-65)"_s, u"SEEDS II (CO-66)"_s, u"YUBILEINY (RS-30)"_s,
        u"KKS-1 (KISEKI)"_s, u"SWISSCUBE"_s, u"BEESAT-1"_s, u"ITUPSAT1"_s, u"XIWANG-1 (HOPE-1)"_s,
        u"O/OREOS (USA 219)"_s, u"JUGNU"_s, u"SRMSAT"_s, u"STRAND-1"_s, u"ZACUBE-1 (TSHEPISOSAT)"_s,
        u"GOMX-1"_s, u"CUBEBUG-2 (LO-74)"_s, u"FUNCUBE-1 (AO-73)"_s, u"UWE-3"_s, u"UNISAT-6"_s,
        u"DUCHIFAT-1"_s, u"QB50P1"_s, u"LILACSAT-2"_s, u"FOX-1A (AO-85)"_s, u"CAS-2T & KS-1Q"_s,
        u"ZHUHAI-1 02 (CAS-4B)"_s, u"ZHUHAI-1 01 (CAS-4A)"_s, u"RADFXSAT (FOX-1B)"_s, u"DIWATA-2B"_s,
        u"ES'HAIL 2"_s, u"FOX-1CLIFF (AO-95)"_s, u"ITASAT"_s, u"JY1SAT (JO-97)"_s, u"UWE-4"_s,
        u"DUCHIFAT-3"_s, u"TIANYAN 01"_s, u"RS-44 & BREEZE-KM R/B"_s, u"SALSAT"_s, u"LEDSAT"_s,
        u"XW-3 (CAS-9)"_s, u"GREENCUBE (IO-117)"_s, u"STRATOSAT-TK 1 (RS52S)"_s, u"UMKA 1 (RS40S)"_s,
        u"CUBESX-HSE 3 (RS42S)"_s, u"MONITOR-3 (RS58S)"_s, u"MONITOR-4 (RS57S)"_s,
        u"MONITOR-2 (RS39S)"_s, u"SVYATOBOR 1 (RS60S)"_s, u"VIZARD-METEO (RS38S)"_s,
        u"NANOZOND 1 (RS49S)"_s, u"POLYTECH-UNIVERSE 3 (R*)"_s, u"UTMN 2 (RS27S)"_s,
        u"ARCCUBE 1 (RS25S)"_s, u"KUZGTU 1 (RS47S)"_s, u"SONATE-2"_s, u"MESAT1"_s,
        u"OOV-CUBE (TUBSAT-30)"_s, u"COLIBRI-S (RS67S)"_s, u"HORS 3 (RS81S)"_s, u"HORS 4 (RS82S)"_s,
        u"HORIZON (RS59S)"_s, u"SIT-2086"_s, u"MORDOVIA-IOT (RS50S)"_s, u"RUZAEVKA 390 (RS44S)"_s,
        u"HYPERVIEW 1G (RS66S)"_s, u"ALTAIR (RS65S)"_s, u"ASRTU-1 (AO-123)"_s, u"TUSUR GO (RS78S)"_s,
        u"SAMSAT-IONOSPHERE (RS7*)"_s, u"RTU MIREA 1 (RS51S)"_s, u"HADES-R"_s, u"TEVEL2-4"_s,
        u"TEVEL2-5"_s, u"TEVEL2-6"_s, u"TEVEL2-1"_s, u"TEVEL2-3"_s, u"TEVEL2-2"_s, u"TEVEL2-9"_s,
        u"TEVEL2-7"_s, u"TEVEL2-8"_s, u"HADES-ICM"_s, u"EYESAT A (AO-27)"_s, u"ao-91"_s, u"po-101"_s,
    };
    // clang-format on
    return names;
}

QString TleQueryAddress(const QString& base, const QString& name) {
    QString address = base.endsWith(u'/') ? base : base + u'/';
    address += u"NORAD/elements/gp.php?NAME="_s;
    // Encoding keeps a name inside its own query value: the "&" of "CAS-2T & KS-1Q" becomes %26
    // instead of starting a new parameter, and the "+" of "CUTE-1.7+APD II (CO-65)" becomes %2B
    // instead of being read as a blank.
    address += QString::fromLatin1(QUrl::toPercentEncoding(name));
    address += u"&FORMAT=tle"_s;
    return address;
}

int TleQueryPercent(int lines) {
    // Rounds in whole numbers: 5 lines give 500 / 282 = 1 with remainder 218, and twice 218 is
    // above 282, so the result is 2. With 3 lines the remainder is 18 and the result stays 1.
    const int num = lines * 100;
    int percent = num / QueryPercentLines;
    const int twice = 2 * (num % QueryPercentLines);
    if (twice > QueryPercentLines || (twice == QueryPercentLines && percent % 2 == 1)) ++percent;
    // The cap is reachable: 98 names with three lines each make 294 lines, which comes to 104.
    return std::min(percent, 100);
}

ElementFetch ReadElementFile(const QString& path) {
    ElementFetch fetch;
    const RegularFileBytes file = ReadRegularFile(path, ElementMaxBytes);
    // Asked before the general test below, which would replace the specific reason with its fixed
    // text.
    if (file.check.named()) {
        fetch.error = FileRefusalText(path, file.check);
        return fetch;
    }
    if (!file.check) {
        fetch.error = u"GPS Data Down Error"_s;
        return fetch;
    }
    fetch.lines = ElementTextLines(DecodeCodePage(file.bytes, SystemCodePageName()));
    fetch.ok = true;
    return fetch;
}

ElementSource::ElementSource(QObject* parent) : QObject(parent) {}

ElementSource::~ElementSource() {
    // Cuts the handlers off while the members they use still exist; QObject's own destructor would
    // do so after those members are gone.
    cancel();
}

void ElementSource::cancel() {
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    // abort() emits the reply's finished() signal, so without this the handler from get() would
    // run and report the cancelled fetch as a failure.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

// One GET; `done` gets the reply (to be read, deleted by the caller's return) or, on any
// failure (no answer within the time-out, a TLS error, a status other than 2xx), its text.
void ElementSource::get(const QString& address, Done done) {
    const QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"https"_s && scheme != u"http"_s)) {
        // Here done runs before get() returns and reply_ stays null, so a caller must not count on
        // a running reply afterwards.
        done(nullptr, ProgramText(2400).arg(address));
        return;
    }
    QNetworkRequest request(url);
    // Qt aborts when no bytes move for this long, so a slow download that keeps moving is not cut
    // off.
    request.setTransferTimeout(timeoutMs_);
    // Redirects are followed from http to https, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network_.get(request);
    reply_ = reply;
    // Both handlers below outlive this call and must see the same flag, hence the shared pointer.
    const auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, this, [reply, tooLarge](qint64 got, qint64) {
        if (got <= ElementMaxBytes || *tooLarge) return;
        *tooLarge = true;
        // The flag has to be set by now, since abort() leads into the finished handler, which
        // reads it.
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, done, address, tooLarge] {
        // Cleared before done runs, because done may start the next request through askName(), and
        // get() stores that reply here.
        reply_ = nullptr;
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The order of the tests picks the message. A size abort and a time-out both show as
        // OperationCanceledError, so the flag is asked first. A status such as 404 also sets an
        // error, so the status is asked before the general error. It is 0 when no HTTP answer
        // came.
        if (*tooLarge) {
            done(nullptr, ProgramText(2401).arg(address).arg(ElementMaxBytes));
        } else if (reply->error() == QNetworkReply::OperationCanceledError) {
            done(nullptr, ProgramText(2402).arg(address).arg(timeoutMs_ / 1000.0));
        } else if (status != 0 && (status < 200 || status > 299)) {
            done(nullptr, ProgramText(2403).arg(address).arg(status));
        } else if (reply->error() != QNetworkReply::NoError) {
            done(nullptr, u"%1: %2"_s.arg(address, reply->errorString()));
        } else {
            done(reply, {});
        }
    });
}

void ElementSource::finish(ElementFetch result) {
    collected_.clear();
    emit finished(result);
}

void ElementSource::showBytes() {
    // Null when get() refused the address and the fetch is already over.
    if (!reply_) return;
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 got, qint64 total) {
        // Without a known length the total is not positive and the bar stays where it is; 512 of
        // 2048 bytes give 25.
        if (total > 0) emit progressChanged(int(std::min<qint64>(got * 100 / total, 100)));
    });
}

void ElementSource::fetchOne(const QString& address, const QString& failurePrefix) {
    cancel();
    emit progressChanged(0);
    get(address, [this, failurePrefix](QNetworkReply* reply, const QString& failure) {
        ElementFetch fetch;
        if (reply) {
            fetch.lines = ElementTextLines(QString::fromUtf8(reply->readAll()));
            fetch.ok = fetch.lines.size() <= ElementMaxLines;
            if (!fetch.ok) {
                fetch.error = failurePrefix + ProgramText(2404).arg(ElementMaxLines);
                fetch.lines.clear();
            }
        } else {
            fetch.error = failurePrefix + failure;
        }
        finish(fetch);
    });
    showBytes();
}

void ElementSource::fetchDaily(const QString& address) {
    fetchOne(address, u"error："_s);
}

void ElementSource::fetchAddress(const QString& typed) {
    fetchOne(WithDefaultScheme(typed), u"GPS Data Down Error: "_s);
}

void ElementSource::fetchByNames(const QString& baseAddress) {
    cancel();
    base_ = baseAddress;
    nameIndex_ = 0;
    // cancel() leaves the gathered lines in place, so a run broken off halfway would otherwise
    // pass them on to this one.
    collected_.clear();
    emit progressChanged(0);
    get(baseAddress, [this](QNetworkReply* reply, const QString& failure) {
        // The page's text is not read; its arrival is what lets the name queries begin.
        if (!reply) {
            finish({false, {}, failure});
            return;
        }
        askName();
    });
}

void ElementSource::askName() {
    if (nameIndex_ >= TleQueryNames().size()) {
        if (collected_.isEmpty()) {
            finish({false, {}, ProgramText(2405)});
            return;
        }
        QStringList lines;
        for (const QString& line : collected_)
            lines << CutNull(line);
        finish({true, lines, {}});
        return;
    }
    // The index moves on before the request is made, so a failed query is not repeated and the run
    // comes to its end.
    const QString name = TleQueryNames().at(nameIndex_++);
    get(TleQueryAddress(base_, name), [this](QNetworkReply* reply, const QString&) {
        // A name whose query failed is skipped.
        if (reply) {
            for (const QString& line : ElementTextLines(QString::fromUtf8(reply->readAll()))) {
                // Sets are read later by position in threes, so one such line left in would shift
                // every set after it.
                if (CutNull(line) == NoDataLine) continue;
                // Tested before the line is added: exactly ElementMaxLines lines are accepted, and
                // one more ends the run. Returning without askName() is what stops the chain.
                if (collected_.size() == ElementMaxLines) {
                    finish({false, {}, ProgramText(2406).arg(ElementMaxLines)});
                    return;
                }
                collected_ << line;
            }
            emit progressChanged(TleQueryPercent(int(collected_.size())));
        }
        askName();
    });
}

} // namespace hrx
