// A name on the test's session bus that takes every method call and answers none, as a service that is
// stopped or a person who never answers a prompt: a secret service that does not answer, or the keyring's
// prompter with a prompt that stands. Its own connection; GDBus hands each call to the filter on its own
// thread, so nothing here needs a main loop.
#pragma once

#include <gio/gio.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

namespace tovalin::testing {

class UnansweredName {
public:
    // Owns the name; `counted` names the method whose calls calls() counts (empty: every one).
    explicit UnansweredName(const char* name, std::string counted = {}) : counted_(std::move(counted)) {
        GError* error = nullptr;
        gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        if (address == nullptr) {
            failed(error);
            return;
        }
        connection_ = g_dbus_connection_new_for_address_sync(
            address,
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        g_free(address);
        if (connection_ == nullptr) {
            failed(error);
            return;
        }
        g_dbus_connection_add_filter(connection_, swallow, this, nullptr);
        GVariant* reply = g_dbus_connection_call_sync(
            connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "RequestName", g_variant_new("(su)", name, 4u), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1,
            nullptr, &error);
        if (reply == nullptr) {
            failed(error);
            return;
        }
        guint32 result = 0;
        g_variant_get(reply, "(u)", &result);
        g_variant_unref(reply);
        owned_ = result == 1;
        if (!owned_) {
            problem_ = "the name has another owner";
        }
    }
    ~UnansweredName() {
        if (connection_ != nullptr) {
            g_dbus_connection_close_sync(connection_, nullptr, nullptr);
            g_object_unref(connection_);
        }
    }
    UnansweredName(const UnansweredName&) = delete;
    UnansweredName& operator=(const UnansweredName&) = delete;

    bool owned() const { return owned_; }
    // Why it does not own the name.
    const std::string& problem() const { return problem_; }
    // How many of the counted calls came so far.
    int calls() const { return calls_.load(); }
    // Whether more than `before` of them came within the limit.
    bool calledAfter(int before, std::chrono::milliseconds limit) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (calls() <= before && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return calls() > before;
    }

private:
    void failed(GError* error) {
        problem_ = error != nullptr ? error->message : "no reason given";
        if (error != nullptr) {
            g_error_free(error);
        }
    }

    static GDBusMessage* swallow(GDBusConnection*, GDBusMessage* message, gboolean incoming, gpointer data) {
        if (incoming && g_dbus_message_get_message_type(message) == G_DBUS_MESSAGE_TYPE_METHOD_CALL) {
            auto* name = static_cast<UnansweredName*>(data);
            if (name->counted_.empty() ||
                g_strcmp0(name->counted_.c_str(), g_dbus_message_get_member(message)) == 0) {
                ++name->calls_;
            }
            g_object_unref(message);
            return nullptr;
        }
        return message;
    }

    std::string counted_;
    GDBusConnection* connection_ = nullptr;
    std::atomic<int> calls_{0};
    bool owned_ = false;
    std::string problem_;
};

}  // namespace tovalin::testing
