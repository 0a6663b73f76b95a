// The settings view model's dealings with the desktop: what happens at login and on closing, who
// opens telephone links, and the keyboard shortcuts with what the desktop made of them.
#include <QKeySequence>
#include <QMetaObject>
#include <QVariantMap>

#include <algorithm>

#include "settings_view_model.h"

namespace tovalin::ui {

SettingsViewModel::~SettingsViewModel() {
    // A claim still running answers this object; it must be over before the object goes.
    if (linkClaim_ && linkClaim_->joinable()) {
        linkClaim_->join();
    }
}

// Start-up.

void SettingsViewModel::chooseStartup(const core::StartupSettings& wanted) {
    if (wanted == startup_) {
        return;
    }
    startup_ = wanted;
    emit startupChanged();
    leave(storeStartup_, startup_);
}

void SettingsViewModel::setCloseToTray(bool value) {
    core::StartupSettings wanted = startup_;
    wanted.closeToTray = value;
    chooseStartup(wanted);
}

void SettingsViewModel::setAutostart(bool value) {
    core::StartupSettings wanted = startup_;
    wanted.autostart = value;
    chooseStartup(wanted);
}

void SettingsViewModel::setStartMinimised(bool value) {
    core::StartupSettings wanted = startup_;
    wanted.startMinimised = value;
    chooseStartup(wanted);
}

void SettingsViewModel::setMenuEntry(bool wanted) {
    core::StartupSettings changed = startup_;
    changed.menuEntry = wanted ? core::MenuEntry::wanted : core::MenuEntry::notWanted;
    chooseStartup(changed);
}

void SettingsViewModel::setCallLinkDialsAtOnce(bool value) {
    core::StartupSettings wanted = startup_;
    wanted.callLinkDialsAtOnce = value;
    chooseStartup(wanted);
}

void SettingsViewModel::applyStartup(const core::StartupSettings& settings) {
    if (settings == startup_) {
        return;
    }
    startup_ = settings;
    emit startupChanged();
}

void SettingsViewModel::thisRunsFromAnImage(bool fromAnImage) {
    if (fromAnImage == fromAnImage_) {
        return;
    }
    fromAnImage_ = fromAnImage;
    emit startupChanged();
}

// Links.

void SettingsViewModel::linksAre(const LinkState& state) {
    if (state == links_) {
        return;
    }
    links_ = state;
    emit linksChanged();
}

void SettingsViewModel::answersLinksThrough(ILinkHandler* handler) {
    linkHandler_ = handler;
    refreshLinks();
}

void SettingsViewModel::refreshLinks() {
    // Reading the state reads a few small files; only the claim runs the desktop's tool.
    linksAre(linkHandler_ != nullptr ? linkHandler_->state() : LinkState{});
}

void SettingsViewModel::claimLinks() {
    if (linkHandler_ == nullptr || claimingLinks()) {
        return;
    }
    ILinkHandler* handler = linkHandler_;
    linkClaim_ = std::make_unique<std::thread>([this, handler] {
        (void)handler->claim();
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (linkClaim_ && linkClaim_->joinable()) {
                    linkClaim_->join();
                }
                linkClaim_.reset();
                // The refreshed state is what the page shows, whatever the claim answered.
                refreshLinks();
            },
            Qt::QueuedConnection);
    });
}

// Hotkeys.

QVariantList SettingsViewModel::hotkeys() const {
    const std::vector<core::HotkeyAction> clashing = clashingHotkeys(hotkeys_);
    QVariantList rows;
    for (const core::Hotkey& hotkey : hotkeys_) {
        const auto grab = grabs_.find(hotkey.action);
        rows.append(QVariantMap{
            {QStringLiteral("action"), QVariant::fromValue(static_cast<Action>(hotkey.action))},
            {QStringLiteral("sequence"), QString::fromStdString(hotkey.sequence)},
            {QStringLiteral("global"), hotkey.global},
            {QStringLiteral("clashing"),
             std::find(clashing.begin(), clashing.end(), hotkey.action) != clashing.end()},
            {QStringLiteral("grab"), QVariant::fromValue(grab != grabs_.end() ? grab->second : Grab::Working)},
        });
    }
    return rows;
}

void SettingsViewModel::chooseHotkeys(std::vector<core::Hotkey> wanted) {
    hotkeys_ = std::move(wanted);
    emit hotkeysChanged();
    leave(storeHotkeys_, core::HotkeySettings{hotkeys_});
}

void SettingsViewModel::bindHotkey(Action action, const QString& sequence) {
    const std::string chord = normaliseHotkey(sequence.toStdString());
    std::vector<core::Hotkey> wanted = hotkeys_;
    const auto entry = std::find_if(wanted.begin(), wanted.end(), [&](const core::Hotkey& hotkey) {
        return hotkey.action == static_cast<core::HotkeyAction>(action);
    });
    if (entry == wanted.end()) {
        return;
    }
    // An emptied chord also takes its "everywhere" flag with it.
    if (chord == entry->sequence && !(chord.empty() && entry->global)) {
        return;
    }
    entry->sequence = chord;
    if (chord.empty()) {
        entry->global = false;
    }
    chooseHotkeys(std::move(wanted));
}

void SettingsViewModel::setHotkeyGlobal(Action action, bool global) {
    std::vector<core::Hotkey> wanted = hotkeys_;
    const auto entry = std::find_if(wanted.begin(), wanted.end(), [&](const core::Hotkey& hotkey) {
        return hotkey.action == static_cast<core::HotkeyAction>(action);
    });
    if (entry == wanted.end() || entry->global == global) {
        return;
    }
    entry->global = global;
    chooseHotkeys(std::move(wanted));
}

void SettingsViewModel::resetHotkeys() {
    std::vector<core::Hotkey> defaults = defaultHotkeys();
    if (defaults == hotkeys_) {
        return;
    }
    chooseHotkeys(std::move(defaults));
}

void SettingsViewModel::setCapturingKeys(bool capturing) {
    if (capturing == capturingKeys_) {
        return;
    }
    capturingKeys_ = capturing;
    emit capturingKeysChanged();
    // The shell gives the global chords back while the page waits for a key, and takes them again.
    emit hotkeysChanged();
}

QString SettingsViewModel::sequenceFor(int key, int modifiers) const {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_AltGr:
        case Qt::Key_unknown:
            return {};
        default:
            break;
    }
    const QKeyCombination chord(Qt::KeyboardModifiers::fromInt(modifiers & Qt::KeyboardModifierMask),
                                static_cast<Qt::Key>(key));
    return QKeySequence(chord).toString(QKeySequence::PortableText);
}

SettingsViewModel::KeyProblem SettingsViewModel::checkSequence(const QString& sequence) const {
    switch (checkHotkey(sequence.toStdString())) {
        case 0:
            return KeyProblem::None;
        case 2:
            return KeyProblem::NoModifier;
        default:
            return KeyProblem::Unreadable;
    }
}

QString SettingsViewModel::shownSequence(const QString& sequence) const {
    if (sequence.isEmpty()) {
        return {};
    }
    const QString native =
        QKeySequence::fromString(sequence, QKeySequence::PortableText).toString(QKeySequence::NativeText);
    return native.isEmpty() ? sequence : native;
}

void SettingsViewModel::applyHotkeys(const core::HotkeySettings& settings) {
    std::vector<core::Hotkey> plan = planHotkeys(settings.hotkeys);
    if (plan == hotkeys_) {
        return;
    }
    hotkeys_ = std::move(plan);
    emit hotkeysChanged();
}

void SettingsViewModel::applyHotkeyGrabs(std::span<const GrabOutcome> outcomes, bool supported) {
    std::map<core::HotkeyAction, Grab> grabs;
    for (const GrabOutcome& outcome : outcomes) {
        const int number = static_cast<int>(outcome.grab);
        if (number < 0 || number > 3) {
            continue;
        }
        grabs.emplace(outcome.action, static_cast<Grab>(number));  // the first for an action counts
    }
    if (grabs == grabs_ && supported == globalSupported_) {
        return;
    }
    grabs_ = std::move(grabs);
    globalSupported_ = supported;
    emit hotkeysChanged();
}

void SettingsViewModel::announceHotkey(Action action) {
    emit hotkeyActivated(action);
}

}  // namespace tovalin::ui
