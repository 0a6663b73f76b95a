// The update service against a release site on 127.0.0.1 over TLS with a test authority: manifests
// signed with an Ed25519 key and Debian packages both made at test time, tampered with on the way.
#include "tovalin/core/outward/update_service.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "support/loopback.h"
#include "support/programs.h"
#include "support/release_material.h"
#include "support/trusted_fixture.h"
#include "tovalin/http/httplib_update_transport.h"
#include "tovalin/http/openssl_signatures.h"

namespace tovalin::http {
namespace {

using core::Delivery;
using core::UpdateChannel;
using core::UpdateService;
using core::UpdateState;
using core::UpdateStatus;
using core::Version;
using testing::ReleaseKey;
using testing::sha256Of;

// Every path answers what was published at it (whole, or in chunks without a length), else 404.
class ReleaseSite {
public:
    explicit ReleaseSite(const testing::Leaf& leaf) : server_(leaf.certificate, leaf.key) {
        server_.routes().Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard guard(mutex_);
            const auto found = files_.find(request.path);
            if (found == files_.end()) {
                response.status = 404;
                return;
            }
            const auto [body, chunked] = found->second;
            if (!chunked) {
                response.set_content(body, "application/octet-stream");
                return;
            }
            response.set_chunked_content_provider(
                "application/octet-stream", [body, gate = gate_](std::size_t offset, httplib::DataSink& sink) {
                    if (offset >= body.size()) {
                        sink.done();
                        return true;
                    }
                    if (gate && !gate(offset)) {
                        return false;
                    }
                    const auto piece = std::min<std::size_t>(16384, body.size() - offset);
                    return sink.write(body.data() + offset, piece);
                });
        });
    }

    bool start() { return server_.start(); }
    std::string url(const std::string& path) const { return server_.url(path); }

    void publish(const std::string& path, std::string body, bool chunked = false) {
        std::lock_guard guard(mutex_);
        files_[path] = {std::move(body), chunked};
    }
    // Asked before every piece of a chunked body is sent (with the piece's offset); false ends it.
    void pace(std::function<bool(std::size_t)> gate) {
        std::lock_guard guard(mutex_);
        gate_ = std::move(gate);
    }
    void withdraw(const std::string& path) {
        std::lock_guard guard(mutex_);
        files_.erase(path);
    }

private:
    testing::TestServer server_;
    std::mutex mutex_;
    std::map<std::string, std::pair<std::string, bool>> files_;
    std::function<bool(std::size_t)> gate_;
};

struct Offered {
    std::string format;
    std::string url;
    std::string bytes;
    bool withSize = true;
    std::string sha256 = {};  // the bytes' digest when empty
};

class UpdateServiceTest : public testing::TrustedFixture {
protected:
    static constexpr std::string_view manifestPath = "/downloads/linux/manifest.json";

    void SetUp() override {
        ASSERT_TRUE(key_.ok()) << key_.output();
        site_ = std::make_unique<ReleaseSite>(authority().good);
        ASSERT_TRUE(site_->start());
    }
    void TearDown() override {
        service_.reset();
        // A paced body still being served waits on this fixture; let it go before the site stops.
        {
            std::lock_guard guard(observedLock_);
            released_ = true;
        }
        changed_.notify_all();
        site_.reset();
        TrustedFixture::TearDown();
    }

    std::string manifestFor(const std::string& version, const std::vector<Offered>& packages,
                            const std::string& notes = "") {
        nlohmann::json document = {{"version", version}, {"notes", notes}, {"packages", nlohmann::json::array()}};
        for (const Offered& package : packages) {
            nlohmann::json entry = {{"format", package.format},
                                    {"url", package.url},
                                    {"sha256", package.sha256.empty() ? sha256Of(package.bytes) : package.sha256}};
            if (package.withSize) {
                entry["size"] = package.bytes.size();
            }
            document["packages"].push_back(entry);
        }
        return document.dump(2);
    }

    // The manifest at the path, its signature beside it, and each package at its URL's path.
    void release(const std::string& path, const std::string& version, const std::vector<Offered>& packages,
                 const std::string& notes = "") {
        const std::string text = manifestFor(version, packages, notes);
        site_->publish(path, text);
        site_->publish(path + ".sig", key_.sign(text) + "\n");
        for (const Offered& package : packages) {
            site_->publish(pathOf(package.url), package.bytes);
        }
    }

    // The path the site sees for one of its URLs.
    std::string pathOf(const std::string& url) const {
        const std::string path = url.substr(site_->url("/").size() - 1);
        return path.substr(0, path.find('?'));
    }

    UpdateChannel channelFor(Delivery delivery, std::vector<std::string> paths = {std::string(manifestPath)}) {
        UpdateChannel channel;
        for (const auto& path : paths) {
            channel.manifests.push_back(site_->url(path));
        }
        channel.publicKey = key_.publicKey();
        channel.delivery = delivery;
        return channel;
    }

    UpdateService& start(UpdateChannel channel, Version running, std::uint64_t unsizedLimit = std::uint64_t{1} << 30) {
        service_.reset();
        observed_.clear();
        seen_ = 0;
        core::UpdateServiceOptions options;
        options.clock = [this] { return clock_.load(); };
        options.unsizedPackageLimit = unsizedLimit;
        service_ = std::make_unique<UpdateService>(std::move(channel), running, transport_, signatures_, downloads(),
                                                   options);
        service_->observe([this](const UpdateStatus& status) {
            std::lock_guard guard(observedLock_);
            observed_.push_back(status);
            changed_.notify_all();
        });
        return *service_;
    }

    // The next status in which a check or a download has come to an end.
    UpdateStatus settled() {
        std::unique_lock lock(observedLock_);
        const auto ended = [this] {
            for (; seen_ < observed_.size(); ++seen_) {
                const UpdateState state = observed_[seen_].state;
                if (state != UpdateState::checking && state != UpdateState::downloading) {
                    return true;
                }
            }
            return false;
        };
        if (!changed_.wait_for(lock, std::chrono::seconds(30), ended)) {
            ADD_FAILURE() << "the service never settled";
            return {};
        }
        return observed_[seen_++];
    }

    // Checks, expects an offer, fetches it and answers how the download ended.
    UpdateStatus fetchedOffer(UpdateService& service) {
        service.check();
        const UpdateStatus offer = settled();
        EXPECT_EQ(offer.state, UpdateState::available) << offer.complaint;
        if (offer.state != UpdateState::available) {
            return offer;
        }
        service.fetch();
        return settled();
    }

    std::vector<UpdateState> statesSeen() {
        std::lock_guard guard(observedLock_);
        std::vector<UpdateState> states;
        for (const auto& status : observed_) {
            if (states.empty() || states.back() != status.state) {
                states.push_back(status.state);
            }
        }
        return states;
    }

    std::vector<std::string> updateLines(core::LogLevel level) const { return messagesOf("updates", level); }

    std::filesystem::path downloads() const { return folder_.path() / "cache" / "updates"; }
    bool nothingDownloaded() const {
        return !std::filesystem::exists(downloads()) || std::filesystem::is_empty(downloads());
    }

    std::string debianPackage(const std::string& version) {
        std::string output;
        const auto deb = testing::buildDebianPackage(folder_.path(), "tovalin", version, output);
        EXPECT_FALSE(deb.empty()) << output;
        return core::testing::readFile(deb);
    }

    ReleaseKey key_{folder_.path()};
    std::unique_ptr<ReleaseSite> site_;
    HttplibUpdateTransport transport_{std::chrono::seconds(10), {}};
    OpenSslSignatures signatures_;
    std::atomic<core::WallTime> clock_{core::WallTime(std::chrono::seconds(1'800'000'000))};
    std::mutex observedLock_;
    std::condition_variable changed_;
    std::vector<UpdateStatus> observed_;
    std::size_t seen_ = 0;
    bool released_ = false;
    std::unique_ptr<UpdateService> service_;
};

TEST_F(UpdateServiceTest, SignedNewerDebIsOfferedDownloadedCheckedAndHandedToTheUserWithItsCommand) {
    const std::string deb = debianPackage("1.3.0");
    release(std::string(manifestPath), "1.3.0",
            {{"dmg", site_->url("/pkg/Tovalin-1.3.0.dmg"), "not for linux"},
             {"deb", site_->url("/pkg/tovalin_1.3.0_all.deb"), deb}},
            "Faster dialling");
    UpdateService& service = start(channelFor(Delivery::deb), {1, 2, 5});
    EXPECT_EQ(service.status().state, UpdateState::idle);
    EXPECT_FALSE(service.status().selfReplacing);

    service.check();
    const UpdateStatus offer = settled();
    EXPECT_EQ(offer.state, UpdateState::available) << offer.complaint;
    EXPECT_EQ(offer.offered, "1.3.0");
    EXPECT_EQ(offer.notes, "Faster dialling");
    EXPECT_EQ(offer.downloadUrl, site_->url("/pkg/tovalin_1.3.0_all.deb"));
    EXPECT_EQ(offer.total, deb.size());
    EXPECT_EQ(offer.complaint, "");
    EXPECT_EQ(offer.lastChecked, clock_.load());
    EXPECT_EQ(updateLines(core::LogLevel::info),
              (std::vector<std::string>{"the update state moved", "a newer version is available"}));

    clock_ = clock_.load() + std::chrono::hours(1);
    service.fetch();
    const UpdateStatus ready = settled();
    ASSERT_EQ(ready.state, UpdateState::ready) << ready.complaint;
    EXPECT_EQ(statesSeen(), (std::vector<UpdateState>{UpdateState::checking, UpdateState::available,
                                                      UpdateState::downloading, UpdateState::ready}));
    const auto file = downloads() / "tovalin_1.3.0_all.deb";
    EXPECT_EQ(ready.file, file.string());
    EXPECT_EQ(ready.received, deb.size());
    EXPECT_EQ(ready.lastChecked, offer.lastChecked) << "a download that worked is no check";
    EXPECT_EQ(core::testing::readFile(file), deb);
    const auto field = testing::runProgram({"dpkg-deb", "--field", file.string(), "Version"});
    EXPECT_EQ(field.output, "1.3.0\n");

    // Installing takes the administrator, so the checked file and the command are handed over.
    std::string error;
    EXPECT_FALSE(service.apply(error));
    EXPECT_EQ(error, "this kind of installation is replaced by its package manager; the checked package is " +
                         file.string() + "; install it with: cd '" + downloads().string() +
                         "' && sudo apt install ./tovalin_1.3.0_all.deb");
    EXPECT_EQ(core::testing::readFile(file), deb);
    EXPECT_EQ(service.status().file, file.string());

    // Jobs run in order, so a fetch taken while the package waits would show before the check.
    service.fetch();
    service.check();
    const UpdateStatus again = settled();
    EXPECT_EQ(again.state, UpdateState::available);
    EXPECT_EQ(again.file, "");
    EXPECT_EQ(statesSeen(), (std::vector<UpdateState>{UpdateState::checking, UpdateState::available,
                                                      UpdateState::downloading, UpdateState::ready,
                                                      UpdateState::checking, UpdateState::available}));
}

TEST_F(UpdateServiceTest, ManifestThatTheKeyDidNotSignOrThatCannotBeReadIsRefused) {
    const std::string text = manifestFor("1.3.0", {{"deb", site_->url("/pkg/t.deb"), "package"}});
    ReleaseKey stranger(folder_.path(), "stranger");
    ASSERT_TRUE(stranger.ok()) << stranger.output();
    std::string changed = text;
    changed.replace(changed.find("1.3.0"), 5, "1.4.0");

    struct Row {
        const char* label;
        std::string manifest;
        std::optional<std::string> signature;  // none: no signature file
        UpdateState state;
        std::string complaint;
    };
    const std::vector<Row> rows = {
        {"as signed, with a line break after the signature", text, key_.sign(text) + "\r\n", UpdateState::available, ""},
        {"changed after signing", changed, key_.sign(text), UpdateState::failed,
         "the manifest is not signed by this product's key"},
        {"signed by another key", text, stranger.sign(text), UpdateState::failed,
         "the manifest is not signed by this product's key"},
        {"signature not published", text, std::nullopt, UpdateState::failed, "the manifest arrived without its signature"},
        {"signed but not JSON", "version 1.3.0", key_.sign("version 1.3.0"), UpdateState::failed,
         "the manifest is not a JSON object"},
    };
    int index = 0;
    for (const Row& row : rows) {
        const std::string path = "/row" + std::to_string(index++) + "/manifest.json";
        site_->publish(path, row.manifest);
        if (row.signature) {
            site_->publish(path + ".sig", *row.signature);
        }
        clock_ = clock_.load() + std::chrono::minutes(5);
        UpdateService& service = start(channelFor(Delivery::deb, {path}), {1, 2, 0});
        service.check();
        const UpdateStatus status = settled();
        EXPECT_EQ(status.state, row.state) << row.label;
        EXPECT_EQ(status.complaint, row.complaint) << row.label;
        EXPECT_EQ(status.lastChecked, clock_.load()) << row.label;
        EXPECT_EQ(status.offered, row.state == UpdateState::available ? "1.3.0" : "") << row.label;
    }

    UpdateService& service = start(channelFor(Delivery::deb, {"/nowhere/manifest.json"}), {1, 2, 0});
    service.check();
    const UpdateStatus status = settled();
    EXPECT_EQ(status.state, UpdateState::failed);
    EXPECT_EQ(status.complaint, "the update server answered 404");
    const auto warnings = updateLines(core::LogLevel::warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "a host did not answer"), warnings.end());
}

TEST_F(UpdateServiceTest, PackageThatIsNotWhatTheManifestSignedIsRefusedAndRemoved) {
    const std::string bytes = debianPackage("1.3.0");
    std::string tampered = bytes;
    tampered[tampered.size() / 2] ^= 0x20;
    std::string upper = sha256Of(bytes);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });

    struct Row {
        const char* label;
        std::string served;
        bool withSize;
        std::string sha256;
        std::string complaint;
    };
    const std::vector<Row> rows = {
        {"one byte short", bytes.substr(0, bytes.size() - 1), true, sha256Of(bytes),
         "the download is not the size the manifest gave"},
        {"one byte more", bytes + "x", true, sha256Of(bytes), "the download is not the size the manifest gave"},
        {"one byte changed", tampered, true, sha256Of(bytes), "the download does not match the digest the manifest signed"},
        {"changed, with no size to go by", tampered, false, sha256Of(bytes),
         "the download does not match the digest the manifest signed"},
        {"digest in capitals", bytes, true, upper, "the download does not match the digest the manifest signed"},
    };
    int index = 0;
    for (const Row& row : rows) {
        const std::string path = "/row" + std::to_string(index) + "/manifest.json";
        const std::string url = site_->url("/row" + std::to_string(index++) + "/tovalin.deb");
        const std::string text = manifestFor("1.3.0", {{"deb", url, bytes, row.withSize, row.sha256}});
        site_->publish(path, text);
        site_->publish(path + ".sig", key_.sign(text));
        site_->publish(pathOf(url), row.served);

        UpdateService& service = start(channelFor(Delivery::deb, {path}), {1, 2, 0});
        const UpdateStatus status = fetchedOffer(service);
        EXPECT_EQ(status.state, UpdateState::failed) << row.label;
        EXPECT_EQ(status.complaint, row.complaint) << row.label;
        EXPECT_EQ(status.file, "") << row.label;
        EXPECT_EQ(status.offered, "1.3.0") << "the offer stays for another try: " << row.label;
        EXPECT_TRUE(nothingDownloaded()) << row.label;
    }
    EXPECT_EQ(updateLines(core::LogLevel::warning).size(), 2 * rows.size()) << "each a download and a state line";
}

TEST_F(UpdateServiceTest, PackageWithoutASizeIsHeldToTheLimitWithOrWithoutALength) {
    constexpr std::uint64_t limit = 64 * 1024;
    const std::string big(limit + 1, 'b');
    const std::string small(limit, 's');
    struct Row {
        const char* label;
        std::string bytes;
        bool chunked;
        UpdateState state;
        std::string complaint;
    };
    const std::vector<Row> rows = {
        {"announced past the limit", big, false, UpdateState::failed, "the download is larger than an update can be"},
        {"sent past the limit without a length", big, true, UpdateState::failed,
         "the download is larger than an update can be"},
        {"up to the limit without a length", small, true, UpdateState::ready, ""},
    };
    int index = 0;
    for (const Row& row : rows) {
        const std::string path = "/row" + std::to_string(index) + "/manifest.json";
        const std::string package = "/row" + std::to_string(index++) + "/tovalin.deb";
        const std::string text = manifestFor("2.0.0", {{"deb", site_->url(package), row.bytes, false}});
        site_->publish(path, text);
        site_->publish(path + ".sig", key_.sign(text));
        site_->publish(package, row.bytes, row.chunked);

        UpdateService& service = start(channelFor(Delivery::deb, {path}), {1, 2, 0}, limit);
        service.check();
        const UpdateStatus offer = settled();
        ASSERT_EQ(offer.state, UpdateState::available) << row.label;
        EXPECT_EQ(offer.total, 0u) << row.label;
        service.fetch();
        const UpdateStatus status = settled();
        EXPECT_EQ(status.state, row.state) << row.label;
        EXPECT_EQ(status.complaint, row.complaint) << row.label;
        EXPECT_EQ(nothingDownloaded(), row.state == UpdateState::failed) << row.label;
    }
}

TEST_F(UpdateServiceTest, OnlyAStrictlyNewerReleaseIsOfferedAndALaterDowngradeWithdrawsIt) {
    const std::string path(manifestPath);
    const std::string deb = debianPackage("1.3.0");
    const std::vector<Offered> packages = {{"deb", site_->url("/pkg/tovalin_1.3.0_all.deb"), deb}};

    release(path, "1.3.0", packages);
    UpdateService& same = start(channelFor(Delivery::deb), {1, 3, 0});
    same.check();
    const UpdateStatus level = settled();
    EXPECT_EQ(level.state, UpdateState::upToDate);
    EXPECT_EQ(level.offered, "");
    EXPECT_EQ(level.lastChecked, clock_.load());

    release(path, "1.2.9", packages);
    UpdateService& older = start(channelFor(Delivery::deb), {1, 3, 0});
    older.check();
    EXPECT_EQ(settled().state, UpdateState::upToDate);

    // A newer release is downloaded; then the site serves an older one, signed as well.
    release(path, "1.3.0", packages);
    UpdateService& service = start(channelFor(Delivery::deb), {1, 2, 5});
    ASSERT_EQ(fetchedOffer(service).state, UpdateState::ready);
    release(path, "1.2.0", packages);
    service.check();
    const UpdateStatus withdrawn = settled();
    EXPECT_EQ(withdrawn.state, UpdateState::upToDate);
    EXPECT_EQ(withdrawn.offered, "");
    EXPECT_EQ(withdrawn.downloadUrl, "");
    EXPECT_EQ(withdrawn.file, "");
    std::string error;
    EXPECT_FALSE(service.apply(error));
    EXPECT_EQ(error, "there is nothing downloaded to install");

    std::size_t nothingNewer = 0;
    for (const auto& line : log_.lines()) {
        if (line.message == "nothing newer is published than what is running") {
            ++nothingNewer;
            EXPECT_EQ(line.level, core::LogLevel::info);
        }
    }
    EXPECT_EQ(nothingNewer, 3u);
}

TEST_F(UpdateServiceTest, NewestHostWinsAndEveryDistinctCopyIsTriedInDownloadOrder) {
    const std::string deb = debianPackage("1.3.0");
    release("/a/manifest.json", "1.2.0", {{"deb", site_->url("/a/old.deb"), "old"}});
    release("/b/manifest.json", "1.3.0", {{"deb", site_->url("/b/tovalin.deb"), deb}});
    UpdateService& split = start(channelFor(Delivery::deb, {"/a/manifest.json", "/b/manifest.json"}), {1, 2, 5});
    split.check();
    const UpdateStatus newest = settled();
    EXPECT_EQ(newest.offered, "1.3.0");
    EXPECT_EQ(newest.downloadUrl, site_->url("/b/tovalin.deb"));

    // Both publish 1.3.0; the first host's copy has gone, the second's is fetched instead.
    release("/a/manifest.json", "1.3.0", {{"deb", site_->url("/a/tovalin.deb"), deb}}, "from a");
    site_->withdraw("/a/tovalin.deb");
    UpdateChannel channel = channelFor(Delivery::deb, {"/a/manifest.json", "/b/manifest.json"});
    channel.manifestsByCountry["RU"] = {site_->url("/r/manifest.json")};
    release("/r/manifest.json", "1.3.0", {{"deb", site_->url("/r/tovalin.deb"), deb}});
    UpdateService& service = start(channel, {1, 2, 5});
    service.check();
    const UpdateStatus both = settled();
    EXPECT_EQ(both.notes, "from a") << "equal versions keep the first host's release";
    EXPECT_EQ(both.downloadUrl, site_->url("/a/tovalin.deb"));
    service.fetch();
    const UpdateStatus ready = settled();
    EXPECT_EQ(ready.state, UpdateState::ready) << ready.complaint;
    EXPECT_EQ(ready.downloadUrl, site_->url("/b/tovalin.deb"));
    EXPECT_EQ(updateLines(core::LogLevel::warning), (std::vector<std::string>{"a download did not finish"}));

    // The country's own host is checked after the others and downloaded from first.
    service.setCountry("RU");
    service.check();
    const UpdateStatus regional = settled();
    EXPECT_EQ(regional.state, UpdateState::available);
    EXPECT_EQ(regional.downloadUrl, site_->url("/r/tovalin.deb"));
    EXPECT_EQ(regional.file, "");
}

TEST_F(UpdateServiceTest, ReleaseWithNothingForThisInstallationIsAnnouncedButCannotBeFetched) {
    release(std::string(manifestPath), "1.3.0", {{"dmg", site_->url("/pkg/Tovalin.dmg"), "disk image"}});
    UpdateService& service = start(channelFor(Delivery::deb), {1, 2, 0});
    service.check();
    const UpdateStatus offer = settled();
    EXPECT_EQ(offer.state, UpdateState::available);
    EXPECT_EQ(offer.downloadUrl, "");
    EXPECT_EQ(updateLines(core::LogLevel::warning),
              (std::vector<std::string>{
                  "a newer version exists but this build can do nothing with it, so nothing will be offered"}));
    service.fetch();
    const UpdateStatus status = settled();
    EXPECT_EQ(status.state, UpdateState::failed);
    EXPECT_EQ(status.complaint, "this release publishes nothing for this kind of installation");
}

TEST_F(UpdateServiceTest, ApplyChecksThePackageAgainAndRefusesOneChangedOnDisk) {
    const std::string deb = debianPackage("1.3.0");
    // An address whose last segment names no file.
    release(std::string(manifestPath), "1.3.0", {{"deb", site_->url("/pkg/..?token=1"), deb}});
    UpdateService& service = start(channelFor(Delivery::deb), {1, 2, 0});
    const UpdateStatus ready = fetchedOffer(service);
    ASSERT_EQ(ready.state, UpdateState::ready) << ready.complaint;
    const auto file = downloads() / "tovalin-update.deb";
    ASSERT_EQ(ready.file, file.string());

    std::string swapped = deb;
    swapped[100] ^= 0x01;
    core::testing::writeFile(file, swapped);
    std::string error;
    EXPECT_FALSE(service.apply(error));
    EXPECT_EQ(error, "the downloaded package is no longer the one that was checked; fetch it again");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(service.status().file, "");

    service.fetch();
    ASSERT_EQ(settled().state, UpdateState::ready);
    EXPECT_FALSE(service.apply(error));
    EXPECT_TRUE(error.ends_with("&& sudo apt install ./tovalin-update.deb")) << error;
}

TEST_F(UpdateServiceTest, AppImageIsReplacedInPlaceAndAnInstallerIsHandedTheCheckedPackage) {
    const std::string image = "#!/bin/sh\necho 1.3.0\n";
    release(std::string(manifestPath), "1.3.0",
            {{"appimage", site_->url("/pkg/Tovalin-1.3.0.AppImage?sig=1"), image},
             {"installer", site_->url("/pkg/tovalin-setup.run"), "installer"}});
    const auto running = folder_.path() / "Tovalin.AppImage";
    core::testing::writeFile(running, "old image");
    std::filesystem::permissions(running, std::filesystem::perms(0700));

    UpdateChannel channel = channelFor(Delivery::appimage);
    channel.appImage = running.string();
    UpdateService& service = start(channel, {1, 2, 0});
    EXPECT_TRUE(service.status().selfReplacing);
    const UpdateStatus ready = fetchedOffer(service);
    ASSERT_EQ(ready.state, UpdateState::ready) << ready.complaint;
    const auto file = downloads() / "Tovalin-1.3.0.AppImage";
    EXPECT_EQ(ready.file, file.string());
    EXPECT_EQ(core::testing::modeOf(file), 0755u);
    std::string error;
    EXPECT_TRUE(service.apply(error)) << error;
    EXPECT_EQ(core::testing::readFile(running), image);
    EXPECT_EQ(core::testing::modeOf(running), 0755u);
    EXPECT_FALSE(std::filesystem::exists(running.string() + ".new"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(service.status().file, "");
    EXPECT_FALSE(service.apply(error));
    EXPECT_EQ(error, "there is nothing downloaded to install");

    UpdateService& installing = start(channelFor(Delivery::installer), {1, 2, 0});
    EXPECT_TRUE(installing.status().selfReplacing);
    ASSERT_EQ(fetchedOffer(installing).state, UpdateState::ready);
    const auto package = downloads() / "tovalin-setup.run";
    EXPECT_FALSE(installing.apply(error));
    EXPECT_EQ(error, "this build is not installed by an installer");
    installing.installWith({});
    EXPECT_FALSE(installing.apply(error));
    EXPECT_EQ(error, "there is no way to start an installer on this build");
    installing.installWith([](const std::filesystem::path&, std::string&) { return false; });
    EXPECT_FALSE(installing.apply(error));
    EXPECT_EQ(error, "the installer would not start");
    std::string handed;
    installing.installWith([&](const std::filesystem::path& path, std::string&) {
        handed = core::testing::readFile(path);
        return true;
    });
    EXPECT_TRUE(installing.apply(error)) << error;
    EXPECT_EQ(handed, "installer");
    EXPECT_EQ(installing.status().file, "");
    EXPECT_TRUE(std::filesystem::exists(package)) << "the installer may still be reading it";
}

TEST_F(UpdateServiceTest, ClosingDuringADownloadAbandonsItAndLeavesNoFile) {
    std::string bytes(4 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 131);
    }
    const std::string text = manifestFor("2.0.0", {{"deb", site_->url("/pkg/tovalin.deb"), bytes}});
    site_->publish(std::string(manifestPath), text);
    site_->publish(std::string(manifestPath) + ".sig", key_.sign(text));
    site_->publish("/pkg/tovalin.deb", bytes, true);
    // Each piece goes out only once the service has told of the one before, so the download
    // cannot finish on its own while the service is being closed.
    site_->pace([this](std::size_t offset) {
        std::unique_lock lock(observedLock_);
        const auto told = [&] { return released_ || (!observed_.empty() && observed_.back().received >= offset); };
        return changed_.wait_for(lock, std::chrono::seconds(20), told) && !released_;
    });

    UpdateService& service = start(channelFor(Delivery::deb), {1, 0, 0});
    service.check();
    ASSERT_EQ(settled().state, UpdateState::available);
    service.fetch();
    {
        std::unique_lock lock(observedLock_);
        ASSERT_TRUE(changed_.wait_for(lock, std::chrono::seconds(20), [&] {
            return observed_.back().state == UpdateState::downloading && observed_.back().received >= 32768;
        }));
    }
    service_.reset();

    EXPECT_NE(statesSeen().back(), UpdateState::ready);
    EXPECT_EQ(observed_.back().complaint, "the download was abandoned");
    EXPECT_LT(observed_.back().received, bytes.size());
    EXPECT_TRUE(nothingDownloaded());
}

TEST_F(UpdateServiceTest, ChannelWithoutAKeyOrAManifestIsUnconfiguredAndStaysSo) {
    UpdateChannel keyless = channelFor(Delivery::deb);
    keyless.publicKey.clear();
    UpdateChannel nowhere = channelFor(Delivery::deb, {});
    for (UpdateChannel* channel : {&keyless, &nowhere}) {
        UpdateService& service = start(*channel, {1, 0, 0});
        EXPECT_EQ(service.status().state, UpdateState::unconfigured);
        service.check();
        service.fetch();
        EXPECT_EQ(service.status().state, UpdateState::unconfigured);
    }
}

}  // namespace
}  // namespace tovalin::http
