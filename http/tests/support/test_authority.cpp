#include "support/test_authority.h"

#include <fstream>
#include <vector>

#include "support/programs.h"

namespace tovalin::http::testing {

namespace {

const std::string bothNames = "subjectAltName=DNS:localhost,IP:127.0.0.1";

// openssl req with a fresh P-256 key written beside the certificate or request.
std::vector<std::string> request(const std::vector<std::string>& how, const std::filesystem::path& key,
                                 const std::filesystem::path& out, const std::string& subject) {
    std::vector<std::string> arguments = {"openssl", "req"};
    arguments.insert(arguments.end(), how.begin(), how.end());
    const std::vector<std::string> rest = {"-newkey", "ec",        "-pkeyopt", "ec_paramgen_curve:P-256",
                                           "-nodes",  "-keyout",   key.string(), "-out",
                                           out.string(), "-subj", subject};
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    return arguments;
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

bool TestAuthority::run(const std::vector<std::string>& arguments) {
    if (!ok_) {
        return false;
    }
    const ProgramRun result = runProgram(arguments);
    output_ += result.output;
    ok_ = result.exitCode == 0;
    return ok_;
}

TestAuthority::TestAuthority(const std::filesystem::path& folder) {
    authority = folder / "ca.pem";
    const auto authorityKey = folder / "ca-key.pem";
    auto leafIn = [&](const std::string& name) {
        return Leaf{folder / (name + ".pem"), folder / (name + "-key.pem")};
    };
    good = leafIn("good");
    wrongName = leafIn("wrong-name");
    selfSigned = leafIn("self-signed");
    expired = leafIn("expired");

    run(request({"-x509", "-days", "2", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                 "keyUsage=critical,keyCertSign,cRLSign"},
                authorityKey, authority, "/CN=Tovalin Test CA"));
    run(request({"-x509", "-days", "2", "-addext", bothNames}, selfSigned.key, selfSigned.certificate, "/CN=localhost"));

    // Leaves signed by the authority: a request each, then the signature with its names.
    writeText(folder / "good.ext", bothNames + "\n");
    writeText(folder / "wrong-name.ext", "subjectAltName=DNS:elsewhere.test\n");
    int serial = 1000;
    for (const auto& [leaf, subject] : {std::pair{good, "/CN=localhost"}, std::pair{wrongName, "/CN=elsewhere.test"}}) {
        const auto name = leaf.certificate.stem().string();
        const auto csr = folder / (name + ".csr");
        run(request({"-new"}, leaf.key, csr, subject));
        run({"openssl", "x509", "-req", "-in", csr.string(), "-CA", authority.string(), "-CAkey", authorityKey.string(),
             "-set_serial", std::to_string(++serial), "-days", "2", "-extfile", (folder / (name + ".ext")).string(),
             "-out", leaf.certificate.string()});
    }

    // openssl x509 cannot date a certificate in the past; openssl ca can, with a database of its own.
    const auto database = folder / "ca-db";
    std::filesystem::create_directories(database);
    writeText(database / "index.txt", "");
    writeText(database / "serial", "2000\n");
    writeText(folder / "ca.cnf", "[ca]\ndefault_ca = test\n[test]\ndatabase = " + (database / "index.txt").string() +
                                     "\nnew_certs_dir = " + database.string() + "\nserial = " +
                                     (database / "serial").string() +
                                     "\ndefault_md = sha256\npolicy = anything\nunique_subject = no\n"
                                     "[anything]\ncommonName = supplied\n[leaf]\n" + bothNames + "\n");
    const auto expiredCsr = folder / "expired.csr";
    run(request({"-new"}, expired.key, expiredCsr, "/CN=localhost"));
    run({"openssl", "ca", "-batch", "-config", (folder / "ca.cnf").string(), "-cert", authority.string(), "-keyfile",
         authorityKey.string(), "-in", expiredCsr.string(), "-out", expired.certificate.string(), "-startdate",
         "20200101000000Z", "-enddate", "20200102000000Z", "-extensions", "leaf", "-notext"});
}

}  // namespace tovalin::http::testing
