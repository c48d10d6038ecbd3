#pragma once
// Where element-set text comes from: the daily element-set file, a typed address, the query
// service asked once per built-in satellite name, or a local text file. The web sources run
// asynchronously through one QNetworkAccessManager, each request with a time-out and the
// server's certificate verified; finished() hands over the lines of the text without their
// line ends.

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QNetworkReply;

namespace hrx {

struct ElementFetch {
    bool ok = false;
    QStringList lines;
    QString error; // on failure, what failed
};

// The text's lines: split at line feeds, a carriage return before one dropped, no empty line
// for a text that ends with its line end.
QStringList ElementTextLines(const QString& text);

// "https://" put before an address without a scheme; an address with one keeps it (only
// http and https are fetched).
QString WithDefaultScheme(const QString& address);

// The 98 names the query service is asked for, in order (one of them twice).
const QStringList& TleQueryNames();
// The query of one name: the base address (a closing slash added when it lacks one),
// "NORAD/elements/gp.php?NAME=", the name percent-encoded as a query value, "&FORMAT=tle".
QString TleQueryAddress(const QString& base, const QString& name);
// The progress of a name-query run (a single download shows its bytes): lines x 100 / 282, rounded
// half to even, at most 100.
int TleQueryPercent(int lines);

// The most lines a download hands over: a name-query run, the daily file or a typed address
// that sends more fails. 200 sets fill the table; a download of thousands would only hold
// the window while its sets are matched against the table's rows.
inline constexpr int ElementMaxLines = 1001;
// The most bytes a request may bring: far above 1,001 lines of a set (69 characters each),
// and an end to a server that sends without end. The request is aborted there.
inline constexpr qint64 ElementMaxBytes = 1 << 20;
inline constexpr int DefaultFetchTimeoutMs = 30000;

// A local element-set file, read as text in the system's code page; a file larger than
// ElementMaxBytes, or one that is no regular file, fails unread and is named in the error.
ElementFetch ReadElementFile(const QString& path);

class ElementSource : public QObject {
    Q_OBJECT
public:
    explicit ElementSource(QObject* parent = nullptr);
    ~ElementSource() override;

    // The time-out of each request, in milliseconds.
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }
    QNetworkAccessManager& network() { return network_; }

    // One GET of the daily file; a status other than 2xx, or more than ElementMaxLines lines,
    // fails it.
    void fetchDaily(const QString& address);
    // One GET of a typed address (WithDefaultScheme), failing as the daily file does.
    void fetchAddress(const QString& typed);
    // The start page of the query service, then one query per name of TleQueryNames: a name
    // whose query fails is skipped, and "No GP data found" lines are dropped. Fails when the
    // start page cannot be had, when no line came, or when more than ElementMaxLines came.
    void fetchByNames(const QString& baseAddress);
    // Ends the running fetch; finished() is not emitted for it.
    void cancel();
    bool busy() const { return reply_ != nullptr; }

signals:
    void progressChanged(int percent);
    void finished(const hrx::ElementFetch& result);

private:
    using Done = std::function<void(QNetworkReply* reply, const QString& failure)>;
    void get(const QString& address, Done done);
    // One GET whose whole text is the result.
    void fetchOne(const QString& address, const QString& failurePrefix);
    void askName();
    // The running single download's bytes on the progress bar.
    void showBytes();
    void finish(ElementFetch result);

    QNetworkAccessManager network_;
    QNetworkReply* reply_ = nullptr;
    int timeoutMs_ = DefaultFetchTimeoutMs;
    // The name-query run.
    QString base_;
    int nameIndex_ = 0;
    QStringList collected_;
};

} // namespace hrx
