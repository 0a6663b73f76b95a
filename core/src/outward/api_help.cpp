#include "tovalin/core/outward/api_help.h"

#include <nlohmann/json.hpp>

#include <cinttypes>
#include <cstdio>
#include <set>

namespace tovalin::core {

namespace {

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

std::string routeLine(const ApiRoute& route) {
    std::string line = "<tr><td><code>" + escaped(route.method) + "</code></td><td>";
    const std::string path = escaped(route.path);
    if (route.method == "GET" && route.path.find("{id}") == std::string::npos) {
        line += "<a href=\"" + path + "\"><code>" + path + "</code></a>";
    } else {
        line += "<code>" + path + "</code>";
    }
    line += "</td><td>" + escaped(route.summary) + "</td></tr>";
    return line;
}

constexpr std::string_view kPageHead =
    "<!doctype html>\n"
    "<html lang=\"en\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<title>Tovalin API</title>\n"
    "<style>\n"
    ":root{--fg:#222;--bg:#fff;--code:#f2f2f2;--link:#0645ad;--rule:rgba(0,0,0,.15)}\n"
    "@media(prefers-color-scheme:dark){:root{--fg:#ddd;--bg:#1b1b1b;--code:#2a2a2a;--link:#7ab7ff;--rule:rgba(255,255,"
    "255,.18)}}\n"
    "body{font:14px/1.5 "
    "system-ui,sans-serif;margin:2rem auto;max-width:52rem;padding:0 1rem;color:var(--fg);background:var(--bg)}\n"
    "a{color:var(--link)}\n"
    "h1{font-size:1.3rem}table{border-collapse:collapse;width:100%}\n"
    "td,th{text-align:left;padding:.35rem .6rem;border-bottom:1px solid var(--rule);vertical-align:top}\n"
    "code{font-family:ui-monospace,monospace;background:var(--code);padding:.1rem .3rem;border-radius:3px}\n"
    "p{opacity:.8}\n"
    "</style>\n"
    "</head>\n"
    "<body>\n"
    "<h1>Tovalin API</h1>\n"
    "<p>Everything this telephone can be told to do, from this machine only. Answers are JSON.</p>\n";

}  // namespace

std::string apiHelpPage(const std::vector<ApiRoute>& routes, bool authorised) {
    std::string page(kPageHead);
    if (authorised) {
        page += "<p>You are authorised: everything below is available.</p>\n";
    } else {
        // Control and personal data need the token too, so a caller without it sees little.
        page += "<p>Without the authorization token only the endpoints below are open to you. Send the token in the "
                "<code>Authorization</code> header to see the others.</p>\n";
    }
    page += "<table>\n<tr><th>Method</th><th>Endpoint</th><th>What it does</th></tr>\n";
    std::set<std::string> shown;
    for (const ApiRoute& first : routes) {
        if (!shown.insert(first.resource).second) {
            continue;
        }
        for (const ApiRoute& route : routes) {
            if (route.resource == first.resource) {
                page += routeLine(route) + "\n";
            }
        }
    }
    page += "</table>\n"
            "<p>Identifiers are the ones the phone gives out: a call's id from <code>/calls</code>, an account's from "
            "<code>/accounts</code>.</p>\n"
            "</body>\n"
            "</html>\n";
    return page;
}

std::string metricsJson(const std::vector<MetricReading>& readings) {
    std::string out = "[";
    for (const MetricReading& reading : readings) {
        if (out.size() > 1) {
            out += ",";
        }
        // Written member by member: the members keep this order, not the library's sorted one.
        auto text = [](const std::string& value) {
            return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        };
        out += "{\"help\":" + text(reading.help) + ",\"name\":" + text(reading.name) +
               ",\"type\":" + text(std::string(toString(reading.kind))) +
               ",\"value\":" + nlohmann::json(reading.value).dump() + "}";
    }
    return out + "]";
}

std::string prometheusText(const std::vector<MetricReading>& readings) {
    std::string out;
    for (const MetricReading& reading : readings) {
        const std::string kind(toString(reading.kind));
        out += "# HELP " + reading.name + " " + reading.help + "\n";
        out += "# TYPE " + reading.name + " " + kind + "\n";
        char value[400];  // "%f" of the largest double is 316 characters
        const double v = reading.value;
        // Compared in range first: casting a value outside it would be undefined.
        if (v >= -9.2233720368547758e18 && v < 9.2233720368547758e18 &&
            static_cast<double>(static_cast<std::int64_t>(v)) == v) {
            std::snprintf(value, sizeof value, "%" PRId64, static_cast<std::int64_t>(v));
        } else {
            std::snprintf(value, sizeof value, "%f", v);
        }
        out += reading.name + " " + value + "\n";
    }
    return out;
}

bool wantsPlainText(std::string_view accept) {
    return accept.find("text/plain") != std::string_view::npos;
}

}  // namespace tovalin::core
