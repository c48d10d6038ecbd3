// The element-set sources against a local HTTP server: a good answer, a 404, a server that
// never answers, and the name queries with their skipped names and progress.

#include "satellite/elementsources.h"

#include "localhttp.h"
#include "tlefixture.h"

#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

// One fetch run to its end.
struct FetchRun {
    // The handlers connected in the constructor keep this object's address, so a run stays where
    // it was built. Use a new one for each fetch: result is never cleared, and a second wait()
    // would return the first answer at once.
    ElementSource source;
    std::optional<ElementFetch> result;
    std::vector<int> progress;

    // Both signals are connected before a fetch can start, so a result signalled from within the
    // fetch call itself is still recorded.
    FetchRun() {
        EnsureApp();
        source.network().setProxy(QNetworkProxy::NoProxy);
        QObject::connect(&source, &ElementSource::finished,
                         [this](const ElementFetch& f) { result = f; });
        QObject::connect(&source, &ElementSource::progressChanged,
                         [this](int p) { progress.push_back(p); });
    }
    // Turns the event loop until the finished handler has stored a result, for at most RunUntil's
    // 20 seconds. The reference points into this run and is valid only as long as the run is.
    const ElementFetch& wait() {
        EXPECT_TRUE(RunUntil([this] { return result.has_value(); }));
        // The expectation above does not stop the function, so after a time-out an empty result is
        // put in place to keep the dereference valid.
        if (!result) result = ElementFetch{};
        return *result;
    }
};

TEST(ElementSources, AddressesAndLines) {
    EXPECT_EQ(WithDefaultScheme(u"example.org/tle.txt"_s), u"https://example.org/tle.txt"_s);
    EXPECT_EQ(WithDefaultScheme(u"http://example.org/t"_s), u"http://example.org/t"_s);
    EXPECT_EQ(WithDefaultScheme(u"HTTPS://example.org/t"_s), u"HTTPS://example.org/t"_s);
    // The ampersand in the name must become %26, or the server would end NAME there and read the
    // rest as another parameter.
    EXPECT_EQ(TleQueryAddress(u"https://q.example/"_s, u"CAS-2T & KS-1Q"_s),
              u"https://q.example/NORAD/elements/gp.php?NAME=CAS-2T%20%26%20KS-1Q&FORMAT=tle"_s);
    // A base without its final slash gets one. The plus sign is escaped because servers commonly
    // read it as a blank, while - . _ ~ may stand as they are.
    EXPECT_EQ(TleQueryAddress(u"https://q.example"_s, u"A+B/C~D_E.F"_s),
              u"https://q.example/NORAD/elements/gp.php?NAME=A%2BB%2FC~D_E.F&FORMAT=tle"_s);

    EXPECT_EQ(ElementTextLines(u"a\r\nb\nc"_s), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    // A line end closes a line and opens no further one: two of them give "a" and one empty line,
    // not three lines.
    EXPECT_EQ(ElementTextLines(u"a\r\n\r\n"_s), (QStringList{u"a"_s, QString()}));
    EXPECT_TRUE(ElementTextLines(QString()).isEmpty());

    EXPECT_EQ(TleQueryNames().size(), 98);
    // The list holds a repeated name, and it is asked for again: the 98 queries counted in
    // NameQueries include both.
    EXPECT_EQ(TleQueryNames().at(4), TleQueryNames().at(95));
    // 282 lines count as 100 percent, so 141 give 50, and larger counts stay at 100.
    EXPECT_EQ(TleQueryPercent(141), 50);
    EXPECT_EQ(TleQueryPercent(282), 100);
    EXPECT_EQ(TleQueryPercent(900), 100);
}

TEST(ElementSources, DailyFileGoodAnswerNotFoundAndTimeOut) {
    LocalHttp http([](const QByteArray& target) -> HttpAnswer {
        if (target == "/tle/dailytle.txt") return {200, Text({Iss, So50}, "\r\n")};
        if (target == "/slow") return {200, {}, true};
        return {404, "not here"};
    });

    FetchRun good;
    good.source.fetchDaily(http.base() + u"tle/dailytle.txt"_s);
    const ElementFetch& ok = good.wait();
    ASSERT_TRUE(ok.ok) << ok.error.toStdString();
    EXPECT_EQ(ok.lines, Lines({Iss, So50})); // no carriage returns left in the names

    FetchRun missing;
    missing.source.fetchDaily(http.base() + u"tle/other.txt"_s);
    const ElementFetch& notFound = missing.wait();
    EXPECT_FALSE(notFound.ok);
    EXPECT_TRUE(notFound.error.contains(u"HTTP status 404"_s)) << notFound.error.toStdString();

    FetchRun slow;
    // Set before the fetch starts, and far below the 20 seconds of wait(), so that the source's
    // own time-out ends the run.
    slow.source.setTimeoutMs(300);
    slow.source.fetchAddress(http.base() + u"slow"_s); // a given http:// scheme is kept
    const ElementFetch& late = slow.wait();
    EXPECT_FALSE(late.ok);
    EXPECT_TRUE(late.error.contains(u"no answer"_s)) << late.error.toStdString();
    // One request for each fetch, in order: neither the 404 nor the time-out led to a second try.
    EXPECT_EQ(http.targets, (QStringList{u"/tle/dailytle.txt"_s, u"/tle/other.txt"_s, u"/slow"_s}));
}

TEST(ElementSources, NameQueries) {
    LocalHttp http([](const QByteArray& target) -> HttpAnswer {
        if (target == "/") return {200, "<html>start</html>"};
        // The query is cut at the bare ampersand before it is decoded, so a %26 within a name
        // survives: CAS-2T%20%26%20KS-1Q becomes "CAS-2T & KS-1Q".
        const QString name =
            QUrl::fromPercentEncoding(target.mid(target.indexOf("NAME=") + 5).split('&').first());
        if (name == u"ISS (ZARYA)"_s) return {200, Text({Iss})};
        if (name == u"SWISSCUBE"_s) return {200, Text({SwissCube}, "\r\n")};
        if (name == u"JUGNU"_s) return {500, Text({So50})}; // a failed name is skipped
        // This answer has status 200 like a good one, so its text must be told from element lines;
        // the expected lines below leave it out.
        return {200, "No GP data found\r\n"};
    });
    FetchRun run;
    run.source.fetchByNames(http.base());
    const ElementFetch& f = run.wait();
    ASSERT_TRUE(f.ok) << f.error.toStdString();
    EXPECT_EQ(f.lines, Lines({Iss, SwissCube}));
    ASSERT_EQ(http.targets.size(), 99); // the start page and 98 names
    EXPECT_TRUE(
        http.targets.contains(u"/NORAD/elements/gp.php?NAME=CAS-2T%20%26%20KS-1Q&FORMAT=tle"_s));
    EXPECT_EQ(run.progress.front(), 0);
    // Progress counts the lines gathered, not the names asked: two sets of three lines make 6, and
    // the end of the run does not lift it to 100.
    EXPECT_EQ(run.progress.back(), TleQueryPercent(6));
}

TEST(ElementSources, NameQueriesThatFail) {
    LocalHttp down([](const QByteArray&) -> HttpAnswer { return {404, {}}; });
    FetchRun noStart;
    noStart.source.fetchByNames(down.base());
    EXPECT_FALSE(noStart.wait().ok);
    EXPECT_EQ(down.targets.size(), 1); // nothing asked after the start page

    LocalHttp empty([](const QByteArray& target) -> HttpAnswer {
        return {200, target == "/" ? QByteArray("start") : QByteArray("No GP data found\n")};
    });
    FetchRun none;
    none.source.fetchByNames(empty.base());
    // Each query was answered, yet a run that gathered no set counts as failed.
    EXPECT_FALSE(none.wait().ok);

    // Each answer is small, 11 lines of 20 characters, but 98 of them would make 1078 lines. The
    // limit applies to the sum: 91 answers reach 1001 and the next one passes it.
    LocalHttp flood([](const QByteArray&) -> HttpAnswer {
        return {200, QByteArray(20, 'x').append('\n').repeated(11)};
    });
    FetchRun many;
    many.source.fetchByNames(flood.base());
    const ElementFetch& f = many.wait();
    EXPECT_FALSE(f.ok);
    EXPECT_TRUE(f.error.contains(u"1001"_s));
}

// No server is needed: the address is refused for its scheme, and the refusal still arrives
// through finished, so wait() ends.
TEST(ElementSources, OnlyWebAddressesAreFetched) {
    FetchRun run;
    run.source.fetchAddress(u"file:///etc/hostname"_s);
    const ElementFetch& f = run.wait();
    EXPECT_FALSE(f.ok);
    EXPECT_TRUE(f.error.contains(u"Not a web address"_s)) << f.error.toStdString();
}

TEST(ElementSources, LocalFile) {
    QTemporaryDir dir;
    QFile file(dir.filePath(u"sets.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Text({Iss}, "\r\n"));
    // Closing writes out what the file object still buffers; the reader opens the file anew by its
    // name.
    file.close();
    const ElementFetch f = ReadElementFile(file.fileName());
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.lines, Lines({Iss}));
    EXPECT_FALSE(ReadElementFile(QString()).ok);
    EXPECT_FALSE(ReadElementFile(dir.filePath(u"none.txt"_s)).ok);
}

} // namespace
