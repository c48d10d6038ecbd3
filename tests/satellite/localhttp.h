#pragma once
// A small HTTP server on 127.0.0.1 (a port the system chooses) for the element-set sources:
// each request's path and query go to a handler that gives the status and body, or no
// answer at all. It serves one request per connection and closes it.

#include "linktestenv.h"

#include <QByteArray>
#include <QEventLoop>
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <optional>

namespace hrx::test {

struct HttpAnswer {
    int status = 200;
    QByteArray body;
    bool silent = false; // never answers
};

class LocalHttp : public QObject {
public:
    using Handler = std::function<HttpAnswer(const QByteArray& target)>;

    explicit LocalHttp(Handler handler) : handler_(std::move(handler)) {
        EnsureApp();
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }

    QString base() const {
        return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort());
    }
    QStringList targets; // the request targets received, in order

private:
    void serve(QTcpSocket* socket) {
        QByteArray& in = buffers_[socket];
        in += socket->readAll();
        if (!in.contains("\r\n\r\n")) return;
        const QByteArray target = in.split(' ').value(1);
        targets << QString::fromLatin1(target);
        const HttpAnswer answer = handler_(target);
        if (answer.silent) return;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\n";
        reply += "Content-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body;
        socket->write(reply);
        socket->disconnectFromHost();
    }

    Handler handler_;
    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

// Runs the event loop until `done` holds or `limitMs` passed; whether it held.
inline bool RunUntil(const std::function<bool()>& done, int limitMs = 20000) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    if (!done()) loop.exec();
    return done();
}

} // namespace hrx::test
