// Writes the shipped sounds into a folder at build time; the desktop program compiles them in.
#include <fstream>
#include <iostream>

#include "tovalin/core/telephony/shipped_sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_shipped_sounds <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const std::string& name : tovalin::core::shippedSoundNames()) {
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        const std::string bytes = tovalin::core::shippedSoundBytes(name);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::cerr << "cannot write " << (folder / name) << "\n";
            return 1;
        }
    }
    return 0;
}
