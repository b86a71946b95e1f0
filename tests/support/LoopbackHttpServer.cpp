/*
 * Serves canned HTTP answers over loopback. serve() stores an HttpAnswer under a request path.
 * accept() takes each new connection and parents it to the server. readRequest() waits for the
 * full request head, records the path and looks its answer up. answer() writes the status line,
 * headers and body as the answer's Delivery mode says. The destructor aborts any socket still
 * open, so stalled connections do not outlive the test.
 */
#include "support/LoopbackHttpServer.h"

#include <QTcpSocket>

HttpAnswer HttpAnswer::file(const QByteArray &body, const QByteArray &contentType)
{
    HttpAnswer answer;
    answer.headers = {{"Content-Type", contentType}};
    answer.body = body;
    return answer;
}

HttpAnswer HttpAnswer::error(int code, const QByteArray &reason)
{
    HttpAnswer answer;
    answer.status = code;
    answer.reason = reason;
    answer.headers = {{"Content-Type", "text/plain"}};
    // For example, error(404, "Not Found") gives the body "404 Not Found\n".
    answer.body = QByteArray::number(code) + ' ' + reason + '\n';
    return answer;
}

HttpAnswer HttpAnswer::redirect(const QByteArray &location, int code)
{
    HttpAnswer answer;
    answer.status = code;
    answer.reason = "Found";
    // A redirect carries no body, so under Whole delivery it goes out with Content-Length: 0.
    answer.headers = {{"Location", location}};
    return answer;
}

LoopbackHttpServer::LoopbackHttpServer()
{
    // listen() with no port picks a free one, which url() later reads back.
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("the loopback HTTP server cannot listen: %s", qPrintable(m_server.errorString()));
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // A socket deleted after its disconnect leaves a null QPointer, which is skipped.
    for (const QPointer<QTcpSocket> &socket : std::as_const(m_open)) {
        if (socket)
            socket->abort();
    }
}

void LoopbackHttpServer::serve(const QByteArray &path, const HttpAnswer &answer)
{
    m_answers.insert(path, answer);
}

QUrl LoopbackHttpServer::url(const QByteArray &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QString::fromLatin1(path)));
}

QUrl LoopbackHttpServer::refusingUrl()
{
    QTcpServer closed;
    if (!closed.listen(QHostAddress::LocalHost))
        qFatal("no free loopback port: %s", qPrintable(closed.errorString()));
    const quint16 port = closed.serverPort();
    // Closing right after binding leaves a port that was free a moment ago with nothing listening
    // on it, so a connection to it is refused.
    closed.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/SNP-Index.csv").arg(port));
}

void LoopbackHttpServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Parenting the socket to the server deletes it with the server even when it never
        // disconnects.
        socket->setParent(this);
        m_open.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackHttpServer::readRequest(QTcpSocket *socket)
{
    // Answered once the request's head is complete; a GET carries no body.
    if (socket->property("answered").toBool() || !socket->peek(1 << 16).contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    // The request line looks like "GET /path HTTP/1.1", so the second space-separated part is the
    // path.
    const QByteArray requestLine = socket->readLine();
    socket->readAll();
    const QList<QByteArray> parts = requestLine.split(' ');
    const QByteArray path = parts.size() >= 2 ? parts[1] : QByteArray();
    // The path is recorded even when it has no answer and gets a 404.
    m_requests.append(path);
    answer(socket, m_answers.value(path, HttpAnswer::error(404, "Not Found")));
}

void LoopbackHttpServer::answer(QTcpSocket *socket, const HttpAnswer &answer)
{
    using Delivery = HttpAnswer::Delivery;
    // Stall writes nothing and leaves the connection open until the client gives up or the
    // destructor aborts it.
    if (answer.delivery == Delivery::Stall)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason + "\r\n";
    for (const auto &[name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    if (answer.delivery != Delivery::WithoutLength)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);

    const bool halfOnly = answer.delivery == Delivery::CutShort || answer.delivery == Delivery::StallHalfway;
    // Half of the body, rounded down: a 10-byte body sends 5 bytes, and a 1-byte body sends none.
    socket->write(halfOnly ? answer.body.left(answer.body.size() / 2) : answer.body);
    // Every mode but StallHalfway closes after writing, which ends a WithoutLength body and cuts a
    // CutShort one.
    if (answer.delivery != Delivery::StallHalfway)
        socket->disconnectFromHost();
}
