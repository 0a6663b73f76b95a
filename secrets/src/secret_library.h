// libsecret, loaded the first time the keyring is asked rather than with the program: it brings
// GLib, GObject and GIO and the libraries behind them, over two megabytes of memory (and GLib's
// own threads) that a program given its password, or keeping passwords in the sealed file, never
// uses. Every call into libsecret and GLib goes through this table; the headers give the types.
#pragma once

#include <libsecret/secret.h>

namespace tovalin::secrets {

#define TOVALIN_SECRET_FUNCTIONS(X) \
    X(g_bus_get_sync) \
    X(g_cancellable_cancel) \
    X(g_cancellable_new) \
    X(g_dbus_connection_call_sync) \
    X(g_dbus_error_quark) \
    X(g_error_free) \
    X(g_free) \
    X(g_hash_table_insert) \
    X(g_hash_table_new_full) \
    X(g_hash_table_unref) \
    X(g_io_error_quark) \
    X(g_list_append) \
    X(g_list_free) \
    X(g_list_free_full) \
    X(g_object_unref) \
    X(g_str_equal) \
    X(g_str_hash) \
    X(g_strdup) \
    X(g_utf8_validate_len) \
    X(g_variant_get) \
    X(g_variant_get_child_value) \
    X(g_variant_get_strv) \
    X(g_variant_new) \
    X(g_variant_unref) \
    X(secret_collection_for_alias_sync) \
    X(secret_collection_get_locked) \
    X(secret_error_get_quark) \
    X(secret_item_create_sync) \
    X(secret_item_delete_sync) \
    X(secret_item_get_locked) \
    X(secret_item_get_secret) \
    X(secret_item_load_secret_sync) \
    X(secret_item_set_secret_sync) \
    X(secret_service_get_type) \
    X(secret_service_open_sync) \
    X(secret_service_search_sync) \
    X(secret_service_unlock_sync) \
    X(secret_value_get) \
    X(secret_value_new) \
    X(secret_value_unref)

struct SecretLibrary {
#define TOVALIN_SECRET_POINTER(name) decltype(&::name) name = nullptr;
    TOVALIN_SECRET_FUNCTIONS(TOVALIN_SECRET_POINTER)
#undef TOVALIN_SECRET_POINTER
};

// Loads the library once, on whichever thread asks first; null when it is not there (or lacks a
// function).
const SecretLibrary* loadSecretLibrary();

}  // namespace tovalin::secrets
