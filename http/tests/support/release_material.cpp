#include "support/release_material.h"

#include <openssl/evp.h>

#include "support/programs.h"
#include "support/temporary_folder.h"

namespace tovalin::http::testing {

std::string base64ByOpenSsl(const std::string& bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string sha256Of(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 0x0f];
    }
    return text;
}

ReleaseKey::ReleaseKey(const std::filesystem::path& folder, const std::string& name)
    : folder_(folder), privateKey_(folder / (name + ".pem")) {
    const auto made = runProgram({"openssl", "genpkey", "-algorithm", "ed25519", "-out", privateKey_.string()});
    const auto der = folder / (name + ".public.der");
    const auto exported = runProgram(
        {"openssl", "pkey", "-in", privateKey_.string(), "-pubout", "-outform", "DER", "-out", der.string()});
    output_ = made.output + exported.output;
    // The DER form is a fixed 12-byte header and the 32 raw bytes of the key.
    const std::string spki = core::testing::readFile(der);
    ok_ = made.exitCode == 0 && exported.exitCode == 0 && spki.size() == 44;
    if (ok_) {
        publicKey_ = base64ByOpenSsl(spki.substr(12));
    }
}

std::string ReleaseKey::sign(const std::string& text) {
    const auto message = folder_ / "message-to-sign";
    const auto signature = folder_ / "signature";
    core::testing::writeFile(message, text);
    const auto run = runProgram({"openssl", "pkeyutl", "-sign", "-inkey", privateKey_.string(), "-rawin", "-in",
                                 message.string(), "-out", signature.string()});
    if (run.exitCode != 0) {
        output_ += run.output;
        return {};
    }
    return base64ByOpenSsl(core::testing::readFile(signature));
}

std::filesystem::path buildDebianPackage(const std::filesystem::path& folder, const std::string& package,
                                         const std::string& version, std::string& output) {
    const auto root = folder / (package + "-" + version + "-root");
    std::filesystem::create_directories(root / "DEBIAN");
    std::filesystem::create_directories(root / "usr/share/doc" / package);
    // dpkg-deb refuses a control folder that is not 0755 to 0775, whatever the umask made it.
    std::filesystem::permissions(root / "DEBIAN", std::filesystem::perms(0755));
    core::testing::writeFile(root / "DEBIAN/control", "Package: " + package + "\nVersion: " + version +
                                                          "\nArchitecture: all\nMaintainer: Tests <tests@example.org>\n"
                                                          "Description: a package made for a test\n");
    core::testing::writeFile(root / "usr/share/doc" / package / "README", "Made at test time.\n");
    const auto deb = folder / (package + "_" + version + "_all.deb");
    const auto run = runProgram({"dpkg-deb", "--root-owner-group", "--build", root.string(), deb.string()});
    output = run.output;
    return run.exitCode == 0 ? deb : std::filesystem::path();
}

}  // namespace tovalin::http::testing
