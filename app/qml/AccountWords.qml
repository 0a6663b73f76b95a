pragma Singleton
import QtQuick
import Tovalin.ViewModels

// What the account rules refuse, in the words of the settings: the account editor says them of a draft,
// and the window of a stored line that was refused. They keep the settings body's translation context.
QtObject {
    function fieldName(field) {
        void Qt.uiLanguage
        switch (field) {
        case AccountsViewModel.DisplayName: return qsTranslate("SettingsBody", "The name")
        case AccountsViewModel.Username: return qsTranslate("SettingsBody", "The username")
        case AccountsViewModel.AuthUser: return qsTranslate("SettingsBody", "The authentication user")
        case AccountsViewModel.Domain: return qsTranslate("SettingsBody", "The server address")
        case AccountsViewModel.Registrar: return qsTranslate("SettingsBody", "The registrar")
        case AccountsViewModel.OutboundProxy: return qsTranslate("SettingsBody", "The outbound proxy")
        }
        return ""
    }

    function faultText(value, field) {
        void Qt.uiLanguage
        switch (value) {
        case AccountsViewModel.MissingUsername: return qsTranslate("SettingsBody", "This account needs a username.")
        case AccountsViewModel.MissingDomain: return qsTranslate("SettingsBody", "This account needs a server address.")
        case AccountsViewModel.InvalidPort: return qsTranslate("SettingsBody", "A port is a number from 1 to 65535.")
        case AccountsViewModel.InvalidExpiry: return qsTranslate("SettingsBody", "Re-registering happens between 30 seconds and 24 hours apart.")
        case AccountsViewModel.ControlCharacter: return qsTranslate("SettingsBody", "Line breaks, tabs and other control characters cannot go into an account.")
        case AccountsViewModel.TooLong: return qsTranslate("SettingsBody", "%1 is longer than 256 bytes.").arg(fieldName(field))
        case AccountsViewModel.InvalidHost:
            if (field === AccountsViewModel.Registrar)
                return qsTranslate("SettingsBody", "The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.")
            if (field === AccountsViewModel.OutboundProxy)
                return qsTranslate("SettingsBody", "The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.")
            return qsTranslate("SettingsBody", "The server address is a host name such as sip.example.com or an IP address, nothing more.")
        }
        return ""
    }
}
