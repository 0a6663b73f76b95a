// baresip as the phone a person calls from, the yardstick of the desktop program's calls: plain
// (its console alone) or with its GTK front end, which shows each call in a window with level meters.
// It plays and records through the sound server this process points at (ALSA's pulse device), as the
// desktop program and tovalin-cli do, and places one call at its start.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sip_peers.h"
#include "support/process_costs.h"

namespace tovalin::app::benchmarks {

class BaresipPhone {
public:
    // Dials the number at once, drawing on that X display when one is given; whether the call talks.
    bool call(const std::string& number, const std::string& gtkDisplay) {
        const std::filesystem::path& folder = folder_.path();
        for (int attempt = 0; attempt < 5; ++attempt) {
            // baresip also listens for TLS on the port after its own.
            const std::uint16_t port = sip::testing::freePort();
            if (port == 0 || sip::testing::portTaken(SOCK_STREAM, static_cast<std::uint16_t>(port + 1))) {
                continue;
            }
            std::ofstream(folder / "config") << "poll_method epoll\n"
                                             << "sip_listen 127.0.0.1:" << port << "\n"
                                             << "net_interface 127.0.0.1\n"
                                             << "audio_player alsa,pulse\naudio_source alsa,pulse\n"
                                             << "module_path /usr/lib/baresip/modules\n"
                                             << "module opus.so\nmodule g711.so\nmodule alsa.so\n"
                                             << "module menu.so\n"
                                             << (gtkDisplay.empty() ? "" : "module gtk.so\n")
                                             << "module_tmp account.so\n";
            std::ofstream(folder / "accounts") << "<sip:caller@127.0.0.1>;regint=0\n";
            std::vector<std::string> words = {"env", "HOME=" + folder.string()};
            if (!gtkDisplay.empty()) {
                words.push_back("DISPLAY=" + gtkDisplay);
            }
            words.insert(words.end(), {"baresip", "-f", folder.string(), "-e", "/dial " + number});
            if (!process_.launch(words, folder / "baresip.log")) {
                return false;
            }
            if (core::testing::waitUntil([&] { return log().find("Call established") != std::string::npos; },
                                         std::chrono::seconds(20))) {
                return true;
            }
            // A port another program took meanwhile ends it at once; a call that never talked is an answer.
            if (!process_.finished()) {
                process_.stop();
                return false;
            }
        }
        return false;
    }

    // How often its player ran dry, as its sound device told it; a phone that stutters costs otherwise.
    long underruns() const {
        const std::string text = log();
        long count = 0;
        for (auto at = text.find("alsa: write error"); at != std::string::npos;
             at = text.find("alsa: write error", at + 1)) {
            ++count;
        }
        return count;
    }

    std::string log() const { return core::testing::readAll(folder_.path() / "baresip.log"); }
    pid_t pid() const { return process_.pid(); }
    // Ends the call as it ends: baresip says goodbye to the far end when told to stop.
    void stop() { process_.stop(); }

private:
    sip::testing::TemporaryFolder folder_;
    sip::testing::ChildProcess process_;
};

}  // namespace tovalin::app::benchmarks
