#include "sealed_file_store.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/paths.h"

namespace tovalin::secrets {
namespace fs = std::filesystem;
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::string_view header = "tovalin sealed 1";
// Mixed into every key; changing it would make every existing file unreadable.
constexpr std::string_view keyLabel = "tovalin sealed credentials key v01";
static_assert(keyLabel.size() == 34);
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;
constexpr std::string_view hexDigits = "0123456789abcdef";
constexpr std::string_view setAsideSuffix = ".foreign";

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::array<unsigned char, 32> sha256(std::string_view text) {
    std::array<unsigned char, 32> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        digest.fill(0);
    }
    return digest;
}

template <typename ByteRange>
std::string toHex(const ByteRange& bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const auto byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text += hexDigits[value >> 4];
        text += hexDigits[value & 0x0f];
    }
    return text;
}

int nibble(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Only lower-case digits in pairs: anything else refuses the whole text.
bool fromHex(std::string_view text, Bytes& bytes) {
    if (text.size() % 2 != 0) {
        return false;
    }
    Bytes decoded;
    decoded.reserve(text.size() / 2);
    for (std::size_t at = 0; at < text.size(); at += 2) {
        const int high = nibble(text[at]);
        const int low = nibble(text[at + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        decoded.push_back(static_cast<unsigned char>(high << 4 | low));
    }
    bytes = std::move(decoded);
    return true;
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

// Created owner-only from the start, so the entries are never readable by others, and flushed to
// the disk before the rename makes them the file.
bool writeOwnerOnly(const fs::path& path, std::string_view text) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return false;
    }
    bool written = core::writeAll(descriptor, text) && ::fsync(descriptor) == 0;
    if (::close(descriptor) != 0) {
        written = false;
    }
    return written;
}

// Moves without replacing: a name already taken is an error, never overwritten.
bool renameWithoutReplacing(const fs::path& from, const fs::path& to, int& failure) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    failure = errno;
    if (failure != EINVAL && failure != ENOSYS) {
        return false;
    }
    // A file system that cannot refuse to replace: look first.
    std::error_code error;
    if (fs::exists(to, error) || error) {
        failure = EEXIST;
        return false;
    }
    if (std::rename(from.c_str(), to.c_str()) == 0) {
        return true;
    }
    failure = errno;
    return false;
}

struct Sealed {
    Bytes nonce;
    Bytes sealed;  // ciphertext, then the 16-byte tag
};

class SealedFileStore final : public ICredentialStore {
public:
    SealedFileStore(fs::path path, std::string_view binding) : path_(std::move(path)) {
        std::string material;
        material.reserve(keyLabel.size() + 1 + binding.size());
        material.append(keyLabel).append("\n").append(binding);
        key_ = sha256(material);
        OPENSSL_cleanse(material.data(), material.size());
        bindingHash_ = toHex(sha256(binding));
        load();
    }

    ~SealedFileStore() override { OPENSSL_cleanse(key_.data(), key_.size()); }

    SealedFileStore(const SealedFileStore&) = delete;
    SealedFileStore& operator=(const SealedFileStore&) = delete;

    std::optional<std::string> password(std::string_view name) const override {
        std::string secret;
        if (fetch(name, secret) != SecretStatus::ok) {
            return std::nullopt;
        }
        return secret;
    }

    bool available() const override {
        std::lock_guard lock(mutex_);
        return available_;
    }

    SecretStatus store(std::string_view name, std::string_view secret) override {
        std::lock_guard lock(mutex_);
        Sealed entry;
        if (!seal(name, secret, entry)) {
            return SecretStatus::failed;
        }
        if (foreign_ && !setForeignFileAside()) {
            return SecretStatus::failed;
        }
        entries_.insert_or_assign(std::string(name), std::move(entry));
        return save();
    }

    SecretStatus erase(std::string_view name) override {
        std::lock_guard lock(mutex_);
        // The foreign file's entries cannot be seen here, so nothing of it is erased.
        if (foreign_) {
            return SecretStatus::denied;
        }
        const auto found = entries_.find(std::string(name));
        if (found == entries_.end()) {
            return SecretStatus::notFound;
        }
        entries_.erase(found);
        return save();
    }

    SecretStatus fetch(std::string_view name, std::string& secret) const override {
        std::lock_guard lock(mutex_);
        if (foreign_) {
            return SecretStatus::denied;
        }
        const auto found = entries_.find(std::string(name));
        if (found == entries_.end()) {
            // The file set aside may hold the name; it still cannot be opened here.
            return setAside_ ? SecretStatus::denied : SecretStatus::notFound;
        }
        return open(name, found->second, secret) ? SecretStatus::ok : SecretStatus::denied;
    }

private:
    void load() {
        std::ifstream in(path_, std::ios::binary);
        if (!in.is_open()) {
            return;
        }
        std::string line;
        if (!std::getline(in, line) || line != header) {
            core::Logger::instance().log(core::LogLevel::warning, "secrets",
                                         "the sealed credential file is not one of ours");
            foreign_ = true;
            return;
        }
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string first;
            words >> first;
            if (first == "entry") {
                std::string name;
                std::string nonce;
                std::string sealed;
                words >> name >> nonce >> sealed;
                Bytes nameBytes;
                Sealed entry;
                if (fromHex(name, nameBytes) && fromHex(nonce, entry.nonce) &&
                    fromHex(sealed, entry.sealed)) {
                    entries_.try_emplace(std::string(nameBytes.begin(), nameBytes.end()), std::move(entry));
                }
            } else if (first == "binding") {
                std::string hash;
                words >> hash;
                if (hash != bindingHash_) {
                    core::Logger::instance().log(
                        core::LogLevel::warning, "secrets",
                        "the sealed credential file belongs to another installation");
                    foreign_ = true;
                    return;
                }
            }
        }
    }

    bool seal(std::string_view name, std::string_view secret, Sealed& entry) const {
        if (name.size() > INT_MAX || secret.size() > INT_MAX - tagSize) {
            return false;
        }
        Bytes nonce(nonceSize);
        if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) {
            return false;
        }
        Cipher cipher(EVP_CIPHER_CTX_new());
        if (cipher == nullptr ||
            EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
            EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonceSize), nullptr) !=
                1 ||
            EVP_EncryptInit_ex(cipher.get(), nullptr, nullptr, key_.data(), nonce.data()) != 1) {
            return false;
        }
        int length = 0;
        // The name is authenticated, so an entry moved to another name on disk does not open.
        if (!name.empty() && EVP_EncryptUpdate(cipher.get(), nullptr, &length, bytesOf(name),
                                               static_cast<int>(name.size())) != 1) {
            return false;
        }
        Bytes sealed(secret.size() + tagSize);
        length = 0;
        if (!secret.empty() && EVP_EncryptUpdate(cipher.get(), sealed.data(), &length, bytesOf(secret),
                                                 static_cast<int>(secret.size())) != 1) {
            OPENSSL_cleanse(sealed.data(), sealed.size());
            return false;
        }
        int finalLength = 0;
        if (EVP_EncryptFinal_ex(cipher.get(), sealed.data() + length, &finalLength) != 1 ||
            static_cast<std::size_t>(length) + static_cast<std::size_t>(finalLength) != secret.size() ||
            EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tagSize),
                                sealed.data() + secret.size()) != 1) {
            OPENSSL_cleanse(sealed.data(), sealed.size());
            return false;
        }
        entry.nonce = std::move(nonce);
        entry.sealed = std::move(sealed);
        return true;
    }

    bool open(std::string_view name, const Sealed& entry, std::string& secret) const {
        if (entry.nonce.size() != nonceSize || entry.sealed.size() < tagSize || name.size() > INT_MAX ||
            entry.sealed.size() > INT_MAX) {
            return false;
        }
        Cipher cipher(EVP_CIPHER_CTX_new());
        if (cipher == nullptr ||
            EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
            EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonceSize), nullptr) !=
                1 ||
            EVP_DecryptInit_ex(cipher.get(), nullptr, nullptr, key_.data(), entry.nonce.data()) != 1) {
            return false;
        }
        int length = 0;
        if (!name.empty() && EVP_DecryptUpdate(cipher.get(), nullptr, &length, bytesOf(name),
                                               static_cast<int>(name.size())) != 1) {
            return false;
        }
        const std::size_t cipherSize = entry.sealed.size() - tagSize;
        std::array<unsigned char, tagSize> tag{};
        std::copy(entry.sealed.begin() + static_cast<std::ptrdiff_t>(cipherSize), entry.sealed.end(),
                  tag.begin());
        Bytes plain(cipherSize);
        length = 0;
        int finalLength = 0;
        const bool opened =
            (cipherSize == 0 || EVP_DecryptUpdate(cipher.get(), plain.data(), &length, entry.sealed.data(),
                                                  static_cast<int>(cipherSize)) == 1) &&
            EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tagSize), tag.data()) ==
                1 &&
            EVP_DecryptFinal_ex(cipher.get(), plain.data() + length, &finalLength) == 1 &&
            static_cast<std::size_t>(length) + static_cast<std::size_t>(finalLength) == cipherSize;
        if (opened) {
            secret.assign(plain.begin(), plain.end());
        }
        OPENSSL_cleanse(plain.data(), plain.size());
        return opened;
    }

    // A file that does not open here may still hold someone's only copy of their secrets: it is
    // moved aside under a free name, never replaced, before this store writes a file of its own.
    bool setForeignFileAside() {
        for (int attempt = 1; attempt <= 100; ++attempt) {
            fs::path aside = path_;
            aside += setAsideSuffix;
            if (attempt > 1) {
                aside += "." + std::to_string(attempt);
            }
            int failure = 0;
            if (renameWithoutReplacing(path_, aside, failure)) {
                const std::string where = core::asUtf8(aside);
                const core::LogAttribute attributes[] = {{"path", where}};
                core::Logger::instance().log(
                    core::LogLevel::warning, "secrets",
                    "the sealed credential file that does not open here was kept aside", attributes);
                return forgetForeignFile();
            }
            if (failure == ENOENT) {
                return forgetForeignFile();  // gone meanwhile: nothing is left to keep
            }
            if (failure != EEXIST) {
                return false;
            }
        }
        return false;
    }

    bool forgetForeignFile() {
        foreign_ = false;
        setAside_ = true;
        entries_.clear();  // they were read from the file set aside
        return true;
    }

    SecretStatus save() {
        if (const auto parent = path_.parent_path(); !parent.empty()) {
            core::makePrivateDirectories(parent);
        }
        std::string text;
        text.append(header).append("\n").append("binding ").append(bindingHash_).append("\n");
        for (const auto& [name, entry] : entries_) {
            text.append("entry ").append(toHex(name)).append(" ").append(toHex(entry.nonce)).append(" ");
            text.append(toHex(entry.sealed)).append("\n");
        }
        fs::path temporary = path_;
        temporary += ".writing";
        if (!writeOwnerOnly(temporary, text)) {
            return saveFailed();
        }
        std::error_code error;
        if (!core::restrictToOwner(temporary)) {
            fs::remove(temporary, error);
            return saveFailed();
        }
        fs::rename(temporary, path_, error);
        if (error) {
            fs::remove(temporary, error);
            return saveFailed();
        }
        available_ = true;
        return SecretStatus::ok;
    }

    SecretStatus saveFailed() {
        available_ = false;
        const std::string where = core::asUtf8(path_);
        const core::LogAttribute attributes[] = {{"path", where}};
        core::Logger::instance().log(core::LogLevel::warning, "secrets",
                                     "the sealed credential file cannot be written", attributes);
        return SecretStatus::failed;
    }

    fs::path path_;
    std::array<unsigned char, 32> key_{};
    std::string bindingHash_;
    mutable std::mutex mutex_;
    std::map<std::string, Sealed> entries_;
    bool available_ = true;
    bool foreign_ = false;
    bool setAside_ = false;  // a foreign file was moved aside during this run
};

}  // namespace

std::string machineIdentifierFrom(std::span<const fs::path> candidates) {
    for (const auto& candidate : candidates) {
        std::ifstream in(candidate, std::ios::binary);
        if (!in.is_open()) {
            continue;
        }
        std::string line;
        std::getline(in, line);
        if (auto identifier = trimmed(line); !identifier.empty()) {
            return identifier;
        }
    }
    return {};
}

std::string sealedBinding(std::string_view installationId) {
    static const std::array<fs::path, 2> machineIdFiles = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
    std::string binding(installationId);
    binding += '\n';
    binding += machineIdentifierFrom(machineIdFiles);
    return binding;
}

std::unique_ptr<ICredentialStore> makeSealedFileStore(fs::path path, std::string binding) {
    return std::make_unique<SealedFileStore>(std::move(path), binding);
}

}  // namespace tovalin::secrets
