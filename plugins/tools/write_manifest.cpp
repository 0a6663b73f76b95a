// Puts a built plug-in library into its folder of a plug-in directory, with the manifest.json its
// entry record describes, so that the two can never disagree.

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tovalin/container/loader.h"
#include "tovalin/container/plugin_entry.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <plugin library> <plugin directory>\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    void* library = ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "could not open %s: %s\n", argv[1], ::dlerror());
        return 1;
    }
    auto entryOf = reinterpret_cast<tovalin::container::PluginEntryFunction>(
        ::dlsym(library, tovalin::container::kPluginEntryName));
    const tovalin::container::PluginEntry* entry = entryOf == nullptr ? nullptr : entryOf();
    if (entry == nullptr || entry->manifestText == nullptr) {
        std::fprintf(stderr, "%s has no plug-in entry\n", argv[1]);
        return 1;
    }
    tovalin::container::Manifest manifest;
    if (tovalin::container::parseManifest(entry->manifestText(), manifest) !=
        tovalin::container::ManifestProblem::none) {
        std::fprintf(stderr, "%s describes itself with a manifest that does not read\n", argv[1]);
        return 1;
    }
    const fs::path folder = fs::path(argv[2]) / manifest.id;
    fs::create_directories(folder);
    fs::copy_file(argv[1], folder / tovalin::container::libraryFileName(manifest.id),
                  fs::copy_options::overwrite_existing);
    std::ofstream out(folder / "manifest.json", std::ios::binary | std::ios::trunc);
    out << entry->manifestText() << '\n';
    return out.good() ? 0 : 1;
}
