#include "secret_service_store.h"

#include <memory>
#include <optional>
#include <string>

#include "secret_library.h"
#include "tovalin/core/foundation/logger.h"

namespace tovalin::secrets {
namespace {

// The library, loaded already: only code reached after a successful load calls this.
const SecretLibrary& lib() {
    return *loadSecretLibrary();
}

bool matches(const GError* error, GQuark domain, int code) {
    return error->domain == domain && error->code == code;
}

// Owners of what GLib and libsecret hand out, released on every path.
struct GlibDeleter {
    void operator()(GHashTable* table) const { lib().g_hash_table_unref(table); }
    void operator()(SecretValue* value) const { lib().secret_value_unref(value); }
    void operator()(GList* objects) const { lib().g_list_free_full(objects, lib().g_object_unref); }
    void operator()(SecretService* object) const { lib().g_object_unref(object); }
    void operator()(SecretCollection* object) const { lib().g_object_unref(object); }
    void operator()(SecretItem* object) const { lib().g_object_unref(object); }
    void operator()(GDBusConnection* object) const { lib().g_object_unref(object); }
    void operator()(GVariant* value) const { lib().g_variant_unref(value); }
};
template <typename T>
using Owned = std::unique_ptr<T, GlibDeleter>;

// Collects a GError through its out pointer and owns it afterwards.
class ErrorSlot {
public:
    ErrorSlot() = default;
    ErrorSlot(const ErrorSlot&) = delete;
    ErrorSlot& operator=(const ErrorSlot&) = delete;
    ~ErrorSlot() {
        if (error_ != nullptr) {
            lib().g_error_free(error_);
        }
    }
    GError** out() { return &error_; }
    const GError* get() const { return error_; }

private:
    GError* error_ = nullptr;
};

const SecretSchema& credentialSchema() {
    static const SecretSchema schema = [] {
        SecretSchema made{};
        made.name = "org.freedesktop.Secret.Generic";
        made.flags = SECRET_SCHEMA_NONE;
        made.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return schema;
}

SecretStatus statusOf(const GError* error, std::string_view doing) {
    if (error == nullptr) {
        return SecretStatus::failed;
    }
    if (error->domain == lib().secret_error_get_quark()) {
        if (error->code == SECRET_ERROR_IS_LOCKED) {
            return SecretStatus::denied;
        }
        if (error->code == SECRET_ERROR_NO_SUCH_OBJECT) {
            return SecretStatus::notFound;
        }
    }
    // The service did not answer (stopped, busy, or gone from the bus): not there yet, asked again later.
    if (matches(error, lib().g_io_error_quark(), G_IO_ERROR_TIMED_OUT) ||
        matches(error, lib().g_dbus_error_quark(), G_DBUS_ERROR_NO_REPLY) ||
        matches(error, lib().g_dbus_error_quark(), G_DBUS_ERROR_TIMEOUT) ||
        matches(error, lib().g_dbus_error_quark(), G_DBUS_ERROR_TIMED_OUT) ||
        matches(error, lib().g_dbus_error_quark(), G_DBUS_ERROR_SERVICE_UNKNOWN) ||
        matches(error, lib().g_dbus_error_quark(), G_DBUS_ERROR_NAME_HAS_NO_OWNER)) {
        return SecretStatus::serviceUnavailable;
    }
    if (matches(error, lib().g_io_error_quark(), G_IO_ERROR_CANCELLED) ||
        matches(error, lib().g_io_error_quark(), G_IO_ERROR_PERMISSION_DENIED) ||
        matches(error, lib().g_dbus_error_quark(), G_DBUS_ERROR_ACCESS_DENIED) ||
        matches(error, lib().g_dbus_error_quark(), G_DBUS_ERROR_AUTH_FAILED)) {
        return SecretStatus::denied;
    }
    // The service's own message: it names what failed, never the secret it was handed.
    const core::LogAttribute attributes[] = {{"doing", doing}, {"reason", error->message}};
    core::Logger::instance().log(core::LogLevel::debug, "secrets", "the secret service failed", attributes);
    return SecretStatus::failed;
}

// One call's connection to the service and the query for one name. A fresh service object each
// time, so no cached lock state outlives the call.
class Query {
public:
    Query(std::string_view name, GCancellable* cancellable) : cancellable_(cancellable) {
        // D-Bus carries names as UTF-8 text without NUL bytes; anything else cannot be asked for.
        if (!lib().g_utf8_validate_len(name.data(), name.size(), nullptr)) {
            return;
        }
        name_ = std::string(name);
        const SecretLibrary& api = lib();
        attributes_.reset(api.g_hash_table_new_full(api.g_str_hash, api.g_str_equal, api.g_free, api.g_free));
        api.g_hash_table_insert(attributes_.get(), api.g_strdup("service"), api.g_strdup(keychainServiceName().c_str()));
        api.g_hash_table_insert(attributes_.get(), api.g_strdup("account"), api.g_strdup(name_.c_str()));
    }

    // ok when the service answered; the status to give otherwise.
    SecretStatus connect(std::string_view doing) {
        if (attributes_ == nullptr) {
            return SecretStatus::failed;
        }
        ErrorSlot error;
        service_.reset(lib().secret_service_open_sync(lib().secret_service_get_type(), nullptr,
                                                      SECRET_SERVICE_OPEN_SESSION, cancellable_,
                                                      error.out()));
        return service_ != nullptr ? SecretStatus::ok : statusOf(error.get(), doing);
    }

    // The default collection, or none when the service has no such alias.
    SecretStatus defaultCollection(Owned<SecretCollection>& collection, std::string_view doing) {
        ErrorSlot error;
        collection.reset(lib().secret_collection_for_alias_sync(
            service_.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, cancellable_, error.out()));
        return error.get() == nullptr ? SecretStatus::ok : statusOf(error.get(), doing);
    }

    // A locked object is offered to the keyring's unlock prompt; a refused prompt is denied.
    SecretStatus unlock(gpointer object, bool locked, std::string_view doing) {
        if (!locked) {
            return SecretStatus::ok;
        }
        GList* objects = lib().g_list_append(nullptr, object);
        ErrorSlot error;
        const gint unlocked =
            lib().secret_service_unlock_sync(service_.get(), objects, cancellable_, nullptr, error.out());
        lib().g_list_free(objects);
        if (error.get() != nullptr) {
            const auto status = statusOf(error.get(), doing);
            return status == SecretStatus::notFound ? SecretStatus::denied : status;
        }
        return unlocked > 0 ? SecretStatus::ok : SecretStatus::denied;
    }

    // The default collection's lock state decides between denied and not-found: a locked keyring
    // may hide what it holds. Without the prompt a locked one is denied.
    SecretStatus unlockDefaultCollection(std::string_view doing, bool offerPrompt = true) {
        Owned<SecretCollection> collection;
        if (const auto status = defaultCollection(collection, doing); status != SecretStatus::ok) {
            return status;
        }
        if (collection == nullptr) {
            return SecretStatus::ok;
        }
        const bool locked = lib().secret_collection_get_locked(collection.get());
        if (!offerPrompt) {
            return locked ? SecretStatus::denied : SecretStatus::ok;
        }
        return unlock(collection.get(), locked, doing);
    }

    SecretStatus search(SecretSearchFlags flags, Owned<GList>& items, std::string_view doing) {
        ErrorSlot error;
        items.reset(lib().secret_service_search_sync(service_.get(), &credentialSchema(), attributes_.get(),
                                                     flags, cancellable_, error.out()));
        return error.get() == nullptr ? SecretStatus::ok : statusOf(error.get(), doing);
    }

    SecretService* service() const { return service_.get(); }
    GHashTable* attributes() const { return attributes_.get(); }
    const std::string& name() const { return name_; }
    GCancellable* cancellable() const { return cancellable_; }

private:
    GCancellable* cancellable_;
    std::string name_;
    Owned<GHashTable> attributes_;
    Owned<SecretService> service_;
};

Owned<SecretValue> valueOf(std::string_view secret) {
    return Owned<SecretValue>(lib().secret_value_new(secret.empty() ? "" : secret.data(),
                                               static_cast<gssize>(secret.size()), "text/plain"));
}

// The secret service's name on the session bus.
constexpr const char* kServiceName = "org.freedesktop.secrets";

// One of the bus's own methods, answered by the bus itself (never by the service, which may be
// stopped or busy); null when the bus gave no answer within the time.
GVariant* askTheBus(GDBusConnection* bus, const char* method, GVariant* arguments, const char* replyType) {
    ErrorSlot error;
    // A GVariantType is its type string; the checking macro would call into GLib directly.
    const auto within = static_cast<gint>(SecretServiceStore::probeTimeout.count());
    return lib().g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                             "org.freedesktop.DBus", method, arguments,
                                             reinterpret_cast<const GVariantType*>(replyType),
                                             G_DBUS_CALL_FLAGS_NONE, within, nullptr, error.out());
}

// Whether the session bus starts the service when it is asked for; nothing when the bus did not say.
std::optional<bool> startable(GDBusConnection* bus) {
    const Owned<GVariant> names(askTheBus(bus, "ListActivatableNames", nullptr, "(as)"));
    if (names == nullptr) {
        return std::nullopt;
    }
    const Owned<GVariant> list(lib().g_variant_get_child_value(names.get(), 0));
    gsize count = 0;
    const gchar** each = lib().g_variant_get_strv(list.get(), &count);
    bool found = false;
    for (gsize at = 0; at < count && !found; ++at) {
        found = std::string_view(each[at]) == kServiceName;
    }
    lib().g_free(static_cast<gpointer>(each));
    return found;
}

// Whether the service's name has an owner now; nothing when the bus did not say.
std::optional<bool> owned(GDBusConnection* bus) {
    const Owned<GVariant> answer(
        askTheBus(bus, "NameHasOwner", lib().g_variant_new("(s)", kServiceName), "(b)"));
    if (answer == nullptr) {
        return std::nullopt;
    }
    gboolean has = FALSE;
    lib().g_variant_get(answer.get(), "(b)", &has);
    return has != FALSE;
}

}  // namespace

SecretServiceStore::~SecretServiceStore() {
    if (cancellable_ != nullptr) {
        lib().g_object_unref(cancellable_);
    }
}

GCancellable* SecretServiceStore::cancellable() const {
    const std::lock_guard lock(cancellableLock_);
    if (givenUp_) {
        return nullptr;
    }
    if (cancellable_ == nullptr) {
        cancellable_ = lib().g_cancellable_new();
    }
    return cancellable_;
}

void SecretServiceStore::giveUp() {
    const std::lock_guard lock(cancellableLock_);
    givenUp_ = true;
    // Made only once the library was loaded. A sync call under way ends with its cancellation, and an
    // unlock prompt is dismissed.
    if (cancellable_ != nullptr) {
        lib().g_cancellable_cancel(cancellable_);
    }
}

std::optional<std::string> SecretServiceStore::password(std::string_view name) const {
    std::string secret;
    if (fetch(name, secret) != SecretStatus::ok) {
        return std::nullopt;
    }
    return secret;
}

// Only the bus is asked, which answers for a service that is stopped, busy with its start or waiting on
// an unlock prompt: such a service is there, and is asked again whenever a secret is needed.
bool SecretServiceStore::available() const {
    if (loadSecretLibrary() == nullptr || givenUp_) {
        return false;
    }
    ErrorSlot error;
    const Owned<GDBusConnection> bus(lib().g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.out()));
    if (bus == nullptr) {
        return false;
    }
    // A bus that does not say cannot tell that there is none.
    return owned(bus.get()).value_or(true) || startable(bus.get()).value_or(true);
}

SecretStatus SecretServiceStore::store(std::string_view name, std::string_view secret) {
    if (loadSecretLibrary() == nullptr) {
        return SecretStatus::serviceUnavailable;
    }
    GCancellable* const stop = cancellable();
    if (stop == nullptr) {
        return SecretStatus::denied;
    }
    Query query(name, stop);
    if (const auto status = query.connect("store"); status != SecretStatus::ok) {
        return status;
    }
    Owned<GList> items;
    if (const auto status = query.search(SECRET_SEARCH_NONE, items, "store"); status != SecretStatus::ok) {
        return status;
    }
    const auto value = valueOf(secret);
    ErrorSlot error;
    if (items != nullptr) {
        // Only the data of an existing item changes; its label and place stay.
        auto* item = static_cast<SecretItem*>(items->data);
        if (const auto status = query.unlock(item, lib().secret_item_get_locked(item), "store");
            status != SecretStatus::ok) {
            return status;
        }
        if (!lib().secret_item_set_secret_sync(item, value.get(), stop, error.out())) {
            return statusOf(error.get(), "store");
        }
        return SecretStatus::ok;
    }
    Owned<SecretCollection> collection;
    if (const auto status = query.defaultCollection(collection, "store"); status != SecretStatus::ok) {
        return status;
    }
    if (collection == nullptr) {
        return SecretStatus::failed;
    }
    if (const auto status =
            query.unlock(collection.get(), lib().secret_collection_get_locked(collection.get()), "store");
        status != SecretStatus::ok) {
        return status;
    }
    const std::string label = keychainServiceName() + ": " + query.name();
    Owned<SecretItem> created(lib().secret_item_create_sync(collection.get(), &credentialSchema(),
                                                            query.attributes(), label.c_str(), value.get(),
                                                            SECRET_ITEM_CREATE_NONE, stop, error.out()));
    return created != nullptr ? SecretStatus::ok : statusOf(error.get(), "store");
}

SecretStatus SecretServiceStore::erase(std::string_view name) {
    if (loadSecretLibrary() == nullptr) {
        return SecretStatus::serviceUnavailable;
    }
    GCancellable* const stop = cancellable();
    if (stop == nullptr) {
        return SecretStatus::denied;
    }
    Query query(name, stop);
    if (const auto status = query.connect("erase"); status != SecretStatus::ok) {
        return status;
    }
    if (const auto status = query.unlockDefaultCollection("erase"); status != SecretStatus::ok) {
        return status;
    }
    Owned<GList> items;
    if (const auto status = query.search(SECRET_SEARCH_ALL, items, "erase"); status != SecretStatus::ok) {
        return status;
    }
    if (items == nullptr) {
        return SecretStatus::notFound;
    }
    for (GList* at = items.get(); at != nullptr; at = at->next) {
        auto* item = static_cast<SecretItem*>(at->data);
        if (const auto status = query.unlock(item, lib().secret_item_get_locked(item), "erase");
            status != SecretStatus::ok) {
            return status;
        }
        ErrorSlot error;
        if (!lib().secret_item_delete_sync(item, stop, error.out())) {
            return statusOf(error.get(), "erase");
        }
    }
    return SecretStatus::ok;
}

SecretStatus SecretServiceStore::fetch(std::string_view name, std::string& secret) const {
    return read(name, secret, true);
}

SecretStatus SecretServiceStore::peek(std::string_view name, std::string& secret) const {
    return read(name, secret, false);
}

SecretStatus SecretServiceStore::read(std::string_view name, std::string& secret, bool offerPrompt) const {
    if (loadSecretLibrary() == nullptr) {
        return SecretStatus::serviceUnavailable;
    }
    GCancellable* const stop = cancellable();
    if (stop == nullptr) {
        return SecretStatus::denied;
    }
    Query query(name, stop);
    if (const auto status = query.connect("fetch"); status != SecretStatus::ok) {
        return status;
    }
    if (const auto status = query.unlockDefaultCollection("fetch", offerPrompt); status != SecretStatus::ok) {
        return status;
    }
    Owned<GList> items;
    if (const auto status = query.search(SECRET_SEARCH_NONE, items, "fetch"); status != SecretStatus::ok) {
        return status;
    }
    if (items == nullptr) {
        return SecretStatus::notFound;
    }
    auto* item = static_cast<SecretItem*>(items->data);
    const bool locked = lib().secret_item_get_locked(item);
    if (const auto status = offerPrompt ? query.unlock(item, locked, "fetch")
                                        : (locked ? SecretStatus::denied : SecretStatus::ok);
        status != SecretStatus::ok) {
        return status;
    }
    ErrorSlot error;
    if (!lib().secret_item_load_secret_sync(item, stop, error.out())) {
        return statusOf(error.get(), "fetch");
    }
    const Owned<SecretValue> value(lib().secret_item_get_secret(item));
    if (value == nullptr) {
        return SecretStatus::failed;
    }
    gsize length = 0;
    const gchar* bytes = lib().secret_value_get(value.get(), &length);
    secret.assign(bytes == nullptr ? "" : bytes, bytes == nullptr ? 0 : length);
    return SecretStatus::ok;
}

}  // namespace tovalin::secrets
