// The telephone's settings as settings.json may hold them after a person, another version or a
// broken disk had them: the whole-file form, the owners' sections of the shared document, and each
// settings group on its own. No reader ends the program, and what one reads is written and read
// back as itself (an older schema read back as the one written), so a save never changes what a
// load gave.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "tovalin/core/settings/config_store.h"
#include "tovalin/core/settings/settings_groups_appearance.h"
#include "tovalin/core/settings/settings_groups_application.h"
#include "tovalin/core/settings/settings_groups_integration.h"
#include "tovalin/core/settings/settings_groups_recording.h"

namespace {

using namespace tovalin::core;
using tovalin::fuzzing::check;
using tovalin::fuzzing::readsBack;

// Read back from what was written: the same, but for the schema it is now written in.
bool readsBackAs(const StoredConfiguration& read, const StoredConfiguration& again) {
    StoredConfiguration expected = read;
    expected.schemaVersion = again.schemaVersion;
    return again == expected;
}

void wholeFile(std::string_view text) {
    StoredConfiguration read;
    if (ConfigStore::read(text, defaultConfigLayout(), read) != ConfigStoreStatus::ok) {
        return;
    }
    StoredConfiguration again;
    check(ConfigStore::read(ConfigStore::write(read), defaultConfigLayout(), again) ==
              ConfigStoreStatus::ok &&
          readsBackAs(read, again));
}

// The text cut at each NUL, one piece for each owner of the layout in turn.
void sections(std::string_view text) {
    const ConfigLayout& layout = defaultConfigLayout();
    const std::vector<std::string> owners{layout.general,     layout.telephone,     layout.buttons,
                                          layout.recording,   layout.transcription, layout.processing,
                                          layout.integration, layout.diagnostics};
    std::map<std::string, std::string, std::less<>> given;
    for (const std::string& owner : owners) {
        const std::size_t cut = text.find('\0');
        given[owner] = std::string(text.substr(0, cut));
        text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    }
    const auto reader = [](const std::map<std::string, std::string, std::less<>>& from) {
        return [&from](std::string_view owner) {
            const auto found = from.find(owner);
            return found == from.end() ? std::string() : found->second;
        };
    };
    StoredConfiguration read;
    if (ConfigStore::readSections(reader(given), layout, read, owners) != ConfigStoreStatus::ok) {
        return;
    }
    std::map<std::string, std::string, std::less<>> written;
    for (auto& [owner, section] : ConfigStore::writeSections(read, layout)) {
        written[owner] = std::move(section);
    }
    StoredConfiguration again;
    check(ConfigStore::readSections(reader(written), layout, again, owners) == ConfigStoreStatus::ok &&
          readsBackAs(read, again));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = tovalin::fuzzing::chosenInput(data, size);
    if (!input) {
        return 0;
    }
    const std::string_view text = input->text;
    switch (input->choice % 13) {
        case 0:
            wholeFile(text);
            break;
        case 1:
            sections(text);
            break;
        case 2:
            readsBack(text, appearanceFrom);
            break;
        case 3:
            readsBack(text, updatesFrom);
            break;
        case 4:
            readsBack(text, regionFrom);
            break;
        case 5:
            readsBack(text, telemetryFrom);
            break;
        case 6:
            readsBack(text, startupFrom);
            break;
        case 7:
            readsBack(text, hotkeysFrom);
            break;
        case 8:
            readsBack(text, diagnosticsFrom);
            break;
        case 9:
            readsBack(text, buttonsFrom);
            break;
        case 10:
            readsBack(text, webhooksFrom);
            break;
        case 11:
            readsBack(text, apiFrom);
            break;
        default:
            readsBack(text, recordingFrom);
            break;
    }
    return 0;
}
