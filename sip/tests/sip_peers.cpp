#include "sip_peers.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tovalin::sip::testing {

namespace {

int boundSocket(int type, std::uint16_t port) {
    const int fd = ::socket(AF_INET, type, 0);
    if (fd < 0) {
        return -1;
    }
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::uint16_t freePort() {
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int udp = boundSocket(SOCK_DGRAM, 0);
        if (udp < 0) {
            continue;
        }
        sockaddr_in where{};
        socklen_t length = sizeof where;
        ::getsockname(udp, reinterpret_cast<sockaddr*>(&where), &length);
        const std::uint16_t port = ntohs(where.sin_port);
        const int tcp = boundSocket(SOCK_STREAM, port);
        ::close(udp);
        if (tcp >= 0) {
            ::close(tcp);
            return port;
        }
    }
    return 0;
}

bool acceptsConnections(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool accepted = ::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0;
    ::close(fd);
    return accepted;
}

ChildProcess::~ChildProcess() {
    stop();
}

bool ChildProcess::launch(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return pid_ > 0;
}

int ChildProcess::wait(std::chrono::milliseconds limit) {
    if (pid_ <= 0) {
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

void ChildProcess::stop() {
    if (pid_ <= 0) {
        return;
    }
    ::kill(pid_, SIGTERM);
    if (wait(std::chrono::seconds(5)) == -1 && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovalin-sip-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool Registrar::start() {
    port = freePort();
    tlsPort = freePort();
    const auto& folder = folder_.path();
    certificate = folder / "switch.pem";
    const auto key = folder / "switch-key.pem";
    ChildProcess openssl;
    openssl.launch({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key.string(), "-out",
                    certificate.string(), "-days", "2", "-subj", "/CN=switch.tovalin.test", "-addext",
                    "subjectAltName=DNS:switch.tovalin.test"},
                   folder / "openssl.log");
    if (openssl.wait(std::chrono::seconds(30)) != 0) {
        return false;
    }
    std::ofstream(folder / "tls.cfg") << "[server:default]\nmethod = TLSv1.2+\nverify_certificate = no\n"
                                         "require_certificate = no\nprivate_key = "
                                      << key.string() << "\ncertificate = " << certificate.string()
                                      << "\n[client:default]\nverify_certificate = no\nrequire_certificate = no\n";
    std::string config = readFile(TOVALIN_SIP_TEST_KAMAILIO_CFG);
    replaceAll(config, "@UDP_PORT@", std::to_string(port));
    replaceAll(config, "@TCP_PORT@", std::to_string(port));
    replaceAll(config, "@TLS_PORT@", std::to_string(tlsPort));
    replaceAll(config, "@TLS_CFG@", (folder / "tls.cfg").string());
    std::ofstream(folder / "kamailio.cfg") << config;
    if (!process_.launch({"kamailio", "-f", (folder / "kamailio.cfg").string(), "-DD", "-E", "-w", folder.string(),
                          "-P", (folder / "kamailio.pid").string(), "-m", "32", "-M", "8"},
                         folder / "kamailio.log")) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        if (acceptsConnections(port) && acceptsConnections(tlsPort)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::string Registrar::log() const {
    return readFile(folder_.path() / "kamailio.log");
}

bool runUntil(core::EventLoop& loop, const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return condition();
        }
        loop.runFor(20);
    }
    return true;
}

void CapturedLog::write(const core::LogRecord& record) {
    std::lock_guard guard(mutex_);
    lines_.push_back({record.level, std::string(record.component), std::string(record.message)});
}

bool CapturedLog::contains(core::LogLevel level, const std::string& text) const {
    std::lock_guard guard(mutex_);
    for (const Line& line : lines_) {
        if (line.level == level && line.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::vector<CapturedLog::Line> CapturedLog::lines() const {
    std::lock_guard guard(mutex_);
    return lines_;
}

}  // namespace tovalin::sip::testing
