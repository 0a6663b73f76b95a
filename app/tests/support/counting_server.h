// A loopback HTTP server that answers every request with 404 and counts them: a view that guessed
// rich text in outside words would fetch from it. Listed among a test's sources, so that it is moc'ed.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

class CountingServer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int port READ port CONSTANT)
    Q_PROPERTY(int requests READ requests NOTIFY requestsChanged)

public:
    CountingServer() {
        listener_.listen(QHostAddress::LocalHost, 0);
        connect(&listener_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = listener_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().isEmpty() && !socket->property("counted").toBool()) {
                        socket->setProperty("counted", true);
                        ++requests_;
                        Q_EMIT requestsChanged();
                        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                        socket->disconnectFromHost();
                    }
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    int port() const { return listener_.serverPort(); }
    int requests() const { return requests_; }

Q_SIGNALS:
    void requestsChanged();

private:
    QTcpServer listener_;
    int requests_ = 0;
};
