#include "phone_options.h"

#include <charconv>
#include <string_view>
#include <system_error>

#include "terminal_text.h"
#include "tovalin/core/foundation/version.h"

namespace tovalin::cli {
namespace {

// A run of decimal digits only that fits 64 bits; leading zeros are allowed.
std::optional<std::uint64_t> decimal(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The text option's field, or null when the option takes no text.
std::string* textField(std::string_view option, Arguments& arguments) {
    core::AccountConfig& account = arguments.account;
    if (option == "--user") return &account.username;
    if (option == "--domain") return &account.domain;
    if (option == "--account") return &arguments.accountName;
    if (option == "--auth-user") return &account.authUser;
    if (option == "--registrar") return &account.registrar;
    if (option == "--proxy") return &account.outboundProxy;
    if (option == "--transfer-to") return &arguments.transferTarget;
    if (option == "--redial") return &arguments.redialId;
    if (option == "--call") return &arguments.callTarget;
    return nullptr;
}

bool* flagField(std::string_view option, Arguments& arguments) {
    if (option == "--watch") return &arguments.watch;
    if (option == "--save") return &arguments.save;
    if (option == "--forget") return &arguments.forget;
    if (option == "--all-accounts") return &arguments.allAccounts;
    if (option == "--answer") return &arguments.answer;
    if (option == "--no-audio") return &arguments.noAudio;
    if (option == "--list-audio") return &arguments.listAudio;
    return nullptr;
}

bool takesNumber(std::string_view option) {
    return option == "--port" || option == "--expiry" || option == "--timeout" || option == "--log-level";
}

// Sets a checked number; false (with the message printed) when the port is out of range.
bool setNumber(std::string_view option, std::uint64_t value, Arguments& arguments, std::ostream& err) {
    if (option == "--port") {
        if (value == 0 || value > 65535) {
            err << "Port out of range: " << value << '\n';
            return false;
        }
        arguments.account.port = static_cast<std::uint16_t>(value);
    } else if (option == "--expiry") {
        arguments.account.expirySeconds = static_cast<std::int64_t>(value);
    } else if (option == "--timeout") {
        arguments.timeout = static_cast<std::int64_t>(value);
    } else {
        arguments.logLevel = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    return true;
}

}  // namespace

std::optional<int> readOptions(std::span<const std::string> words, Arguments& arguments, std::ostream& out,
                               std::ostream& err) {
    constexpr int usageError = 1;
    const bool askedFirst = !words.empty() && (words[0] == "-h" || words[0] == "--help" || words[0] == "--version");
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string& option = words[at];
        // An option that takes a value takes the next word, whatever it looks like.
        const std::string* value = at + 1 < words.size() ? &words[at + 1] : nullptr;
        if (option == "-h" || option == "--help") {
            printUsage(out);
            return askedFirst ? 0 : usageError;
        }
        if (option == "--version") {
            out << "tovalin-cli " << core::versionString() << '\n';
            return askedFirst ? 0 : usageError;
        }
        if (bool* flag = flagField(option, arguments)) {
            *flag = true;
        } else if (std::string* field = textField(option, arguments)) {
            if (value == nullptr || value->empty()) {
                err << "Missing value after " << option << '\n';
                return usageError;
            }
            *field = *value;
            arguments.accountNamed = arguments.accountNamed || option == "--account";
            ++at;
        } else if (option == "--transport") {
            if (value == nullptr || value->empty()) {
                err << "Missing value after " << option << '\n';
                return usageError;
            }
            const auto transport = core::parseTransport(*value);
            if (!transport) {
                err << "Unknown transport: " << printable(*value) << " (expected udp, tcp or tls)\n";
                return usageError;
            }
            arguments.account.transport = *transport;
            ++at;
        } else if (option == "--recordings-in") {
            if (value == nullptr || value->empty()) {
                err << "--recordings-in needs a directory\n";
                return usageError;
            }
            arguments.recordingsFolder = *value;
            ++at;
        } else if (takesNumber(option)) {
            const auto number = value == nullptr ? std::nullopt : decimal(*value);
            if (!number) {
                err << "Expected a number after " << option << '\n';
                return usageError;
            }
            if (!setNumber(option, *number, arguments, err)) {
                return usageError;
            }
            ++at;
        } else {
            err << "Unknown option: " << printable(option) << "\n\n";
            printUsage(out);
            return usageError;
        }
    }
    return std::nullopt;
}

void printUsage(std::ostream& out) {
    out << R"(Usage: tovalin-cli --user <name> --domain <host> [options]
       tovalin-cli contacts|history|recordings ...  (each with --help)

Registers one SIP account, reports every state change, and exits.

Required:
  --user <name>          SIP user part
  --domain <host>        SIP domain

Optional:
  --account <id>         Stored account to use or write (default "cli")
  --all-accounts         Also bring up every other enabled stored account
  --save                 Store the account, and the password in the keyring
  --forget               Remove the stored account and password, then exit
  --auth-user <name>     Authentication name, when it differs from --user
  --registrar <host>     Registrar host, when it differs from --domain
  --port <number>        Registrar port (default 5060)
  --transport <udp|tcp|tls>  Default udp
  --proxy <uri>          Outbound proxy URI
  --expiry <seconds>     Requested registration lifetime (default 300)
  --timeout <seconds>    How long to wait for an outcome (default 30)
  --log-level <0-4>      SIP stack and log file verbosity (default 0)
  --call <target>        Call this number or address once registered
  --answer               Answer every incoming call as soon as it rings
  --transfer-to <target> Where the t key hands the call to
  --recordings-in <dir>  The library the r key records into
  --redial <id>          Make the call in that history row again —
                         `history list` prints the identifiers, and
                         an outgoing row redials what was dialled
  --watch                Stay registered until interrupted
  --list-audio           List the sound devices and exit
  --no-audio             Use no sound device: calls are silent here
  --help, -h             This text
  --version              Print the version and exit

During a call, when run from a terminal: 0-9, * and # are sent
to the far end as DTMF, h holds and resumes, m mutes, q hangs up,
c joins every call into one conference and s splits it again,
t hands the call to --transfer-to and waits to hear whether it
worked — the call stays until the far end says somebody answered,
r starts and stops recording the conversation and prints where
the file went and how long it turned out to be.
Piped or redirected, there are no keys and nothing waits for one.

Call or no call: S prints the settings and anything waiting to
be applied, D lists the sound devices, M moves the microphone
to the next one, R moves the ringer, L turns the level meter on
and off, C moves the next audio format to the head of the list,
X switches the DTMF mechanism, E changes the account's
registration expiry. M, R, C, X and E report when the change can
take effect — at once, at the next call, or when the calls it
would disturb are over. L holds a sound device open for as long
as it is on, which is why it is a key rather than the default.

The password comes from TOVALIN_SIP_PASSWORD, or from the OS
keyring when that is unset. It is deliberately not an argument:
anything on a command line is visible to every process on the
machine through ps.

Given no --user and --domain, the stored account named by --account
is used, so a saved account needs only:
  tovalin-cli --account work

Exit codes: 0 registered, 1 usage, 2 credentials rejected,
3 forbidden, 4 unknown account, 5 registrar unreachable,
6 domain not resolved, 7 server unavailable, 8 timed out,
9 unknown failure, 10 SIP stack failed to start,
11 no password given, or the keyring would not give it up,
12 the server's TLS certificate was refused.
After a call (--call, --answer): 0 the call happened, 20 busy,
21 declined (or do not disturb, too many calls, no call waiting),
22 no answer, 23 no such number, 24 not allowed,
25 no common audio format, 26 the call failed,
27 reached but unavailable, 28 cancelled before it was answered,
29 no sound device for the call.
)";
}

}  // namespace tovalin::cli
