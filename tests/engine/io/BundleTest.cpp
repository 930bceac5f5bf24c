/*
 * Damages bundles and checks that the harm is reported or does not reach the content, first byte
 * by byte in a packed file, then asset by asset in a bundle in use.
 */
#include "engine/io/Bundle.h"
#include "engine/core/Strings.h"
#include "engine/io/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

using testing::HasSubstr;
using BundleTest = EngineTest;

TEST_F(BundleTest, DamageAnywhereInTheFileIsReportedOrHarmless) {
    const BundleFile original{"ui/a", {"b", "c"}, {{"a.template", std::string(300, 'x') + "<node/>"}}};
    const std::string bytes = original.Pack();
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::string damaged = bytes;
        damaged[i] = static_cast<char>(~damaged[i]);
        // If a flipped byte goes unnoticed, the dependencies and contents must still be exact.
        // Names of entries are not compared.
        if (const auto read = BundleFile::Unpack(damaged, "a.jpg")) {
            EXPECT_EQ(read->dependencies, original.dependencies) << i;
            for (const auto& [name, entry] : read->entries)
                EXPECT_EQ(entry, original.entries.begin()->second) << i;
        } else {
            EXPECT_THAT(read.Error(), HasSubstr("a.jpg is damaged"));
        }
        // Each shorter prefix is refused, from no bytes to all but one.
        EXPECT_FALSE(BundleFile::Unpack(bytes.substr(0, i), "a.jpg")) << i;
    }
}

TEST_F(BundleTest, ADamagedAssetIsNamedAndLeavesTheOthersUsable) {
    const std::string png = Bitmap({8, 8}, 0xFF0000FF).ToPng();
    // "@:good" points into the bundle itself, "@other:x" into another one.
    Bundle bundle({"art",
                   {},
                   {{"good.texture", png},
                    {"good.sprite", R"(<sprite texture="@:good"/>)"},
                    {"cut.texture", png.substr(0, 40)},
                    {"cut.sprite", R"(<sprite texture="@:cut"/>)"},
                    {"far.sprite", R"(<sprite texture="@other:x"/>)"},
                    {"deep.template", Join(std::vector<std::string>(5000, "<node>"), "") +
                                          Join(std::vector<std::string>(5000, "</node>"), "")}}});
    // The cut picture must not stop this step; its error comes out when the sprite that uses it is
    // loaded.
    bundle.DecodeAhead();
    EXPECT_THAT(bundle.Load<Sprite>("cut").Error(), HasSubstr("art:cut.texture is damaged"));
    EXPECT_THAT(bundle.Load<Sprite>("far").Error(), HasSubstr("the bundle other is not loaded"));
    EXPECT_THAT(bundle.Load<Template>("deep").Error(), HasSubstr("nested too deeply"));
    // Assets are found by name and type together: "good" exists here as a texture and a sprite,
    // but not as a template.
    EXPECT_THAT(bundle.Load<Template>("good").Error(), HasSubstr("art has no template \"good\""));
    EXPECT_EQ(*bundle.Load<Sprite>("good"), *bundle.Resolve<Sprite>("@art:good"));
}

} // namespace
} // namespace spire
