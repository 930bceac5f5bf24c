/*
 * Checks how pictures, atlases, shaders and pooled templates get from their bundles to the objects
 * that show them. The fixture waits for the bundle loader to be ready, since the tests load from
 * real bundles. Picture loads give an id, and returning that id releases the hold on the bundle,
 * which the tests follow through the reference count. Loads complete over later frames, so the
 * tests step until a result is there before they compare.
 */
#include "assets/bundles/ABLoader.h"
#include "assets/holders/PrefabPool.h"
#include "assets/images/TextureDelayLoader.h"
#include "assets/images/TextureManager.h"
#include "assets/images/UIAtals.h"
#include "assets/shaders/ShaderManager.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTheme = "texture_set/theme.jpg";

class ImagesTest : public EngineTest {
protected:
    ImagesTest() {
        Scene::Create("GameMain");
        bool ready = false;
        ABLoader::Initialize([&] { ready = true; });
        EXPECT_TRUE(StepUntil([&] { return ready; }));
    }

    static int References(const std::string& bundle) { return ABLoader::GetInstance().abm.ReferencesOf(bundle); }

    // Notes the name of each picture that is delivered.
    int64_t Load(Graphic* graphic, std::string asset) {
        // Gives the id that ReturnImageSprite needs. The callback also runs for a picture that is
        // not in the bundle, with null.
        return TextureManager::SetImageSprite({kTheme, std::move(asset), graphic,
                                               [this](const SetImageSpriteParam&, const auto& picture) {
                                                   m_Delivered.push_back(picture ? picture->Name() : "nothing");
                                               }},
                                              true);
    }

    std::vector<std::string> m_Delivered;
};

TEST_F(ImagesTest, APictureShowsBlankUntilItComesAndItsBundleGoesWithTheLastReturn) {
    SceneObject& object =
        Build(R"(<node><rect name="image"><Image/></rect><rect name="raw"><RawImage/></rect></node>)");
    auto* image = object.Find("image")->GetComponent<Image>();
    auto* raw = object.Find("raw")->GetComponent<RawImage>();

    // `missing` goes to the same image as `sprite`. It completes with nothing, and the image must
    // go on showing the coin.
    const int64_t sprite = Load(image, "coin"), texture = Load(raw, "theme"), missing = Load(image, "no_such");
    EXPECT_EQ(image->GetSprite()->Name(), "blank");
    ASSERT_TRUE(StepUntil([&] { return m_Delivered.size() == 3; }));
    Step(3);
    EXPECT_THAT(m_Delivered, ElementsAre("coin", "theme", "nothing"));
    EXPECT_EQ(image->GetSprite()->Name(), "coin");
    EXPECT_EQ(raw->GetTexture()->Name(), "theme");

    // The load that found nothing has an id to return as well. The ids 0 and -3 belong to no load,
    // and returning them must leave the count right.
    for (const int64_t id : {sprite, texture, missing, int64_t(0), int64_t(-3)})
        TextureManager::ReturnImageSprite(id);
    EXPECT_EQ(References(kTheme), 0);
    // A second return of the same id is logged as an error that names the id.
    TextureManager::ReturnImageSprite(sprite);
    EXPECT_THAT(m_Log.Errors(), testing::Contains(Format("需要释放的图片资源id不存在{0}", sprite)));
}

TEST_F(ImagesTest, APictureThatIsReturnedBeforeItComesNeverDoes) {
    auto* image = Build(R"(<rect><Image/></rect>)").GetComponent<Image>();
    // An empty asset name starts no load: the id is 0 and the image does not even get the blank
    // sprite.
    EXPECT_EQ(Load(image, ""), 0);
    EXPECT_EQ(image->GetSprite(), nullptr);

    // Returned before a frame has passed, so the callback never runs, the image stays blank and
    // the bundle is let go.
    TextureManager::ReturnImageSprite(Load(image, "coin"));
    Step(10);
    EXPECT_THAT(m_Delivered, IsEmpty());
    EXPECT_EQ(image->GetSprite()->Name(), "blank");
    EXPECT_EQ(References(kTheme), 0);
}

TEST_F(ImagesTest, ADelayedPictureComesAfterItsDelayAndGoesWithItsObject) {
    SceneObject& object = Build(Format(
        R"(<rect><Image/><TextureDelayLoader image="." bundle="{0}" asset="coin" delay="0.5"/></rect>)", kTheme));
    auto* image = object.GetComponent<Image>();
    // At 0.4 s the delay of 0.5 s is still running and the image has no sprite at all, not even
    // the blank one. The next wait takes it to about 0.7 s.
    Wait(0.4);
    EXPECT_EQ(image->GetSprite(), nullptr);
    Wait(0.3);
    EXPECT_EQ(image->GetSprite()->Name(), "coin");
    EXPECT_EQ(References(kTheme), 1);
    // The loader holds the bundle for as long as its object lives; the step lets the destruction
    // take effect.
    Scene::Destroy(&object);
    Step();
    EXPECT_EQ(References(kTheme), 0);
}

TEST_F(ImagesTest, AnAtlasFindsItsSpritesByName) {
    std::shared_ptr<UIAtals> atlas;
    ABLoader::GetInstance().LoadPrefab<UIAtals>(kTheme, "theme",
                                                [&](const ResData& data) { atlas = data.As<UIAtals>(); });
    ASSERT_TRUE(StepUntil([&] { return atlas != nullptr; }));
    auto* image = Build(R"(<rect><Image/></rect>)").GetComponent<Image>();
    atlas->SetSprite(image, "star");
    EXPECT_EQ(image->ShownSprite()->Name(), "star");
    EXPECT_EQ(atlas->GetSprite(""), nullptr);
    EXPECT_EQ(atlas->GetSprite("no_such"), nullptr);
    // An empty name and an unknown name both give null, but each logs its own error.
    EXPECT_THAT(m_Log.Errors(), ElementsAre("GetSprite spritename IsNullOrEmpty", "GetSprite spritename not find"));
}

TEST_F(ImagesTest, ShadersAreFoundByTheirNamesOnceTheirListHasCome) {
    EXPECT_FALSE(ShaderManager::IsLoadedShader());
    ShaderManager::CacheShader();
    EXPECT_TRUE(ShaderManager::IsLoadedShader());
    constexpr std::string_view kGray = "Custom/UI/Transparent Colored Gray Stencil";
    // The flag is already true right after CacheShader, so the wait is for a shader that can
    // really be found.
    ASSERT_TRUE(StepUntil([&] { return ShaderManager::GetShaderAllowNull(kGray) != nullptr; }));
    EXPECT_EQ(ShaderManager::GetShader(kGray)->Name(), kGray);
    EXPECT_THAT(m_Log.Infos(), testing::Contains("加载shaderslist成功，加载3个shader"));

    // GetShaderAllowNull stays silent when it finds nothing, while GetShader logs an error and
    // falls back to the lit shader, so its caller still gets one to draw with.
    EXPECT_EQ(ShaderManager::GetShaderAllowNull(""), nullptr);
    EXPECT_THAT(m_Log.Errors(), IsEmpty());
    EXPECT_EQ(ShaderManager::GetShader("no_such"), Shader::Find(Shader::kLit));
    EXPECT_THAT(m_Log.Errors(), ElementsAre("shader没有找到：no_such"));
}

TEST_F(ImagesTest, APoolMakesTheFirstTemplateOfAName) {
    auto& pool = *Build("<node><PrefabPool/></node>").GetComponent<PrefabPool>();
    // Both templates have the root name "spark" and differ only in their child, which shows which
    // of them was made.
    for (const char* child : {"first", "second"})
        pool.m_Prefabs.push_back(std::make_shared<Template>(
            *Element::Parse(Format(R"(<node name="spark"><node name="{0}"/></node>)", child), "test.xml"), nullptr));
    SceneObject* made = pool.GetPrefab("spark");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Children().at(0)->Name(), "first");
    // Names are matched with case, so "Spark" finds nothing.
    EXPECT_EQ(pool.GetPrefab("Spark"), nullptr);
}

} // namespace
} // namespace spire
