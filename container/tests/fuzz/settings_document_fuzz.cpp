// The shared settings file as a person, another version or a broken disk may leave it: reading it
// never ends the program, and what was read is written and read back section by section as it was
// (the same JSON, written in the document's own form).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "tovalin/container/settings.h"

namespace {

using namespace tovalin::container;
using tovalin::fuzzing::check;

// One file of this process's own, written again by every run that read a document.
const std::filesystem::path& scratchFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("settings-document-fuzz-" + std::to_string(::getpid()) + ".json");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = tovalin::fuzzing::chosenInput(data, size);
    if (!input) {
        return 0;
    }
    Settings read(scratchFile(), noProtection());
    if (input->choice % 2 == 1) {
        read.adoptOlderDocumentsAs("didazuro");
    }
    Settings::Sections sections;
    if (read.readInto(input->text, sections) != SettingsStatus::ok) {
        return 0;
    }
    for (const auto& [owner, section] : sections) {
        check(!owner.empty());
        read.setSection(owner, section);
    }
    (void)read.disabledPlugins();
    check(read.save() == SettingsStatus::ok);
    Settings again(scratchFile(), noProtection());
    check(again.load() == SettingsStatus::ok && again.owners() == read.owners());
    for (const std::string& owner : read.owners()) {
        const nlohmann::json was = nlohmann::json::parse(read.section(owner), nullptr, false);
        check(!was.is_discarded() && nlohmann::json::parse(again.section(owner), nullptr, false) == was);
    }
    return 0;
}
