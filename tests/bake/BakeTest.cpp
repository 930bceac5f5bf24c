/*
 * Bakes a small source tree in a temporary folder and inspects the files that come out. The
 * fixture writes the sources, BakeInto runs Bake over them and collects in m_Baked the bundles it
 * reports, and the tests compare the file list, the version record, the unpacked bundles and the
 * error texts. Several tests bake more than once into the same folder, because what a second run
 * redoes, removes or refuses is the point.
 */
#include "bake/Bake.h"

#include "assets/update/PatchCommon.h"
#include "engine/core/Strings.h"
#include "engine/io/Bitmap.h"
#include "engine/io/BundleFile.h"
#include "engine/io/Md5.h"
#include "engine/scene/Fields.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace spire {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BakeTest : public testing::Test {
protected:
    // The sources lean on each other in two ways: the icons include the colour library, and the
    // window names a sprite of the icons' bundle. Things.xml is a folder, which gives one bundle
    // for each of its nodes.
    BakeTest() {
        Source("library/colors.xml", R"(<library><let warm="#FF0000"/></library>)");
        Source("art/icons.xml", R"(<bundle><include file="library/colors.xml"/><atlas density="2">
            <sprite name="red" size="10 20"><rect width="10" height="20" fill="$warm"/></sprite>
            <sprite name="glass" size="30 5"><rect width="30" height="5" fill="#0000FF" opacity="0.2"/></sprite>
            </atlas></bundle>)");
        Source("ui/a_wnd.xml", R"(<bundle><rect><Image sprite="@art/icons:red"/></rect></bundle>)");
        Source("things.xml", R"(<folder><node name="x"/><node name="y"/></folder>)");
        Source("tables/t_a.csv", "1,2\n");
    }

    void Source(std::string_view path, std::string_view text) const {
        m_Folder.Write(Format("content/{0}", path), text);
    }

    Status BakeInto(std::string_view out = "out") {
        // Cleared first, so the list holds the bundles of the latest run alone.
        m_Baked.clear();
        return Bake({.content = m_Folder.Path("content"),
                     .out = m_Folder.Path(out),
                     .onProgress = [this](size_t, size_t, std::string_view bundle) { m_Baked.emplace_back(bundle); }});
    }

    TempFolder m_Folder;
    std::vector<std::string> m_Baked;
};

TEST_F(BakeTest, TheFileListDescribesBytesThatAreTheSameEveryTime) {
    BakeInto("one").OrThrow();
    // The second folder is new, so equal lists mean equal baking and not reused files.
    BakeInto("two").OrThrow();
    const std::string list = m_Folder.Read("one/filelist.json");
    EXPECT_EQ(list, m_Folder.Read("two/filelist.json"));

    std::vector<std::string_view> names;
    for (const std::string_view line : Words(list)) {
        // The name is the line's first cell, and emplace_back returns it for use as the path. The
        // names are views into list, which has to outlive them.
        const std::string bytes = m_Folder.Read(Format("one/{0}", names.emplace_back(Split(line, ',')[0])));
        EXPECT_EQ(line, Format("{0},{1},{2}", names.back(), Md5(bytes), bytes.size()));
    }
    // The colour library has no line of its own, as it is only included by others.
    EXPECT_THAT(names, ElementsAre("codeconfig/art/icons.jpg", "codeconfig/codeconfig.jpg", "codeconfig/config/t_a.csv",
                                   "codeconfig/things/x.jpg", "codeconfig/things/y.jpg", "codeconfig/ui/a_wnd.jpg"));
    EXPECT_THAT(BundleFile::Unpack(m_Folder.Read("one/codeconfig/ui/a_wnd.jpg"), "")->dependencies,
                ElementsAre("art/icons"));
}

TEST_F(BakeTest, TheVersionOptionsMakeARecordThatTheUpdaterReadsAndRefuseABadAddress) {
    // The options are taken by value, so each call can name just the settings it is about and have
    // the two folders filled in.
    const auto bake = [&](BakeOptions options) {
        options.content = m_Folder.Path("content");
        options.out = m_Folder.Path("out");
        return Bake(options);
    };
    bake({.appVersion = 3, .resVersion = 7, .serverConfigUrl = "https://h/v.json", .patchUrl = "http://h/p"}).OrThrow();
    VersionConfig record;
    ASSERT_TRUE(record.ReadFile(m_Folder.Path("out/versionconfig.json")));
    EXPECT_EQ(record.ToText(), "appversion,3\nresversion,7\nserverconfig_url,https://h/v.json\npatch_url,http://h/p\n"
                               "appdownload_url,\nisfirstconfigfile,true\n");

    EXPECT_THAT(bake({.serverConfigUrl = "file:///etc/passwd", .patchUrl = "http://h/p"}).Error(),
                HasSubstr("--serverconfig-url"));
    EXPECT_THAT(bake({.patchUrl = "http://h/p,x"}).Error(), HasSubstr("--patch-url"));
    EXPECT_THAT(bake({.serverConfigUrl = "http://h/v.json"}).Error(), HasSubstr("needs a --patch-url"));
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
    BakeInto().OrThrow();
    BakeInto().OrThrow();
    EXPECT_THAT(m_Baked, ElementsAre());

    Source("library/colors.xml", R"(<library><let warm="#FF8000"/></library>)");
    Source("things.xml", R"(<folder><node name="x"/></folder>)");
    m_Folder.Write("out/notes.txt", "mine");
    BakeInto().OrThrow();
    // The new colour reaches the icons through their include. The window is not baked again, since
    // it refers to the sprite only by name, and things/x is unchanged although its source file was
    // edited.
    EXPECT_THAT(m_Baked, ElementsAre("art/icons"));
    EXPECT_FALSE(Files::Exists(m_Folder.Path("out/codeconfig/things/y.jpg")));
    // The baker did not make this file, so it has to stay, while y.jpg goes with its node.
    EXPECT_TRUE(Files::Exists(m_Folder.Path("out/notes.txt")));
}

TEST_F(BakeTest, EachSpriteOfAnAtlasPointsAtItsOwnPixels) {
    BakeInto().OrThrow();
    const BundleFile icons = *BundleFile::Unpack(m_Folder.Read("out/codeconfig/art/icons.jpg"), "");
    const Bitmap page = *Bitmap::FromPng(icons.entries.at("icons.texture"), "");
    // The colours are written with alpha first and red last. An opacity of 0.2 is 51 of 255, or
    // 0x33, in front of full blue.
    for (const auto& [name, color] : {std::pair("red.sprite", 0xFF0000FFu), {"glass.sprite", 0x33FF0000u}}) {
        const Element sprite = *Element::Parse(icons.entries.at(name), "");
        // The corners are stored as fractions of the page; rounding brings back whole pixels.
        const Int2 from(glm::round(ParseField<Vec2>(sprite.Require("from")) * Vec2(page.size)));
        const Int2 to(glm::round(ParseField<Vec2>(sprite.Require("to")) * Vec2(page.size)));
        // A density of 2 doubles each side, so the red sprite of 10 by 20 covers 20 by 40 pixels.
        EXPECT_EQ(to - from, ParseField<Int2>(sprite.Require("size")) * 2);
        // The pixels just outside two opposite corners repeat the sprite's colour, so smoothing at
        // its edge does not mix in a neighbour. This also needs every sprite to keep a margin from
        // the edge of the page.
        EXPECT_EQ(page.At(from.x - 1, from.y - 1), color);
        EXPECT_EQ(page.At(to.x, to.y), color);
    }
}

TEST_F(BakeTest, AMistakeFailsWithFileAndLineUntilItIsMended) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<rect><Image sprite="@art/nowhere:red"/></rect>)", "no bundle art/nowhere"},
        {R"(<rect><Image sprite="@art/icons:green"/></rect>)", "no sprite \"green\""},
        {R"(<rect><Imagine/></rect>)", "no component class"},
        {R"(<sprite size="4"><cirle/></sprite>)", "neither a shape"},
        {R"(<node/><node/>)", "already"},
        {R"(<include file="none.xml"/>)", "none.xml"},
    };
    for (const auto& [xml, reason] : cases) {
        Source("ui/b_wnd.xml", Format("<bundle>\n\n{0}</bundle>", xml));
        // The second attempt changes nothing and has to fail alike: a failed bundle must not be
        // remembered as done.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(BakeInto().Error(), AllOf(testing::StartsWith("content/ui/b_wnd.xml:3: "), HasSubstr(reason)));
    }
}

} // namespace
} // namespace spire
