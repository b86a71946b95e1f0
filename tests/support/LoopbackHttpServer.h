#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// What the server sends for one path.
struct HttpAnswer
{
    // How the answer goes out.
    enum class Delivery {
        Whole,          // status, headers with Content-Length, the body
        WithoutLength,  // no Content-Length: the body ends when the server closes
        CutShort,       // Content-Length of the whole body, then half of it and the close
        Stall,          // the request is read and nothing is ever answered
        StallHalfway,   // as Whole, but it stops after half of the body and keeps the line open
    };

    int status = 200;
    QByteArray reason = "OK";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    Delivery delivery = Delivery::Whole;

    static HttpAnswer file(const QByteArray &body, const QByteArray &contentType = "text/csv");
    static HttpAnswer error(int code, const QByteArray &reason);
    static HttpAnswer redirect(const QByteArray &location, int code = 302);
};

// A small HTTP/1.1 server on the loopback interface for the tests of the download: it listens
// on a free port while it lives, answers every GET of a known path as set with serve(), and
// 404 Not Found otherwise. Each connection serves one request and is closed. It runs in the
// test's own event loop.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    void serve(const QByteArray &path, const HttpAnswer &answer);
    QUrl url(const QByteArray &path) const;
    // The paths requested so far, in order.
    QList<QByteArray> requests() const { return m_requests; }

    // An address on which nothing listens: the port of a server that has just closed.
    static QUrl refusingUrl();

private:
    void accept();
    void readRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const HttpAnswer &answer);

    QTcpServer m_server;
    QHash<QByteArray, HttpAnswer> m_answers;
    QList<QByteArray> m_requests;
    QList<QPointer<QTcpSocket>> m_open;
};
