#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovalin::core {

// One key of the busy-lamp field.
struct PhoneButton {
    std::string id;  // "button-" and a number
    std::string title;
    std::string number;
    std::string account;  // empty: the dial account
    bool watched = false;

    friend bool operator==(const PhoneButton&, const PhoneButton&) = default;
};

enum class LineState : std::int32_t {
    none = 0,  // no state heard
    idle = 1,
    ringing = 2,
    busy = 3,
};

// "unknown" for none and anything outside the table.
std::string_view toString(LineState state);
// Exactly "idle", "ringing" or "busy"; none for anything else.
LineState lineStateFrom(std::string_view text);

// Why a key's line is not being reported.
enum class WatchTrouble : std::int32_t {
    none = 0,
    noLine = 1,      // no registered account to watch on
    asking = 2,      // subscribed, no state yet
    noSuchLine = 3,  // the switch does not know the line
    refused = 4,     // the switch refused the subscription
    silent = 5,      // failed otherwise; the switch does not report
};

// "silent" for anything outside the table.
std::string_view toString(WatchTrouble trouble);
std::optional<WatchTrouble> parseWatchTrouble(std::string_view text);
// The trouble a failed subscription's SIP status stands for.
WatchTrouble troubleFrom(std::int32_t statusCode);

// What a key shows.
struct LampState {
    LineState line = LineState::none;
    WatchTrouble trouble = WatchTrouble::none;

    friend bool operator==(const LampState&, const LampState&) = default;
};

struct WatchedDialog {
    std::string id;
    LineState state = LineState::none;

    friend bool operator==(const WatchedDialog&, const WatchedDialog&) = default;
};

// One parsed dialog-info notification.
struct DialogInfoNotice {
    bool full = false;  // the full state rather than a change
    std::vector<WatchedDialog> dialogs;
};

// The dialogs known on one watched line, in the order first heard.
class WatchedLine {
public:
    // Returns the line's state after the notice.
    LineState heard(const DialogInfoNotice& notice);
    // Busy over ringing over idle; idle when no dialog is known.
    LineState showing() const;
    void forget() { dialogs_.clear(); }

    const std::vector<WatchedDialog>& dialogs() const { return dialogs_; }

private:
    std::vector<WatchedDialog> dialogs_;
};

// The dialog-event subscriptions of the SIP backend.
class ILineWatchBackend {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void onLineState(const std::string& key, LineState state) = 0;
        virtual void onWatchFailed(const std::string& key, std::int32_t statusCode) = 0;
    };

    virtual ~ILineWatchBackend() = default;
    virtual void setLineWatchObserver(Observer* observer) = 0;
    // Reports come back under the key.
    virtual void watchLine(const std::string& key, const std::string& accountId, const std::string& uri) = 0;
    virtual void stopWatching(const std::string& key) = 0;
};

// Decides which keys' lines are watched, on which account, and what each lamp shows. Lives on the
// engine loop thread; the backend posts its reports there.
class BusyLampController final : public ILineWatchBackend::Observer {
public:
    using LampCallback = std::function<void(const std::string& key, const LampState& lamp)>;
    using UriFunction = std::function<std::string(const std::string& number, const std::string& accountId)>;

    struct Watch {
        std::string account;
        std::string uri;

        friend bool operator==(const Watch&, const Watch&) = default;
    };

    // An empty uriFor watches the number as it is.
    BusyLampController(ILineWatchBackend& backend, LampCallback onLamp, UriFunction uriFor);
    // Leaves the backend without an observer, then stops every watch in key order.
    ~BusyLampController() override;

    BusyLampController(const BusyLampController&) = delete;
    BusyLampController& operator=(const BusyLampController&) = delete;

    // An empty list when lamps are switched off.
    void setButtons(std::vector<PhoneButton> buttons, std::string dialAccount);
    void setAccountRegistered(const std::string& accountId, bool registered);

    const PhoneButton* find(const std::string& key) const;
    // {none, none} for a key without a lamp.
    LampState stateOf(const std::string& key) const;
    std::map<std::string, LampState> states() const { return lamps_; }
    // Stores the lamp and tells the callback, unless the key already shows it.
    void report(const std::string& key, const LampState& lamp);

    void onLineState(const std::string& key, LineState state) override;
    void onWatchFailed(const std::string& key, std::int32_t statusCode) override;

    const std::map<std::string, Watch>& watches() const { return watches_; }

private:
    void reconcile();

    ILineWatchBackend& backend_;
    LampCallback onLamp_;
    UriFunction uriFor_;
    std::vector<PhoneButton> buttons_;
    std::string dialAccount_;
    std::set<std::string> registered_;
    std::map<std::string, Watch> watches_;
    std::map<std::string, LampState> lamps_;
};

// A key can be used when it has a number to dial.
bool isUsable(const PhoneButton& button);
// The title, or the number when the title is empty.
std::string buttonLabel(const PhoneButton& button);
// One past the highest "button-<number>" in use; gaps are not reused.
std::string nextButtonId(std::span<const PhoneButton> buttons);

}  // namespace tovalin::core
