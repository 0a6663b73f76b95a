// Asks the running desktop program's local web API, as a script on this machine would.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace tovalin::shell::testing {

// A free TCP port below the kernel's range for port-0 binds: the program binds its own sockets that way
// at start, and one of them could take a free port of that range before the API listens on it.
inline std::uint16_t freePortBelowTheKernelsRange() {
    for (int step = 0; step < 2000; ++step) {
        const auto port = static_cast<std::uint16_t>(20000 + (::getpid() * 7 + step) % 12000);
        const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        const bool free = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(probe);
        if (free) {
            return port;
        }
    }
    return 0;
}

struct ApiAnswer {
    int status = 0;
    std::string head;  // the status line and the headers, each line ending in CR LF
    std::string body;
};

// One request with the connection closed after it; every step bounded by the socket's ten seconds.
// The Host is the API's own unless one is given.
inline ApiAnswer askTheApi(std::uint16_t port, const std::string& method, const std::string& path, const std::string& token,
                    const std::string& body = {}, const std::string& host = {}) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval limit{10, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ApiAnswer answer;
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return answer;
    }
    std::string request = method + " " + path + " HTTP/1.1\r\nHost: " +
                          (host.empty() ? "127.0.0.1:" + std::to_string(port) : host) + "\r\nConnection: close\r\nContent-Type: application/json\r\nContent-Length: " +
                          std::to_string(body.size()) + "\r\n";
    if (!token.empty()) {
        request += "Authorization: Bearer " + token + "\r\n";
    }
    request += "\r\n" + body;
    if (::write(socket, request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
        ::close(socket);
        return answer;
    }
    std::string received;
    char buffer[4096];
    for (ssize_t read = 0; (read = ::read(socket, buffer, sizeof buffer)) > 0;) {
        received.append(buffer, static_cast<std::size_t>(read));
    }
    ::close(socket);
    if (received.size() > 12 && received.starts_with("HTTP/1.")) {
        answer.status = std::stoi(received.substr(9, 3));
    }
    if (const std::size_t head = received.find("\r\n\r\n"); head != std::string::npos) {
        answer.head = received.substr(0, head + 2);
        answer.body = received.substr(head + 4);
    }
    return answer;
}

}  // namespace tovalin::shell::testing
