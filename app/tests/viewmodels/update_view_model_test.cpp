// The update view model over the real update service, which reads a signed manifest from a release
// site on 127.0.0.1 over TLS (a test authority made at test time) and replaces a stand-in program
// image in place.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

#include "support/loopback.h"
#include "support/release_material.h"
#include "support/trusted_fixture.h"
#include "tovalin/http/httplib_update_transport.h"
#include "tovalin/http/openssl_signatures.h"
#include "viewmodels/update_view_model.h"

namespace tovalin::ui {

// Notes the addresses the desktop is asked to open, by scheme.
class Opener : public QObject {
    Q_OBJECT

public slots:
    void open(const QUrl& url) { opened.append(url.toString()); }

public:
    QStringList opened;
};

namespace {

using State = UpdateViewModel::State;

class Updates : public http::testing::TrustedFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(key.ok()) << key.output();
        site = std::make_unique<http::testing::TestServer>(authority().good.certificate, authority().good.key);
        site->routes().Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard guard(filesLock);
            const auto found = files.find(request.path);
            if (found == files.end()) {
                response.status = 404;
                return;
            }
            response.set_content(found->second, "application/octet-stream");
        });
        ASSERT_TRUE(site->start());
        image = folder_.path() / "Tovalin.AppImage";
        core::testing::writeFile(image, "old image");
        std::filesystem::permissions(image, std::filesystem::perms(0700));
    }

    void TearDown() override {
        model.reset();
        service.reset();
        site.reset();
        TrustedFixture::TearDown();
    }

    // A signed manifest offering a new image, with its notes at the given address.
    void release(const std::string& version, const std::string& notes) {
        const std::string bytes = "#!/bin/sh\necho " + version + "\n";
        nlohmann::json manifest = {
            {"version", version},
            {"notes", notes},
            {"packages",
             {{{"format", "appimage"},
               {"url", site->url("/pkg/Tovalin-" + version + ".AppImage")},
               {"sha256", http::testing::sha256Of(bytes)},
               {"size", bytes.size()}}}}};
        const std::string text = manifest.dump(2);
        std::lock_guard guard(filesLock);
        files["/manifest.json"] = text;
        files["/manifest.json.sig"] = key.sign(text) + "\n";
        files["/pkg/Tovalin-" + version + ".AppImage"] = bytes;
        released = bytes;
    }

    void start() {
        core::UpdateChannel channel;
        channel.manifests = {site->url("/manifest.json")};
        channel.publicKey = key.publicKey();
        channel.delivery = core::Delivery::appimage;
        channel.appImage = image.string();
        service = std::make_unique<core::UpdateService>(channel, core::Version{1, 2, 0}, transport, signatures,
                                                        folder_.path() / "downloads");
        model = std::make_unique<UpdateViewModel>(service.get(), QString::fromStdString(image.string()));
    }

    bool reaches(State state) {
        return QTest::qWaitFor([&] { return model->state() == state; }, 30000);
    }

    http::testing::ReleaseKey key{folder_.path()};
    std::unique_ptr<http::testing::TestServer> site;
    std::mutex filesLock;
    std::map<std::string, std::string> files;
    std::string released;
    std::filesystem::path image;
    http::HttplibUpdateTransport transport{std::chrono::seconds(10), {}};
    http::OpenSslSignatures signatures;
    std::unique_ptr<core::UpdateService> service;
    std::unique_ptr<UpdateViewModel> model;
};

TEST_F(Updates, ANewVersionOfferedDuringACallIsInstalledOnlyOnceTheCallHasEnded) {
    release("1.3.0", "https://127.0.0.1/notes/1.3.0");
    start();
    EXPECT_EQ(model->state(), State::Idle);
    EXPECT_TRUE(model->selfReplacing());
    model->setAnnounceDelay(50);
    model->inACall(true);
    EXPECT_FALSE(model->installAllowed());

    model->check();
    ASSERT_TRUE(reaches(State::Available)) << model->complaint().toStdString();
    EXPECT_EQ(model->offered(), QStringLiteral("1.3.0"));
    EXPECT_TRUE(model->hasNotes());
    EXPECT_FALSE(model->lastChecked().isEmpty());
    // Never announced while the call is up.
    EXPECT_FALSE(model->announceWaiting());

    // The one-press path fetches, and holds the install back while the call lasts.
    model->downloadAndInstall();
    ASSERT_TRUE(reaches(State::Ready)) << model->complaint().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->heldBack(); }, 10000));
    QSignalSpy restart(model.get(), &UpdateViewModel::restartWanted);
    model->install();
    EXPECT_TRUE(model->heldBack());
    EXPECT_FALSE(model->installing());
    EXPECT_EQ(core::testing::readFile(image), "old image");

    // The call is over: the install replaces the image, on a thread of its own.
    model->inACall(false);
    EXPECT_TRUE(model->installAllowed());
    model->install();
    EXPECT_FALSE(model->installAllowed());
    ASSERT_TRUE(restart.wait(30000));
    EXPECT_EQ(restart[0][0].toString(), QString::fromStdString(image.string()));
    EXPECT_EQ(core::testing::readFile(image), released);
    EXPECT_FALSE(model->heldBack());
    EXPECT_TRUE(model->installAllowed());
}

TEST_F(Updates, ACaptureHoldsTheAnnouncementBackAndDecliningQuietsItForADay) {
    release("1.3.0", "");
    start();
    model->setAnnounceDelay(50);
    model->capturing(true);
    model->check();
    ASSERT_TRUE(reaches(State::Available));
    EXPECT_FALSE(model->announceWaiting());
    model->inACall(true);
    model->capturing(false);
    // The call still runs: nothing is armed until it ends too.
    EXPECT_FALSE(model->announceWaiting());
    model->inACall(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->announcing(); }, 10000));
    // An announcement up stays up when a call starts.
    model->inACall(true);
    EXPECT_TRUE(model->announcing());
    model->notNow();
    EXPECT_FALSE(model->announcing());
    model->inACall(false);
    QSignalSpy told(model.get(), &UpdateViewModel::changed);
    model->check();
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.count() >= 2 && model->state() == State::Available; }, 30000));
    EXPECT_FALSE(model->announceWaiting());
    EXPECT_FALSE(model->announcing());
}

TEST_F(Updates, AFailedInstallIsTold) {
    release("1.3.0", "https://127.0.0.1/notes/1.3.0");
    start();
    model->check();
    ASSERT_TRUE(reaches(State::Available));
    // Nothing was downloaded: the service refuses, and the refusal is shown.
    model->install();
    ASSERT_TRUE(reaches(State::Failed));
    EXPECT_EQ(model->complaint(), QStringLiteral("there is nothing downloaded to install"));
    EXPECT_EQ(messagesOf("updates", core::LogLevel::error),
              std::vector<std::string>{"the update was not installed: there is nothing downloaded to install"});
    EXPECT_EQ(model->progress(), 0.0);
}

TEST(UpdateLinks, OnlyAnHttpsAddressIsHandedToTheDesktop) {
    Opener opener;
    for (const char* scheme : {"https", "http", "file"}) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &opener, "open");
    }
    UpdateViewModel updates(nullptr, QString());
    core::UpdateStatus status;
    status.state = core::UpdateState::available;
    status.notes = "file:///etc/passwd";
    status.downloadUrl = "https://127.0.0.1/pkg/Tovalin.AppImage";
    updates.adopt(status);
    updates.openNotes();
    updates.openDownload();
    status.downloadUrl = "http://127.0.0.1/pkg/Tovalin.AppImage";
    updates.adopt(status);
    updates.openDownload();
    EXPECT_EQ(opener.opened, QStringList{QStringLiteral("https://127.0.0.1/pkg/Tovalin.AppImage")});
    for (const char* scheme : {"https", "http", "file"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
}

TEST_F(Updates, WithoutAServiceNothingHappensAndNoTimerRuns) {
    UpdateViewModel idle(nullptr, QString());
    idle.automatic(true);
    idle.check();
    idle.install();
    idle.downloadAndInstall();
    EXPECT_EQ(idle.state(), State::Unconfigured);
    EXPECT_FALSE(idle.dailyLooking());
    EXPECT_FALSE(idle.firstLookWaiting());
    core::UpdateStatus odd;
    odd.state = static_cast<core::UpdateState>(12);
    odd.total = 0;
    idle.adopt(odd);
    EXPECT_EQ(idle.state(), State::Idle);
    odd.state = core::UpdateState::downloading;
    idle.adopt(odd);
    EXPECT_EQ(idle.progress(), -1.0);
    odd.total = 200;
    odd.received = 50;
    idle.adopt(odd);
    EXPECT_DOUBLE_EQ(idle.progress(), 0.25);
}

}  // namespace
}  // namespace tovalin::ui

#include "update_view_model_test.moc"
