#include "tovalin/core/outward/feedback.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "tovalin/core/foundation/identifiers.h"
#include "tovalin/core/foundation/json_guard.h"
#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"
#include "tovalin/core/foundation/redaction.h"
#include "tovalin/core/foundation/version.h"
#include "tovalin/core/outward/telemetry_service.h"

namespace tovalin::core {
namespace fs = std::filesystem;
namespace {

constexpr std::int64_t fileTimeoutSeconds = 60;

std::optional<std::string> readFrom(const fs::path& file, std::uintmax_t offset) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        return std::nullopt;
    }
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool isSuccess(std::int32_t status) {
    return status >= 200 && status <= 299;
}

}  // namespace

std::optional<fs::path> newestCrashFile(const fs::path& folder, std::string_view extension) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        return std::nullopt;
    }
    std::optional<fs::path> newest;
    fs::file_time_type newestTime;
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        if (error) {
            break;
        }
        const fs::path& path = entries->path();
        const std::string name = asUtf8(path.filename());
        std::error_code entryError;
        if (!name.starts_with("crash-") || path.extension() != extension || !fs::is_regular_file(path, entryError)) {
            continue;
        }
        const auto written = fs::last_write_time(path, entryError);
        if (entryError) {
            continue;
        }
        if (!newest || written > newestTime) {
            newest = path;
            newestTime = written;
        }
    }
    return newest;
}

std::string asJson(const FeedbackReport& report) {
    nlohmann::json body = nlohmann::json::object();
    body["email"] = report.email;
    body["ext"] = nlohmann::json::object();
    body["instance_id"] = report.instanceId;
    body["language"] = report.language;
    body["message"] = report.message;
    body["method"] = "feedback";
    body["name"] = report.name;
    body["os"] = asJsonObject(report.os);
    body["product"] = report.product;
    body["subject"] = report.subject;
    body["unique_id"] = report.uniqueId;
    body["version"] = report.version;
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<Attachment> attachmentsFor(const fs::path& logFile, const fs::path& stateDirectory, bool crashDumpAgreed) {
    std::vector<Attachment> attachments;
    std::error_code error;
    if (const auto size = fs::file_size(logFile, error); !error) {
        const bool cut = size > feedbackLogTail;
        if (auto text = readFrom(logFile, cut ? size - feedbackLogTail : 0)) {
            // A line cut in two may have lost the word that marks its secret; it goes out whole or not at all.
            if (const auto lineEnd = text->find('\n'); cut && lineEnd != std::string::npos) {
                text->erase(0, lineEnd + 1);
            }
            attachments.push_back({asUtf8(logFile.filename()), shortenBuildPaths(redact(*text))});
        }
    }
    if (const auto report = newestCrashFile(stateDirectory, ".txt")) {
        if (auto text = readFrom(*report, 0)) {
            attachments.push_back({asUtf8(report->filename()), shortenBuildPaths(redact(*text))});
        }
    }
    // A dump is a copy of the phone's memory and may hold call details: it goes only with the user's
    // own agreement, and with the secrets the log would hide hidden in it too.
    if (crashDumpAgreed) {
        if (const auto dump = newestCrashFile(stateDirectory, ".dmp")) {
            if (auto bytes = readFrom(*dump, 0)) {
                attachments.push_back({asUtf8(dump->filename()), redact(*bytes)});
            }
        }
    }
    return attachments;
}

FileRoute somewhereFrom(std::string_view answer) {
    const auto document = json_guard::parsed(answer);
    FileRoute route{textAt(document, "url"), textAt(document, "auth")};
    if (!route.url.starts_with('/') || route.auth.empty()) {
        return {};
    }
    return route;
}

bool TelemetryService::sendFeedback(FeedbackReport report, std::vector<Attachment> attachments,
                                    const std::function<bool()>& cancelled) {
    std::string country;
    {
        std::lock_guard lock(mutex_);
        country = country_;
        report.uniqueId = makeUuid();
        report.version = std::string(versionString()) + "-" + std::string(platformName());
        report.language = language_;
        report.instanceId = store_.instanceId();
        report.os = facts_;
    }
    const std::string body = asJson(report);
    const auto taken = postToFirstTaker(country, body, cancelled);
    if (!taken) {
        if (!(cancelled && cancelled())) {
            Logger::instance().log(LogLevel::warning, "telemetry", "no host took the message");
        }
        return false;
    }
    const std::string host = hostOf(taken->endpoint);
    Logger::instance().log(LogLevel::info, "telemetry", "a message was delivered", {{"host", host}});
    if (!attachments.empty()) {
        putTheFiles(host, taken->response.body, attachments, cancelled);
    }
    return true;
}

void TelemetryService::putTheFiles(const std::string& host, const std::string& answer,
                                   const std::vector<Attachment>& files, const std::function<bool()>& cancelled) {
    const FileRoute route = somewhereFrom(answer);
    if (route.url.empty()) {
        Logger::instance().log(LogLevel::debug, "telemetry", "the message was taken and no route for its files came back");
        return;
    }
    for (const Attachment& file : files) {
        if (cancelled && cancelled()) {
            return;
        }
        HttpRequest request;
        request.verb = HttpVerb::put;
        request.url = host + route.url + "/" + file.name;
        request.headers.emplace_back("Authorization", headerSafeValue(route.auth));
        request.body = file.content;
        request.contentType = "application/octet-stream";
        request.timeoutSeconds = fileTimeoutSeconds;
        const HttpResponse response = client_.send(request, cancelled);
        const std::string bytes = std::to_string(file.content.size());
        if (isSuccess(response.status)) {
            Logger::instance().log(LogLevel::debug, "telemetry", "a file went with the message",
                                   {{"file", file.name}, {"bytes", bytes}});
        } else {
            Logger::instance().log(LogLevel::warning, "telemetry", "a file could not be sent with the message",
                                   {{"file", file.name}, {"bytes", bytes}});
        }
    }
}

}  // namespace tovalin::core
