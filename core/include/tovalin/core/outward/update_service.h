// Finds newer releases in signed manifests, downloads the package for this installation with its
// size and digest checked, and puts it in place or hands it to the user.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tovalin/core/foundation/time_texts.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/core/outward/update_channel.h"
#include "tovalin/core/outward/update_transport.h"

namespace tovalin::core {

struct UpdateStatus {
    UpdateState state = UpdateState::idle;
    std::string offered;       // version text of the newer release on offer
    std::string notes;
    std::string downloadUrl;   // the package for this installation; empty when the release has none
    bool selfReplacing = false;  // an AppImage whose path is known, or an installer delivery
    std::uint64_t received = 0;
    std::uint64_t total = 0;  // 0 when not known
    std::string complaint;    // the reason of the last failure
    std::string file;         // the downloaded, checked package while it waits to be applied
    WallTime lastChecked{};   // when a check or download last ended as up-to-date, available or failed
};

// What the service is given besides its collaborators; the defaults are the program's.
struct UpdateServiceOptions {
    // The wall clock of `lastChecked`; the system's when empty.
    std::function<WallTime()> clock;
    // A package whose size the manifest does not give is never allowed to grow past this.
    std::uint64_t unsizedPackageLimit = std::uint64_t{1} << 30;
};

// One worker thread runs checks and downloads one at a time; every change of state goes to the
// one observer, always from that thread, and into the log under "updates".
class UpdateService {
public:
    enum class Job : std::int32_t {
        check = 0,
        fetch = 1,
    };
    using Installer = std::function<bool(const std::filesystem::path& package, std::string& error)>;
    using Observer = std::function<void(const UpdateStatus&)>;

    // The transport and the signature checker are borrowed and must outlive the service.
    UpdateService(UpdateChannel channel, Version running, IUpdateTransport& transport, IUpdateSignatures& signatures,
                  std::filesystem::path downloadFolder, UpdateServiceOptions options = {});
    // Ends the worker after its current job; a download in progress stops at its next progress.
    ~UpdateService();

    UpdateService(const UpdateService&) = delete;
    UpdateService& operator=(const UpdateService&) = delete;

    void check();
    void fetch();
    // Puts the downloaded package in place, checking it once more first; on the caller's thread.
    // A Debian package is only handed over: false, with the checked file and the command that
    // installs it in the error, since installing takes the administrator.
    bool apply(std::string& error);
    void installWith(Installer installer);
    void observe(Observer observer);
    UpdateStatus status() const;
    void setCountry(std::string country);

    // The installer of this build, which has none.
    static bool runInstaller(const std::filesystem::path& package, std::string& error);

private:
    bool configured() const;
    void work();
    void doCheck();
    std::optional<Release> manifestFrom(const std::string& url, std::string& error);
    void doFetch();
    bool tryToDownload(const ReleasePackage& package, std::string& error);
    // Why the file is not what the manifest signed; empty when it is.
    std::string mismatchOf(const std::filesystem::path& file, const ReleasePackage& package);
    void forgetTheDownload(const std::filesystem::path& file);
    bool replaceTheImage(const std::filesystem::path& package, const ReleasePackage& signedAs, std::string& error);
    void publish(const UpdateStatus& status);
    void report(UpdateState state, const std::string& text);
    void logTheState(const UpdateStatus& status) const;
    void sayWhatWasFound(const UpdateStatus& status, std::size_t copies) const;
    std::filesystem::path targetFor(const ReleasePackage& package) const;
    WallTime now() const;

    const UpdateChannel channel_;
    const Version running_;
    IUpdateTransport& transport_;
    IUpdateSignatures& signatures_;
    const std::filesystem::path downloadFolder_;
    const UpdateServiceOptions options_;

    mutable std::mutex stateLock_;
    std::mutex observerLock_;
    std::condition_variable workToDo_;
    std::string country_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    UpdateStatus status_;
    std::optional<Release> offer_;
    std::vector<ReleasePackage> candidates_;
    std::optional<ReleasePackage> downloaded_;  // the package `file` holds, as the manifest signed it
    Installer installer_ = &UpdateService::runInstaller;
    Observer observer_;
    std::thread worker_;
};

}  // namespace tovalin::core
