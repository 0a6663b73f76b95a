// Update checks against keys, signatures and digests made by the openssl and sha256sum commands
// at test time.
#include "tovalin/http/openssl_signatures.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "support/programs.h"
#include "support/release_material.h"
#include "support/temporary_folder.h"

namespace tovalin::http {
namespace {

using testing::base64ByOpenSsl;
using testing::ReleaseKey;
using testing::runProgram;

class SignaturesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(key_.ok()) << key_.output(); }

    OpenSslSignatures signatures_;
    core::testing::TemporaryFolder folder_{"tovalin-signatures"};
    ReleaseKey key_{folder_.path()};
    const std::string& publicKey_ = key_.publicKey();
};

const std::string manifest = R"({"version":"1.2.0","packages":[{"format":"deb","sha256":"ab"}]})";

TEST_F(SignaturesTest, SignatureVerifiesOnlyTheExactTextUnderItsKey) {
    const std::string signature = key_.sign(manifest);
    EXPECT_TRUE(signatures_.verify(manifest, signature, publicKey_));

    std::string changed = manifest;
    changed[10] ^= 0x01;
    EXPECT_FALSE(signatures_.verify(changed, signature, publicKey_));
    EXPECT_FALSE(signatures_.verify(manifest + "\n", signature, publicKey_));

    std::string flipped = signature;
    flipped[5] = flipped[5] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(signatures_.verify(manifest, flipped, publicKey_));

    ReleaseKey otherKey(folder_.path(), "other-key");
    ASSERT_TRUE(otherKey.ok()) << otherKey.output();
    EXPECT_FALSE(signatures_.verify(manifest, otherKey.sign(manifest), publicKey_));
}

TEST_F(SignaturesTest, SignatureBrokenOverLinesVerifiesLikeTheUnbrokenText) {
    const std::string signature = key_.sign(manifest);
    const std::string broken = signature.substr(0, 30) + "\r\n" + signature.substr(30, 30) + "\n" + signature.substr(60);
    EXPECT_TRUE(signatures_.verify(manifest, broken, publicKey_));
    std::string unpadded = signature;
    unpadded.erase(unpadded.find('='));
    EXPECT_TRUE(signatures_.verify(manifest, unpadded, publicKey_));
}

TEST_F(SignaturesTest, MalformedTextsAndWrongLengthsAreRefused) {
    const std::string signature = key_.sign(manifest);
    // "-" and "_" stand for "+" and "/" in the URL-safe alphabet.
    std::string urlSafe = signature;
    urlSafe[0] = '-';
    std::string urlSafeKey = publicKey_;
    urlSafeKey[3] = '_';
    const std::string rawSignature(64, 's');
    const std::string rawKey(32, 'k');
    struct Row {
        const char* label;
        std::string signature;
        std::string key;
    };
    const std::vector<Row> rows = {
        {"url-safe signature", urlSafe, publicKey_},
        {"url-safe key", signature, urlSafeKey},
        {"blank inside", signature.substr(0, 10) + " " + signature.substr(10), publicKey_},
        {"63-byte signature", base64ByOpenSsl(rawSignature.substr(1)), publicKey_},
        {"65-byte signature", base64ByOpenSsl(rawSignature + "s"), publicKey_},
        {"31-byte key", signature, base64ByOpenSsl(rawKey.substr(1))},
        {"33-byte key", signature, base64ByOpenSsl(rawKey + "k")},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        EXPECT_FALSE(signatures_.verify(manifest, row.signature, row.key)) << row.label;
    }
}

TEST_F(SignaturesTest, EmptyMessageVerifiesWithItsOwnSignature) {
    // openssl pkeyutl will not sign nothing, so the signature is made through the library.
    std::unique_ptr<FILE, decltype(&fclose)> file(std::fopen(key_.privateKeyFile().c_str(), "r"), &fclose);
    ASSERT_TRUE(file);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(PEM_read_PrivateKey(file.get(), nullptr, nullptr, nullptr),
                                                           &EVP_PKEY_free);
    ASSERT_TRUE(key);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char signature[64];
    std::size_t length = sizeof(signature);
    ASSERT_EQ(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()), 1);
    ASSERT_EQ(EVP_DigestSign(context.get(), signature, &length, reinterpret_cast<const unsigned char*>(""), 0), 1);
    const std::string text = base64ByOpenSsl(std::string(reinterpret_cast<char*>(signature), length));
    EXPECT_TRUE(signatures_.verify("", text, publicKey_));
    EXPECT_FALSE(signatures_.verify("x", text, publicKey_));
}

TEST_F(SignaturesTest, DigestMatchesSha256sum) {
    const auto empty = folder_.path() / "empty.deb";
    const auto big = folder_.path() / "big.deb";
    core::testing::writeFile(empty, "");
    std::string content(3 * 1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) {
        content[i] = static_cast<char>((i * 7919) >> 3);
    }
    core::testing::writeFile(big, content);
    for (const auto& file : {empty, big}) {
        const auto run = runProgram({"sha256sum", file.string()});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(signatures_.digest(file), run.output.substr(0, 64)) << file;
    }
    EXPECT_EQ(signatures_.digest(empty), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(signatures_.digest(folder_.path() / "missing.deb"), "");
    EXPECT_EQ(signatures_.digest(folder_.path()), "");
}

}  // namespace
}  // namespace tovalin::http
