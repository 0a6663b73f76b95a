#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::ui {

// desktop-file-validate's verdict: empty when the entry is valid, else what it said.
inline std::string desktopEntryComplaints(const std::filesystem::path& entry) {
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(QStringLiteral("desktop-file-validate"), {QString::fromStdString(entry.string())});
    if (!validator.waitForFinished(20000)) {
        return "desktop-file-validate did not finish";
    }
    // This validator predates version 1.5 of the Desktop Entry Specification, which the entries
    // declare; that one line is its only objection to 1.5, and every other still counts.
    const std::string known = ": error: value \"1.5\" for key \"Version\" in group \"Desktop Entry\" is not a known version";
    std::string complaints;
    std::istringstream said(validator.readAll().toStdString());
    for (std::string line; std::getline(said, line);) {
        if (line.find(known) == std::string::npos) {
            complaints += line + "\n";
        }
    }
    if (complaints.empty() && validator.exitCode() != 0 && validator.exitCode() != 1) {
        return "exit code " + std::to_string(validator.exitCode());
    }
    return complaints;
}

// Temporary XDG folders and profile for one test; the environment is put back afterwards.
class TemporaryDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        root = std::filesystem::path(folder_.path().toStdString());
        const std::map<const char*, std::filesystem::path> variables{
            {"HOME", root / "home"},
            {"XDG_CONFIG_HOME", root / "config"},
            {"XDG_DATA_HOME", root / "data"},
            {"XDG_DATA_DIRS", root / "system-data"},
            {"XDG_CONFIG_DIRS", root / "system-config"},
            {"XDG_CACHE_HOME", root / "cache"},
        };
        for (const auto& [name, value] : variables) {
            saved_[name] = qgetenv(name);
            std::filesystem::create_directories(value);
            qputenv(name, QByteArray::fromStdString(value.string()));
        }
        for (const char* name : {"TOVALIN_PROFILE", "XDG_CURRENT_DESKTOP", "APPIMAGE", "APPDIR", "DE",
                                 "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "DESKTOP_SESSION"}) {
            saved_[name] = qgetenv(name);
            qunsetenv(name);
        }
    }

    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value.isNull()) {
                qunsetenv(name.c_str());
            } else {
                qputenv(name.c_str(), value);
            }
        }
    }

    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void writeFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::string validatorComplaints(const std::filesystem::path& entry) { return desktopEntryComplaints(entry); }

    std::filesystem::path root;

private:
    QTemporaryDir folder_;
    std::map<std::string, QByteArray> saved_;
};

// Keeps the log lines of one test.
class KeptLog : public core::ILogSink {
public:
    void write(const core::LogRecord& record) override {
        lines.push_back(std::string(core::toString(record.level)) + " " + std::string(record.component) + " " + std::string(record.message));
    }
    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::vector<std::string> lines;
};

}  // namespace tovalin::ui
