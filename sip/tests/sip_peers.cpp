#include "sip_peers.h"

#include "support/ends_with_the_test.h"
#include "tovalin/core/foundation/version.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <netinet/in.h>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tovalin::sip::testing {

namespace {

// 127.0.0.1 at the port (0: one the system picks).
sockaddr_in loopbackAt(std::uint16_t port) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return where;
}

int boundSocket(int type, std::uint16_t port) {
    const int fd = ::socket(AF_INET, type, 0);
    if (fd < 0) {
        return -1;
    }
    sockaddr_in where = loopbackAt(port);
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

// The text as an extended regular expression that matches it alone.
std::string asPattern(std::string_view text) {
    std::string pattern;
    for (const char c : text) {
        if (std::string_view(".[]()*+?{}|^$\\").find(c) != std::string_view::npos) {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern;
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

std::uint16_t freePorts(std::uint16_t count) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        const std::uint16_t first = freePort();
        if (first == 0 || first > 65535 - count) {
            continue;
        }
        bool free = true;
        for (std::uint16_t next = 1; next < count && free; ++next) {
            const int udp = boundSocket(SOCK_DGRAM, static_cast<std::uint16_t>(first + next));
            free = udp >= 0;
            if (free) {
                ::close(udp);
            }
        }
        if (free) {
            return first;
        }
    }
    return 0;
}

namespace {

// Whether the kernel's socket table of the kind holds the port in a socket that answers `counts`
// (its state, as "0A" for a listening TCP socket, and its inode); looking binds nothing that could
// race the owner.
bool socketTableHolds(std::uint16_t port, bool tcp,
                      const std::function<bool(const std::string& state, const std::string& inode)>& counts) {
    std::ifstream table(tcp ? "/proc/net/tcp" : "/proc/net/udp");
    std::string line;
    std::getline(table, line);
    char wanted[8];
    std::snprintf(wanted, sizeof wanted, ":%04X", static_cast<unsigned>(port));
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >>
            inode;
        if (local.size() > 5 && local.compare(local.size() - 5, 5, wanted) == 0 && counts(state, inode)) {
            return true;
        }
    }
    return false;
}

// Whether the process holds a socket bound to the port, so that a port another program took first
// does not count. A TCP port counts once it listens, unless any state will do.
bool heldBy(pid_t owner, std::uint16_t port, bool tcp, bool listening) {
    std::set<std::string> sockets;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(owner) + "/fd", error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && target.starts_with("socket:[")) {
            sockets.insert(target.substr(8, target.size() - 9));
        }
    }
    return socketTableHolds(port, tcp, [&](const std::string& state, const std::string& inode) {
        return (!tcp || !listening || state == "0A") && sockets.contains(inode);
    });
}

}  // namespace

bool portBound(std::uint16_t port, bool tcp) {
    // A TCP port counts once something listens on it (state 0A).
    return socketTableHolds(port, tcp, [tcp](const std::string& state, const std::string&) {
        return !tcp || state == "0A";
    });
}

bool acceptsConnections(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in where = loopbackAt(port);
    const bool accepted = ::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0;
    ::close(fd);
    return accepted;
}

bool portTaken(int type, std::uint16_t port) {
    const int fd = boundSocket(type, port);
    if (fd < 0) {
        return true;
    }
    ::close(fd);
    return false;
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
    const pid_t test = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
        tovalin::testing::endWithTheTest(test);
        // A group of its own, so that a stop reaches the workers a peer forks (kamailio's) as well.
        ::setpgid(0, 0);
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

bool ChildProcess::finished() {
    if (pid_ <= 0) {
        return true;
    }
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) {
        return false;
    }
    pid_ = -1;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

int ChildProcess::wait(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!finished()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
}

void ChildProcess::stop() {
    if (pid_ <= 0) {
        return;
    }
    const pid_t group = pid_;
    ::kill(-group, SIGTERM);
    if (wait(std::chrono::seconds(5)) == -1 && pid_ > 0) {
        ::kill(-group, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    // Workers left behind by a peer killed outright spin on the pipe to their gone parent, writing to
    // their log for ever.
    ::kill(-group, SIGKILL);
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

namespace {

bool selfSigned(const std::filesystem::path& folder, const std::string& name, const std::string& subject,
                const std::string& alternatives) {
    ChildProcess openssl;
    openssl.launch({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                    (folder / (name + "-key.pem")).string(), "-out", (folder / (name + ".pem")).string(), "-days",
                    "2", "-subj", "/CN=" + subject, "-addext", "subjectAltName=" + alternatives},
                   folder / (name + "-openssl.log"));
    return openssl.wait(std::chrono::seconds(30)) == 0;
}

std::string tlsDomain(const std::string& section, const std::filesystem::path& folder, const std::string& name) {
    return "[" + section + "]\nmethod = TLSv1.2+\nverify_certificate = no\nrequire_certificate = no\n" +
           "private_key = " + (folder / (name + "-key.pem")).string() + "\ncertificate = " +
           (folder / (name + ".pem")).string() + "\n";
}

enum class UdpProbe { answered, answeredByAnother, unanswered };

// Whether the registrar answers over UDP at 127.0.0.1:port: a REGISTER of a user it does not have,
// which it refuses with 404. Peers such as SIPp and kamailio bind their UDP ports shared
// (SO_REUSEADDR), so a port taken by another test's peer between its probe and the bind is bound
// twice without an error, and the datagrams then reach only one of the two.
UdpProbe probeOverUdp(std::uint16_t port) {
    std::uint16_t local = 0;
    const int fd = loopbackUdpSocket(local);
    const timeval wait{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    const std::string at = "127.0.0.1:" + std::to_string(port);
    const std::string probe = "REGISTER sip:" + at + " SIP/2.0\r\nVia: SIP/2.0/UDP 127.0.0.1:" +
                              std::to_string(local) + ";branch=z9hG4bK-probe-" + std::to_string(local) +
                              ";rport\r\nMax-Forwards: 5\r\nFrom: <sip:probe@127.0.0.1>;tag=probe\r\n"
                              "To: <sip:probe@127.0.0.1>\r\nCall-ID: probe-" + std::to_string(local) +
                              "@127.0.0.1\r\nCSeq: 1 REGISTER\r\nContent-Length: 0\r\n\r\n";
    sockaddr_in where = loopbackAt(port);
    ::sendto(fd, probe.data(), probe.size(), 0, reinterpret_cast<sockaddr*>(&where), sizeof where);
    char answer[64] = {};
    const ssize_t got = ::recv(fd, answer, sizeof answer - 1, 0);
    ::close(fd);
    if (got <= 0) {
        return UdpProbe::unanswered;
    }
    return std::string_view(answer, static_cast<std::size_t>(got)).starts_with("SIP/2.0 404 ")
               ? UdpProbe::answered
               : UdpProbe::answeredByAnother;
}

}  // namespace

bool Registrar::start() {
    // A port found free may be taken by another test program before kamailio binds it; kamailio then
    // ends at once, or shares the UDP port and does not hear it, and other ports are tried.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (launch()) {
            return true;
        }
        process_.stop();
    }
    return false;
}

bool Registrar::launch() {
    port = freePort();
    tlsPort = freePort();
    tlsAddressPort = freePort();
    const auto& folder = folder_.path();
    // Made once for every attempt: two keys cost seconds on a loaded machine.
    if ((!std::filesystem::exists(folder / "switch.pem") &&
         !selfSigned(folder, "switch", "switch.tovalin.test", "DNS:switch.tovalin.test,IP:127.0.0.2")) ||
        (!std::filesystem::exists(folder / "loopback.pem") &&
         !selfSigned(folder, "loopback", "127.0.0.1", "IP:127.0.0.1"))) {
        return false;
    }
    certificate = folder / "switch.pem";
    bothCertificates = folder / "both.pem";
    std::ofstream(bothCertificates) << readFile(certificate) << readFile(folder / "loopback.pem");
    std::ofstream(folder / "tls.cfg") << tlsDomain("server:default", folder, "switch")
                                      << tlsDomain("server:127.0.0.1:" + std::to_string(tlsAddressPort), folder,
                                                   "loopback")
                                      << "[client:default]\nverify_certificate = no\nrequire_certificate = no\n";
    std::string config = readFile(TOVALIN_SIP_TEST_KAMAILIO_CFG);
    replaceAll(config, "@UDP_PORT@", std::to_string(port));
    replaceAll(config, "@TCP_PORT@", std::to_string(port));
    replaceAll(config, "@TLS_PORT@", std::to_string(tlsPort));
    replaceAll(config, "@TLS_ADDRESS_PORT@", std::to_string(tlsAddressPort));
    replaceAll(config, "@TLS_CFG@", (folder / "tls.cfg").string());
    replaceAll(config, "@OUTER_LISTEN@",
               outerAddress.empty() ? std::string()
                                    : "mhomed=1\nlisten=udp:" + outerAddress + ":" + std::to_string(port) +
                                          "\nlisten=tcp:" + outerAddress + ":" + std::to_string(port));
    replaceAll(config, "@MIN_EXPIRES@", std::to_string(minExpires));
    replaceAll(config, "@MAX_EXPIRES@", std::to_string(maxExpires));
    replaceAll(config, "@MIN_EXPIRES_MODE@", refusesBriefIntervals ? "1" : "0");
    const std::string delay = std::to_string(takeDelay.count());
    replaceAll(config, "@TAKE_SLOWLY@",
               takeDelay.count() <= 0 ? std::string()
                                      : "    xlog(\"L_NOTICE\", \"taking $tU in " + delay + " ms\\n\");\n    usleep(\"" +
                                            std::to_string(takeDelay.count() * 1000) + "\");");
    std::ofstream(folder / "kamailio.cfg") << config;
    if (!process_.launch({"kamailio", "-f", (folder / "kamailio.cfg").string(), "-DD", "-E", "-w", folder.string(),
                          "-P", (folder / "kamailio.pid").string(), "-m", "32", "-M", "8"},
                         folder / "kamailio.log")) {
        return false;
    }
    // A loaded machine may take many seconds to start kamailio's processes and have them answer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline && !process_.finished()) {
        if (acceptsConnections(port) && acceptsConnections(tlsPort) && acceptsConnections(tlsAddressPort)) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    while (std::chrono::steady_clock::now() < deadline && !process_.finished()) {
        switch (probeOverUdp(port)) {
        case UdpProbe::answered:
            return true;
        case UdpProbe::answeredByAnother:
            return false;
        case UdpProbe::unanswered:
            break;
        }
    }
    return false;
}

// The registrar's answer to a query REGISTER of the user: every binding there is, each as a
// Contact; empty when it did not answer.
std::string Registrar::bindingsOf(const std::string& user, const std::string& password) {
    Sipp query;
    query.extraArguments = {"-au", user, "-ap", password};
    if (!query.launch("registrar_query.xml", {{"USER", user}}, port) || query.wait(std::chrono::seconds(10)) != 0) {
        ADD_FAILURE() << "the registrar did not answer the query: " << query.output();
        return {};
    }
    const std::string seen = query.output();
    const std::size_t answer = seen.rfind("SIP/2.0 200");
    return answer == std::string::npos ? std::string() : seen.substr(answer);
}

namespace {

::testing::AssertionResult holds(const std::string& bindings, const std::string& contact) {
    return (bindings.find(contact) != std::string::npos ? ::testing::AssertionSuccess()
                                                        : ::testing::AssertionFailure())
           << "a binding at " << contact << " among what the registrar answered: " << bindings;
}

}  // namespace

::testing::AssertionResult Registrar::binds(const std::string& user, const std::string& password,
                                            std::uint16_t contactPort) {
    return holds(bindingsOf(user, password), "@127.0.0.1:" + std::to_string(contactPort));
}

::testing::AssertionResult Registrar::bindsAny(const std::string& user, const std::string& password) {
    return holds(bindingsOf(user, password), "@127.0.0.1:");
}

std::vector<std::string> Registrar::contactsOf(const std::string& user, const std::string& password) {
    std::istringstream answer(bindingsOf(user, password));
    const std::regex header(R"(^\s*(Contact|m) *:)", std::regex::icase);
    const std::regex contact("<(sip:[^>]*)>");
    std::vector<std::string> found;
    for (std::string line; std::getline(answer, line);) {
        if (!std::regex_search(line, header)) {
            continue;
        }
        for (auto match = std::sregex_iterator(line.begin(), line.end(), contact);
             match != std::sregex_iterator(); ++match) {
            found.push_back((*match)[1].str());
        }
    }
    return found;
}

std::string Registrar::log() const {
    return readFile(folder_.path() / "kamailio.log");
}

std::size_t Registrar::bindingsSaved(const std::string& user, std::uint16_t contactPort) const {
    const std::string text = log();
    const std::string saved = "saved " + user + " contact <sip:" + user + "@127.0.0.1:" +
                              (contactPort != 0 ? std::to_string(contactPort) : std::string());
    std::size_t count = 0;
    for (std::size_t at = text.find(saved); at != std::string::npos; at = text.find(saved, at + 1)) {
        const std::size_t end = text.find('\n', at);
        // An unregistration is saved too, with a lifetime of 0.
        count += text.substr(at, end - at).find("expires=0") == std::string::npos ? 1 : 0;
    }
    return count;
}

bool Registrar::saves(const std::string& user, std::uint16_t contactPort, std::size_t count,
                      std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (bindingsSaved(user, contactPort) < count) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

namespace {

// The first channel of a 16-bit PCM WAV file's samples, and its rate; nothing when it is not one.
std::vector<std::int16_t> firstChannelOf(const std::string& wav, unsigned& rate) {
    auto read16 = [&wav](std::size_t at) {
        return static_cast<unsigned>(static_cast<std::uint8_t>(wav[at]) | static_cast<std::uint8_t>(wav[at + 1]) << 8);
    };
    auto read32 = [&](std::size_t at) { return read16(at) | read16(at + 2) << 16; };
    rate = 0;
    unsigned channels = 0;
    std::vector<std::int16_t> samples;
    for (std::size_t at = 12; at + 8 <= wav.size();) {
        const std::string id = wav.substr(at, 4);
        const std::size_t length = read32(at + 4);
        if (id == "fmt " && at + 24 <= wav.size() && read16(at + 8) == 1 && read16(at + 22) == 16) {
            channels = read16(at + 10);
            rate = read32(at + 12);
        } else if (id == "data" && channels > 0) {
            // A file still being written has no length yet: everything after the header counts.
            for (std::size_t frame = at + 8; frame + 2 * channels <= wav.size(); frame += 2 * channels) {
                samples.push_back(static_cast<std::int16_t>(read16(frame)));
            }
            return samples;
        }
        at += 8 + length + (length & 1);
    }
    rate = 0;
    return samples;
}

}  // namespace

bool Baresip::start() {
    for (int attempt = 0; attempt < 5; ++attempt) {
        port = freePort();
        if (port != 0 && !portTaken(SOCK_STREAM, static_cast<std::uint16_t>(port + 1)) && launch()) {
            return true;
        }
    }
    return false;
}

std::string Baresip::log() const {
    return readFile(folder_.path() / "baresip.log");
}

std::vector<std::int16_t> Baresip::newest(const std::string& kind, std::filesystem::file_time_type since,
                                          unsigned& rate) const {
    const std::string suffix = "-" + kind + ".wav";
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path() / "dump")) {
        const std::string name = entry.path().filename().string();
        if (name.size() < suffix.size() || name.substr(name.size() - suffix.size()) != suffix ||
            entry.last_write_time() < since) {
            continue;
        }
        const std::vector<std::int16_t> samples = firstChannelOf(readFile(entry.path()), rate);
        const std::size_t window = rate / 5;
        if (rate != 0 && samples.size() >= 2 * window) {
            return {samples.end() - static_cast<std::ptrdiff_t>(window), samples.end()};
        }
    }
    return {};
}

std::vector<std::int16_t> Baresip::heard(std::filesystem::file_time_type since, unsigned& rate) const {
    std::filesystem::path newestFile;
    std::filesystem::file_time_type newestTime = since;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path() / "dump")) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with("-dec.wav") && entry.last_write_time() >= newestTime) {
            newestFile = entry.path();
            newestTime = entry.last_write_time();
        }
    }
    rate = 0;
    return newestFile.empty() ? std::vector<std::int16_t>{} : firstChannelOf(readFile(newestFile), rate);
}

bool Baresip::launch() {
    const auto& folder = folder_.path();
    std::filesystem::create_directories(folder / "dump");
    // No player: ALSA's null device takes samples as fast as they come, so the playing thread spun a
    // processor for every call. sndfile still writes what was decoded, as the packets arrive.
    // The file's source takes only files of the rate and channels it is opened with.
    const std::string source = spokenFile.empty()
                                   ? "audio_source ausine," + std::to_string(static_cast<int>(toneHz_)) +
                                         "\nausrc_srate 48000\nausrc_channels 2\n"
                                   : "audio_source aufile," + spokenFile.string() +
                                         "\nausrc_srate 8000\nausrc_channels 1\nmodule aufile.so\n";
    std::ofstream(folder / "config") << "poll_method epoll\n"
                                     << "sip_listen 127.0.0.1:" << port << "\n"
                                     << "net_interface 127.0.0.1\n"
                                     << source << "snd_path " << (folder / "dump").string() << "\n"
                                     << "module_path /usr/lib/baresip/modules\n"
                                     << "module opus.so\nmodule g722.so\nmodule g711.so\nmodule gsm.so\n"
                                     << "module ausine.so\nmodule sndfile.so\n"
                                     << "module_tmp account.so\n";
    std::ofstream(folder / "accounts") << "<sip:far@127.0.0.1>;regint=0;answermode=auto"
                                       << (audioCodecs.empty() ? "" : ";audio_codecs=" + audioCodecs) << "\n";
    if (!process_.launch({"baresip", "-f", folder.string()}, folder / "baresip.log")) {
        return false;
    }
    // Generous: its start reads every module it is given, slow on a loaded machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (log().find("baresip is ready.") == std::string::npos) {
        if (process_.finished() || std::chrono::steady_clock::now() > deadline) {
            process_.stop();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool writeASpeakingTone(const std::filesystem::path& file, int seconds) {
    constexpr std::uint32_t kRate = 8000;
    const std::uint32_t samples = kRate * static_cast<std::uint32_t>(std::max(seconds, 0));
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xff));
        }
    };
    out << "RIFF";
    put(36 + samples * 2, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double loudness = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * 3 * t);
        const auto sample = static_cast<std::int16_t>(16384 * loudness * std::sin(2 * std::numbers::pi * 440 * t));
        put(static_cast<std::uint16_t>(sample), 2);
    }
    return static_cast<bool>(out);
}

Sipp::Sipp() = default;

std::map<std::string, std::string> dialogNotifies(const std::vector<std::string>& bodies) {
    std::string steps;
    int sequence = 0;
    for (const std::string& body : bodies) {
        steps += R"(  <send>
    <![CDATA[

      NOTIFY [$contact] SIP/2.0
      Via: SIP/2.0/[transport] [local_ip]:[local_port];branch=[branch]
      From: <sip:200@[local_ip]:[local_port]>;tag=[pid]notifier[call_number]
      To: [$subscriber]
      Call-ID: [call_id]
      CSeq: )" + std::to_string(++sequence) +
                 R"( NOTIFY
      Contact: <sip:200@[local_ip]:[local_port];transport=[transport]>
      Max-Forwards: 70
      Event: dialog
      Subscription-State: active;expires=600
      Content-Type: application/dialog-info+xml
      Content-Length: [len]

      )" + body + R"(
    ]]>
  </send>
  <recv response="200"/>
)";
    }
    return {{"NOTIFIES", steps}, {"LAST_CSEQ", std::to_string(sequence + 1)}};
}

bool Sipp::launch(const std::string& scenario, const std::map<std::string, std::string>& fill,
                  std::uint16_t remotePort) {
    std::string text = readFile(std::filesystem::path(TOVALIN_SIP_TEST_SOURCE_DIR) / scenario);
    if (text.empty()) {
        return false;
    }
    for (const auto& [name, value] : fill) {
        replaceAll(text, "@" + name + "@", value);
    }
    // What every SDP this program sends says of itself, as patterns for SIPp's checks.
    replaceAll(text, "@SESSION_NAME@", "s=" + asPattern(core::productName()) + "[[:space:]]");
    replaceAll(text, "@TOOL@", "a=tool:" + asPattern(core::userAgent()) + "[[:space:]]");
    std::ofstream(folder_.path() / scenario) << text;
    // A port found free may be taken by another test program before SIPp binds it; SIPp then ends
    // at once, and the ports this chose are chosen again. A port the caller set was given out already.
    const bool choosesPort = port == 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (choosesPort) {
            port = freePort();
        }
        if (freeMediaPorts) {
            mediaPort = freePorts(4);
        }
        const Start started = start(scenario, remotePort);
        if (started != Start::portTaken || (!choosesPort && !freeMediaPorts)) {
            return started == Start::ready;
        }
    }
    return false;
}

Sipp::Start Sipp::start(const std::string& scenario, std::uint16_t remotePort) {
    std::vector<std::string> arguments{"sipp"};
    if (remotePort != 0) {
        arguments.push_back("127.0.0.1:" + std::to_string(remotePort));
    }
    const auto& folder = folder_.path();
    // Loopback only, one call, and a bounded life.
    const std::vector<std::string> options{"-sf", (folder / scenario).string(), "-i", address, "-mi", address,
                                           "-p", std::to_string(port), "-m", "1", "-timeout",
                                           std::to_string(life.count()) + "s", "-timeout_error",
                                           "-nostdin", "-trace_msg", "-message_file",
                                           (folder / "messages.log").string(), "-trace_err", "-error_file",
                                           (folder / "errors.log").string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    if (mediaPort != 0) {
        arguments.insert(arguments.end(), {"-mp", std::to_string(mediaPort)});
    }
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    if (!callId.empty()) {
        // SIPp finds its call by the Call-ID, so a chosen one is given to SIPp, not written over.
        arguments.insert(arguments.end(), {"-cid_str", callId});
    }
    if (!process_.launch(arguments, folder / "sipp.log")) {
        return Start::failed;
    }
    // A server is ready once its sockets are bound: what arrives from then on waits in them. A client
    // binds its port before it sends, and may have played its scenario through by the time it is seen.
    const auto transport = std::find(extraArguments.begin(), extraArguments.end(), "-t");
    const bool overTcp = transport != extraArguments.end() && std::next(transport) != extraArguments.end() &&
                         !std::next(transport)->starts_with("u");
    const bool server = remotePort == 0;
    const pid_t sipp = process_.pid();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!heldBy(sipp, port, overTcp, server) ||
           (server && mediaPort != 0 && !heldBy(sipp, mediaPort, false, true))) {
        if (process_.finished()) {
            // SIPp's status for a socket it could not bind.
            constexpr int kCouldNotBind = 254;
            if (process_.wait(std::chrono::milliseconds(0)) == kCouldNotBind) {
                return Start::portTaken;
            }
            return server ? Start::failed : Start::ready;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return Start::failed;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Start::ready;
}

std::string Sipp::output() const {
    const auto& folder = folder_.path();
    return readFile(folder / "sipp.log") + readFile(folder / "errors.log") + readFile(folder / "messages.log");
}

std::vector<std::string> nonLoopbackAddresses(const std::vector<core::SipMessage>& messages) {
    const std::regex ipv4(R"((\d{1,3})\.\d{1,3}\.\d{1,3}\.\d{1,3})");
    std::vector<std::string> found;
    for (const core::SipMessage& message : messages) {
        for (const std::string* text : {&message.text, &message.local, &message.peer}) {
            for (auto match = std::sregex_iterator(text->begin(), text->end(), ipv4); match != std::sregex_iterator();
                 ++match) {
                if ((*match)[1].str() != "127") {
                    found.push_back(match->str() + " in: " + *text);
                }
            }
        }
    }
    return found;
}

std::vector<std::string> threadNames() {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        names.push_back(name);
    }
    return names;
}

long threadsNamed(const std::string& name) {
    const std::vector<std::string> names = threadNames();
    return std::count(names.begin(), names.end(), name);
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

Registrar& RegistrarEnvironment::peer() {
    static Registrar registrar;
    return registrar;
}

void RegistrarEnvironment::SetUp() {
    ASSERT_TRUE(peer().start()) << peer().log();
}

SipOptions loopbackWithoutSound() {
    SipOptions options;
    options.localAddress = "127.0.0.1";
    options.noSound = true;
    return options;
}

core::AccountConfig registrarLine(const std::string& id, const std::string& user, std::uint16_t port) {
    core::AccountConfig config;
    config.id = id;
    config.username = user;
    config.domain = "127.0.0.1";
    config.port = port;
    config.expirySeconds = 120;
    return config;
}

int loopbackUdpSocket(std::uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in where = loopbackAt(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where);
    socklen_t length = sizeof where;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&where), &length);
    port = ntohs(where.sin_port);
    const timeval wait{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    return fd;
}

std::string startWithAlice(SipBackend& backend, core::EventLoop& loop, core::InMemoryCredentialProvider& passwords,
                           OutcomeRecorder& outcomes, std::uint16_t registrarPort) {
    backend.setObserver(&outcomes);
    passwords.set("alice@127.0.0.1", "alice-secret");
    if (const auto failure = backend.start()) {
        return *failure;
    }
    const core::AccountConfig config = registrarLine("a1", "alice", registrarPort);
    const std::size_t before = outcomes.seen.size();
    backend.requestRegistration(config);
    if (!runUntil(loop, [&] { return outcomes.seen.size() > before; }, std::chrono::seconds(10))) {
        return "no registration outcome";
    }
    return outcomes.seen.back().outcome.succeeded ? std::string() : outcomes.seen.back().outcome.reason;
}

}  // namespace tovalin::sip::testing
