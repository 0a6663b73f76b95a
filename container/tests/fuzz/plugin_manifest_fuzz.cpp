// What a plug-in library brings: its manifest (the file beside it, and the text its entry record
// hands out) and the build key text of a back-end or interface entry record. A manifest read is
// written and read back as itself; a build key read is written and read back as itself; neither
// reader ends the program, whatever the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "tovalin/container/build_key.h"
#include "tovalin/container/manifest.h"

namespace {

using namespace tovalin::container;
using tovalin::fuzzing::check;

void readManifest(std::string_view text) {
    Manifest manifest;
    if (parseManifest(text, manifest) != ManifestProblem::none) {
        return;
    }
    Manifest again;
    check(parseManifest(toJson(manifest), again) == ManifestProblem::none && again == manifest &&
          isValidPluginId(manifest.id));
}

void readBuildKey(std::string_view text) {
    const BuildKey key = parseBuildKey(text);
    check(parseBuildKey(toString(key)) == key);
    check(mismatch(containerBuildKey(), key).empty() == (key == containerBuildKey()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = tovalin::fuzzing::chosenInput(data, size);
    if (!input) {
        return 0;
    }
    if (input->choice % 2 == 0) {
        readManifest(input->text);
    } else {
        readBuildKey(input->text);
    }
    return 0;
}
