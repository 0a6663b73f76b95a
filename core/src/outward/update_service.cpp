#include "tovalin/core/outward/update_service.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/foundation/text.h"

namespace tovalin::core {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view component = "updates";
constexpr std::string_view notTheSize = "the download is not the size the manifest gave";
constexpr std::string_view tooLarge = "the download is larger than an update can be";
constexpr std::string_view notTheDigest = "the download does not match the digest the manifest signed";
constexpr std::string_view changedSinceChecked =
    "the downloaded package is no longer the one that was checked; fetch it again";

std::string textOf(const Version& version) {
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.patch);
}

std::string millisecondsSince(std::chrono::steady_clock::time_point start) {
    const auto taken = std::chrono::steady_clock::now() - start;
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(taken).count());
}

void removeQuietly(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
           c == '.' || c == '_';
}

// The last segment of the URL's path, kept to characters that are safe in a file name and a shell
// word. The package manager takes a package by its ".deb" name only.
std::string fileNameFor(std::string_view url, Delivery delivery) {
    url = url.substr(0, url.find_first_of("?#"));
    const auto slash = url.rfind('/');
    if (slash != std::string_view::npos) {
        url.remove_prefix(slash + 1);
    }
    std::string name;
    for (const char c : url) {
        if (isNameCharacter(c)) {
            name += c;
        }
    }
    if (name.find_first_not_of('.') == std::string::npos) {
        name = "tovalin-update";
    }
    if (delivery == Delivery::deb && !name.ends_with(".deb")) {
        name += ".deb";
    }
    return name;
}

std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace

UpdateService::UpdateService(UpdateChannel channel, Version running, IUpdateTransport& transport,
                             IUpdateSignatures& signatures, fs::path downloadFolder, UpdateServiceOptions options)
    : channel_(std::move(channel)),
      running_(running),
      transport_(transport),
      signatures_(signatures),
      downloadFolder_(std::move(downloadFolder)),
      options_(std::move(options)) {
    status_.state = configured() ? UpdateState::idle : UpdateState::unconfigured;
    status_.selfReplacing = (channel_.delivery == Delivery::appimage && !channel_.appImage.empty()) ||
                            channel_.delivery == Delivery::installer;
    worker_ = std::thread([this] { work(); });
}

UpdateService::~UpdateService() {
    {
        std::lock_guard guard(stateLock_);
        stopping_ = true;
    }
    workToDo_.notify_all();
    worker_.join();
}

bool UpdateService::configured() const {
    return !channel_.manifests.empty() && !channel_.publicKey.empty();
}

void UpdateService::check() {
    if (!configured()) {
        return;
    }
    {
        std::lock_guard guard(stateLock_);
        if (status_.state == UpdateState::checking || status_.state == UpdateState::downloading) {
            return;
        }
        jobs_.push_back(Job::check);
    }
    workToDo_.notify_one();
}

void UpdateService::fetch() {
    {
        std::lock_guard guard(stateLock_);
        // A ready state whose package was refused at apply has nothing left to apply, so it may fetch again.
        const bool waitingToApply = status_.state == UpdateState::ready && !status_.file.empty();
        if (!offer_ || status_.state == UpdateState::downloading || waitingToApply) {
            return;
        }
        jobs_.push_back(Job::fetch);
    }
    workToDo_.notify_one();
}

void UpdateService::installWith(Installer installer) {
    std::lock_guard guard(stateLock_);
    installer_ = std::move(installer);
}

void UpdateService::observe(Observer observer) {
    std::lock_guard guard(observerLock_);
    observer_ = std::move(observer);
}

UpdateStatus UpdateService::status() const {
    std::lock_guard guard(stateLock_);
    return status_;
}

void UpdateService::setCountry(std::string country) {
    std::lock_guard guard(stateLock_);
    country_ = std::move(country);
}

bool UpdateService::runInstaller(const fs::path&, std::string& error) {
    error = "this build is not installed by an installer";
    return false;
}

WallTime UpdateService::now() const {
    if (options_.clock) {
        return options_.clock();
    }
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

void UpdateService::work() {
    std::unique_lock lock(stateLock_);
    for (;;) {
        workToDo_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            break;
        }
        const Job job = jobs_.front();
        jobs_.pop_front();
        lock.unlock();
        if (job == Job::fetch) {
            doFetch();
        } else {
            doCheck();
        }
        lock.lock();
    }
    jobs_.clear();
}

void UpdateService::publish(const UpdateStatus& status) {
    std::lock_guard guard(observerLock_);
    if (observer_) {
        observer_(status);
    }
}

void UpdateService::report(UpdateState state, const std::string& text) {
    UpdateStatus copy;
    {
        std::lock_guard guard(stateLock_);
        status_.state = state;
        status_.complaint = text;
        if (state == UpdateState::upToDate || state == UpdateState::available || state == UpdateState::failed) {
            status_.lastChecked = now();
        }
        copy = status_;
    }
    logTheState(copy);
    publish(copy);
}

void UpdateService::logTheState(const UpdateStatus& status) const {
    LogLevel level = LogLevel::info;
    if (status.state == UpdateState::failed) {
        level = LogLevel::warning;
    } else if (status.state == UpdateState::checking) {
        level = LogLevel::debug;
    }
    Logger::instance().log(level, component, "the update state moved",
                           {{"state", toString(status.state)},
                            {"running", textOf(running_)},
                            {"offered", status.offered},
                            {"why", status.complaint}});
}

void UpdateService::sayWhatWasFound(const UpdateStatus& status, std::size_t copies) const {
    const bool canBeOffered = status.selfReplacing || !status.downloadUrl.empty();
    Logger::instance().log(
        canBeOffered ? LogLevel::info : LogLevel::warning, component,
        canBeOffered ? "a newer version is available"
                     : "a newer version exists but this build can do nothing with it, so nothing will be offered",
        {{"offered", status.offered},
         {"delivery", toString(channel_.delivery)},
         {"from", status.downloadUrl},
         {"copies", std::to_string(copies)},
         {"package", status.downloadUrl.empty() ? "none for this delivery" : "yes"},
         {"canBeOffered", canBeOffered ? "yes" : "no"}});
}

std::optional<Release> UpdateService::manifestFrom(const std::string& url, std::string& error) {
    const Fetched manifest = transport_.fetch(url);
    if (!manifest.ok) {
        error = manifest.error.empty() ? "the update server did not answer" : manifest.error;
        Logger::instance().log(LogLevel::warning, component, "a host did not answer", {{"host", url}, {"why", error}});
        return std::nullopt;
    }
    const Fetched signature = transport_.fetch(url + ".sig");
    if (!signature.ok) {
        error = "the manifest arrived without its signature";
        return std::nullopt;
    }
    if (!signatures_.verify(manifest.body, tidiedLine(signature.body), channel_.publicKey)) {
        error = "the manifest is not signed by this product's key";
        return std::nullopt;
    }
    return readManifest(manifest.body, error);
}

void UpdateService::doCheck() {
    report(UpdateState::checking, "");
    std::vector<std::string> hosts;
    {
        std::lock_guard guard(stateLock_);
        hosts = channel_.hostsFor(country_);
    }
    std::vector<std::pair<std::string, Release>> proved;
    std::optional<Release> best;
    std::string lastError;
    for (const std::string& url : hosts) {
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        auto release = manifestFrom(url, error);
        if (!release) {
            lastError = error;
            continue;
        }
        Logger::instance().log(LogLevel::debug, component, "a host proved a version",
                               {{"host", url}, {"version", release->versionText}, {"ms", millisecondsSince(start)}});
        if (!best || isNewer(release->version, best->version)) {
            best = *release;
        }
        proved.emplace_back(url, std::move(*release));
    }
    if (!best) {
        report(UpdateState::failed, lastError.empty() ? "no update server answered" : lastError);
        return;
    }
    if (!isNewer(best->version, running_)) {
        {
            std::lock_guard guard(stateLock_);
            offer_.reset();
            candidates_.clear();
            downloaded_.reset();
            status_.offered.clear();
            status_.notes.clear();
            status_.downloadUrl.clear();
            status_.file.clear();
        }
        Logger::instance().log(LogLevel::info, component, "nothing newer is published than what is running",
                               {{"offered", best->versionText}});
        report(UpdateState::upToDate, "");
        return;
    }
    std::vector<std::string> downloadHosts;
    {
        std::lock_guard guard(stateLock_);
        downloadHosts = channel_.downloadHostsFor(country_);
    }
    std::vector<ReleasePackage> candidates;
    for (const std::string& url : downloadHosts) {
        for (const auto& [host, release] : proved) {
            if (host != url || release.version != best->version) {
                continue;
            }
            const ReleasePackage* package = release.packageFor(channel_.delivery);
            const bool known = package != nullptr && std::any_of(candidates.begin(), candidates.end(),
                                                                 [&](const auto& c) { return c.url == package->url; });
            if (package != nullptr && !known) {
                candidates.push_back(*package);
            }
        }
    }
    UpdateStatus copy;
    {
        std::lock_guard guard(stateLock_);
        status_.offered = best->versionText;
        status_.notes = best->notes;
        status_.downloadUrl = candidates.empty() ? std::string() : candidates.front().url;
        status_.received = 0;
        status_.total = candidates.empty() ? 0 : candidates.front().size;
        status_.file.clear();
        status_.complaint.clear();
        status_.state = UpdateState::available;
        status_.lastChecked = now();
        offer_ = std::move(best);
        candidates_ = candidates;
        downloaded_.reset();
        copy = status_;
    }
    logTheState(copy);
    sayWhatWasFound(copy, candidates.size());
    publish(copy);
}

void UpdateService::doFetch() {
    std::vector<ReleasePackage> candidates;
    {
        std::lock_guard guard(stateLock_);
        if (!offer_) {
            return;
        }
        candidates = candidates_;
    }
    if (candidates.empty()) {
        report(UpdateState::failed, "this release publishes nothing for this kind of installation");
        return;
    }
    std::error_code error;
    fs::create_directories(downloadFolder_, error);
    if (error) {
        report(UpdateState::failed, "there is nowhere to download to: " + error.message());
        return;
    }
    for (const auto& entry : fs::directory_iterator(downloadFolder_, error)) {
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
    {
        std::lock_guard guard(stateLock_);
        status_.file.clear();
        downloaded_.reset();
    }
    report(UpdateState::downloading, "");
    std::string lastError;
    for (const ReleasePackage& package : candidates) {
        if (tryToDownload(package, lastError)) {
            return;
        }
        std::lock_guard guard(stateLock_);
        if (stopping_) {
            break;
        }
    }
    report(UpdateState::failed, lastError.empty() ? "the download did not finish" : lastError);
}

fs::path UpdateService::targetFor(const ReleasePackage& package) const {
    return downloadFolder_ / fileNameFor(package.url, channel_.delivery);
}

std::string UpdateService::mismatchOf(const fs::path& file, const ReleasePackage& package) {
    if (package.size != 0) {
        std::error_code error;
        const auto size = fs::file_size(file, error);
        if (error || size != package.size) {
            return std::string(notTheSize);
        }
    }
    const std::string digest = signatures_.digest(file);
    if (digest.empty() || digest != package.sha256) {
        return std::string(notTheDigest);
    }
    return {};
}

bool UpdateService::tryToDownload(const ReleasePackage& package, std::string& error) {
    const fs::path target = targetFor(package);
    {
        std::lock_guard guard(stateLock_);
        status_.received = 0;
        status_.total = package.size;
    }
    Logger::instance().log(LogLevel::info, component, "downloading the update",
                           {{"from", package.url}, {"bytes", std::to_string(package.size)}});
    const auto start = std::chrono::steady_clock::now();
    // A package is never let grow past the size the manifest signed, nor, without one, past the limit.
    std::string refusal;
    const auto outgrown = [&](std::uint64_t received, std::uint64_t expected) -> std::string_view {
        if (package.size != 0) {
            return received > package.size || (expected != 0 && expected != package.size) ? notTheSize : "";
        }
        return received > options_.unsizedPackageLimit || expected > options_.unsizedPackageLimit ? tooLarge : "";
    };
    const auto progress = [&](std::uint64_t received, std::uint64_t expected) {
        UpdateStatus copy;
        bool stopping = false;
        {
            std::lock_guard guard(stateLock_);
            status_.received = received;
            status_.total = expected != 0 ? expected : package.size;
            copy = status_;
            stopping = stopping_;
        }
        refusal = outgrown(received, expected);
        if (stopping || !refusal.empty()) {
            return false;
        }
        publish(copy);
        return true;
    };
    std::string reason;
    if (!transport_.download(package.url, target, progress, reason)) {
        if (!refusal.empty()) {
            reason = refusal;
        } else if (reason.empty()) {
            reason = "the download did not finish";
        }
    } else {
        reason = mismatchOf(target, package);
    }
    if (reason.empty()) {
        if (channel_.delivery == Delivery::appimage) {
            std::error_code ignored;
            fs::permissions(target, fs::perms(0755), fs::perm_options::replace, ignored);
        }
        UpdateStatus copy;
        {
            std::lock_guard guard(stateLock_);
            status_.file = asUtf8(target);
            status_.downloadUrl = package.url;
            status_.state = UpdateState::ready;
            status_.complaint.clear();
            downloaded_ = package;
            copy = status_;
        }
        publish(copy);
        return true;
    }
    removeQuietly(target);
    error = reason;
    std::uint64_t received = 0;
    {
        std::lock_guard guard(stateLock_);
        received = status_.received;
    }
    Logger::instance().log(LogLevel::warning, component, "a download did not finish",
                           {{"from", package.url},
                            {"received", std::to_string(received)},
                            {"of", std::to_string(package.size)},
                            {"ms", millisecondsSince(start)},
                            {"why", reason}});
    return false;
}

void UpdateService::forgetTheDownload(const fs::path& file) {
    std::lock_guard guard(stateLock_);
    if (status_.file == asUtf8(file)) {
        status_.file.clear();
        downloaded_.reset();
    }
}

bool UpdateService::apply(std::string& error) {
    error.clear();
    fs::path file;
    Installer installer;
    ReleasePackage signedAs;
    {
        std::lock_guard guard(stateLock_);
        if (status_.state != UpdateState::ready || status_.file.empty() || !downloaded_) {
            error = "there is nothing downloaded to install";
            return false;
        }
        file = fromUtf8(status_.file);
        installer = installer_;
        signedAs = *downloaded_;
    }
    const bool ownImage = channel_.delivery == Delivery::appimage && !channel_.appImage.empty();
    if (channel_.delivery != Delivery::installer && channel_.delivery != Delivery::deb && !ownImage) {
        error = "this kind of installation is replaced by its package manager";
        return false;
    }
    if (channel_.delivery == Delivery::installer && !installer) {
        error = "there is no way to start an installer on this build";
        return false;
    }
    // The file may have changed on disk since it was downloaded; what is installed must be what was signed.
    if (!mismatchOf(file, signedAs).empty()) {
        removeQuietly(file);
        forgetTheDownload(file);
        error = std::string(changedSinceChecked);
        return false;
    }
    if (channel_.delivery == Delivery::deb) {
        // Installing takes the administrator; that stays the user's own step.
        error = "this kind of installation is replaced by its package manager; the checked package is " +
                asUtf8(file) + "; install it with: cd " + shellQuoted(asUtf8(file.parent_path())) +
                " && sudo apt install ./" + asUtf8(file.filename());
        return false;
    }
    if (channel_.delivery == Delivery::installer) {
        if (!installer(file, error)) {
            if (error.empty()) {
                error = "the installer would not start";
            }
            return false;
        }
        forgetTheDownload(file);
        return true;
    }
    if (!replaceTheImage(file, signedAs, error)) {
        return false;
    }
    removeQuietly(file);
    forgetTheDownload(file);
    return true;
}

bool UpdateService::replaceTheImage(const fs::path& package, const ReleasePackage& signedAs, std::string& error) {
    const fs::path image = fromUtf8(channel_.appImage);
    fs::path copy = image;
    copy += ".new";
    std::error_code failure;
    fs::copy_file(package, copy, fs::copy_options::overwrite_existing, failure);
    if (failure) {
        error = "the new version could not be written beside the old one: " + failure.message();
        return false;
    }
    fs::permissions(copy, fs::perms(0755), fs::perm_options::replace, failure);
    if (failure) {
        removeQuietly(copy);
        error = "the new version could not be made runnable: " + failure.message();
        return false;
    }
    // The copy is what will run, so it is the copy that must match.
    if (!mismatchOf(copy, signedAs).empty()) {
        removeQuietly(copy);
        error = std::string(changedSinceChecked);
        return false;
    }
    fs::rename(copy, image, failure);
    if (failure) {
        removeQuietly(copy);
        error = "the new version could not take the old one's place: " + failure.message();
        return false;
    }
    return true;
}

}  // namespace tovalin::core
