#include "tovalin/container/manifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovalin::container {
namespace {

struct HostileRow {
    std::string name;
    std::string text;
    ManifestProblem expected;
};

// What a plug-in folder may hold when someone wrote its manifest by hand, or on purpose badly.
const std::vector<HostileRow>& hostileManifests() {
    static const std::vector<HostileRow> rows = {
        {"empty text", "", ManifestProblem::malformed},
        {"array", "[]", ManifestProblem::malformed},
        {"not json", "id = storage", ManifestProblem::malformed},
        {"truncated", R"({"id": "storage", "version": "1.0)", ManifestProblem::malformed},
        {"comment", "// storage\n{\"id\": \"storage\", \"version\": \"1\"}", ManifestProblem::malformed},
        {"two documents", R"({"id": "a", "version": "1"} {})", ManifestProblem::malformed},
        {"string document", R"("storage")", ManifestProblem::malformed},
        {"invalid utf-8", "{\"id\": \"a\", \"version\": \"1\", \"name\": \"\xff\xfe\"}",
         ManifestProblem::malformed},
        {"empty object", "{}", ManifestProblem::noId},
        {"numeric id", R"({"id": 7, "version": "1"})", ManifestProblem::noId},
        {"null id", R"({"id": null, "version": "1"})", ManifestProblem::noId},
        {"upper-case id", R"({"id": "Storage", "version": "1"})", ManifestProblem::badId},
        {"id of 41 bytes", R"({"id": ")" + std::string(41, 'a') + R"(", "version": "1"})",
         ManifestProblem::badId},
        {"path as id", R"({"id": "../etc", "version": "1"})", ManifestProblem::badId},
        {"no version", R"({"id": "storage"})", ManifestProblem::noVersion},
        {"numeric version", R"({"id": "storage", "version": 1.0})", ManifestProblem::noVersion},
        {"huge numeric version", R"({"id": "storage", "version": 1e300})", ManifestProblem::noVersion},
        {"number beyond doubles", R"({"id": "storage", "version": 1e999})", ManifestProblem::malformed},
        {"lettered version", R"({"id": "storage", "version": "1.x"})", ManifestProblem::badVersion},
        {"version too large", R"({"id": "storage", "version": "1.99999999999"})",
         ManifestProblem::badVersion},
        {"negative version", R"({"id": "storage", "version": "-1"})", ManifestProblem::badVersion},
        {"requires a string", R"({"id": "a", "version": "1", "requires": "b"})",
         ManifestProblem::badDependency},
        {"requires an object", R"({"id": "a", "version": "1", "requires": {"id": "b"}})",
         ManifestProblem::badDependency},
        {"range that cannot match",
         R"({"id": "a", "version": "1", "requires": [{"id": "b", "version": ">=2 <1"}]})",
         ManifestProblem::badDependency},
        {"empty range", R"({"id": "a", "version": "1", "requires": [{"id": "b", "version": ">=2 <2"}]})",
         ManifestProblem::badDependency},
        {"range not a text", R"({"id": "a", "version": "1", "requires": [{"id": "b", "version": 2}]})",
         ManifestProblem::badDependency},
        {"range with huge bound",
         R"({"id": "a", "version": "1", "suggests": [{"id": "b", "version": "<4294967296"}]})",
         ManifestProblem::badDependency},
        {"dependency without id", R"({"id": "a", "version": "1", "requires": [{"version": ">=1"}]})",
         ManifestProblem::badDependency},
        {"numeric dependency", R"({"id": "a", "version": "1", "requires": [12]})",
         ManifestProblem::badDependency},
        {"huge numeric dependency", R"({"id": "a", "version": "1", "requires": [18446744073709551616]})",
         ManifestProblem::badDependency},
        {"bad dependency id", R"({"id": "a", "version": "1", "suggests": ["B"]})",
         ManifestProblem::badDependency},
        {"requires itself", R"({"id": "a", "version": "1", "requires": ["a"]})",
         ManifestProblem::dependsOnItself},
        {"suggests itself", R"({"id": "a", "version": "1", "suggests": ["a"]})",
         ManifestProblem::dependsOnItself},
        {"itself and twice", R"({"id": "a", "version": "1", "requires": ["b", "b"], "suggests": ["a"]})",
         ManifestProblem::dependsOnItself},
        {"required and suggested", R"({"id": "a", "version": "1", "requires": ["b"], "suggests": ["b"]})",
         ManifestProblem::dependencyNamedTwice},
        {"required twice", R"({"id": "a", "version": "1", "requires": ["b", {"id": "b", "version": ">=1"}]})",
         ManifestProblem::dependencyNamedTwice},
        {"suggested twice", R"({"id": "a", "version": "1", "suggests": ["b", "b"]})",
         ManifestProblem::dependencyNamedTwice},
    };
    return rows;
}

class HostileManifest : public ::testing::TestWithParam<HostileRow> {};

TEST_P(HostileManifest, IsRefusedWithItsProblemAndLeavesTheTargetAlone) {
    Manifest target;
    target.id = "untouched";
    target.version = Version{9, 9, 9};
    const Manifest before = target;

    EXPECT_EQ(parseManifest(GetParam().text, target), GetParam().expected);
    EXPECT_EQ(target, before);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileManifest, ::testing::ValuesIn(hostileManifests()),
                         [](const ::testing::TestParamInfo<HostileRow>& row) {
                             std::string name;
                             for (const char c : row.param.name) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(Manifest, ReadsEveryMemberItKnowsAndIgnoresTheRest) {
    const std::string text = R"({
        "id": "tovalin",
        "version": " 2.1 ",
        "name": "Telephone",
        "summary": "Calls in and out",
        "requires": ["storage", {"id": "directory", "version": ">=1.2 <2", "note": "ignored"}],
        "suggests": null,
        "required": true,
        "ui": true,
        "colour": "green"
    })";
    Manifest manifest;
    ASSERT_EQ(parseManifest(text, manifest), ManifestProblem::none);
    EXPECT_EQ(manifest.id, "tovalin");
    EXPECT_EQ(manifest.version, (Version{2, 1, 0}));
    EXPECT_EQ(manifest.name, "Telephone");
    EXPECT_EQ(manifest.summary, "Calls in and out");
    ASSERT_EQ(manifest.requires_.size(), 2u);
    EXPECT_EQ(manifest.requires_[0], (Dependency{"storage", {}}));
    EXPECT_EQ(manifest.requires_[1],
              (Dependency{"directory", VersionRange{Version{1, 2, 0}, Version{2, 0, 0}}}));
    EXPECT_TRUE(manifest.suggests.empty());
    EXPECT_TRUE(manifest.required);
    EXPECT_TRUE(manifest.ui);
}

TEST(Manifest, ReadsADeeplyNestedUnknownMemberWithoutHarm) {
    const std::string text =
        R"({"id": "a", "version": "1", "x": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    Manifest manifest;
    EXPECT_EQ(parseManifest(text, manifest), ManifestProblem::none);
    EXPECT_EQ(manifest.id, "a");
}

TEST(Manifest, TakesOptionalMembersOnlyWhenTheyHaveTheirType) {
    Manifest manifest;
    ASSERT_EQ(parseManifest(R"({"id": "a", "version": "1", "name": 5, "summary": ["x"], "required": "true",
                                "ui": 1})",
                            manifest),
              ManifestProblem::none);
    EXPECT_EQ(manifest.name, "");
    EXPECT_EQ(manifest.summary, "");
    EXPECT_FALSE(manifest.required);
    EXPECT_FALSE(manifest.ui);
}

TEST(Manifest, WritesOnlyIdAndVersionForABareManifest) {
    Manifest manifest;
    manifest.id = "storage";
    manifest.version = Version{1, 0, 0};
    EXPECT_EQ(toJson(manifest), "{\n  \"id\": \"storage\",\n  \"version\": \"1.0.0\"\n}");
}

TEST(Manifest, WritesMembersInKeyOrderWithBareIdsForUnboundedRanges) {
    Manifest manifest;
    manifest.id = "tovalin";
    manifest.version = Version{1, 1, 7};
    manifest.name = "Téléphone";
    manifest.summary = "Calls";
    manifest.requires_ = {{"storage", {}}, {"directory", VersionRange{Version{1, 0, 0}, std::nullopt}}};
    manifest.suggests = {{"blf", VersionRange{std::nullopt, Version{2, 0, 0}}}};
    manifest.required = true;
    manifest.ui = true;

    const std::string expected = R"({
  "id": "tovalin",
  "name": "Téléphone",
  "required": true,
  "requires": [
    "storage",
    {
      "id": "directory",
      "version": ">=1.0.0"
    }
  ],
  "suggests": [
    {
      "id": "blf",
      "version": "<2.0.0"
    }
  ],
  "summary": "Calls",
  "ui": true,
  "version": "1.1.7"
})";
    EXPECT_EQ(toJson(manifest), expected);

    Manifest readBack;
    ASSERT_EQ(parseManifest(toJson(manifest), readBack), ManifestProblem::none);
    EXPECT_EQ(readBack, manifest);
}

TEST(Manifest, ProblemsHaveTheirTexts) {
    const std::vector<std::pair<ManifestProblem, std::string>> rows = {
        {ManifestProblem::none, "none"},
        {ManifestProblem::malformed, "malformed"},
        {ManifestProblem::noId, "no id"},
        {ManifestProblem::badId, "bad id"},
        {ManifestProblem::noVersion, "no version"},
        {ManifestProblem::badVersion, "bad version"},
        {ManifestProblem::badDependency, "bad dependency"},
        {ManifestProblem::dependsOnItself, "depends on itself"},
        {ManifestProblem::dependencyNamedTwice, "dependency named twice"},
        {static_cast<ManifestProblem>(9), "unknown"},
        {static_cast<ManifestProblem>(-1), "unknown"},
    };
    for (const auto& [problem, text] : rows) {
        EXPECT_EQ(toString(problem), text);
    }
}

}  // namespace
}  // namespace tovalin::container
