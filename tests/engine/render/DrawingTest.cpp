/*
 * Draws small scenes and reads pixels back, to check what the renderer shows and how many draw
 * calls it takes. The fixture supplies a camera, a sun and flat tiles, and a test adds what it is
 * about: shadows, blending, levels of detail, overlays or broken input. Each capture draws the
 * scene again, so a change made between two reads shows in the second. Much is checked at both
 * quality levels, which must agree except where a test says otherwise.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/frame/CoverPass.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/scene/Camera.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// The pictures are 40 by 80 pixels, one to a unit, with the origin in the middle.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        // The size in the options counts from the next launch.
        m_Options.size = {40, 80};
        Relaunch();
    }

    // Seen from above, x runs to the right and z up the picture. The orthographicSize is half the
    // height, so 80 units fill 80 pixels. The sun shines down at 45 degrees towards positive x: a
    // tile at height h throws its shadow h units to the right.
    static void LookDown() {
        Build(R"(<node pos="0 20 0" rot="90 0 0"><Camera orthographicSize="40" far="50" background="#000"/></node>)");
        Build(R"(<node rot="45 90 0"><Sunlight/></node>)");
    }

    // A level square.
    static MeshRenderer& Tile(Vec3 at, float size, Color color, bool scenery = false) {
        // The quad stands upright by itself; the turn about x lays it flat for the camera above.
        auto& tile = Build(R"(<node rot="90 0 0"/>)").AddComponent<MeshRenderer>();
        tile.GetTransform().SetLocalPosition(at);
        tile.GetTransform().SetLocalScale(Vec3(size));
        tile.m_Mesh = Mesh::Quad();
        tile.m_Tint = color;
        tile.m_IsScenery = scenery;
        return tile;
    }

    // Sunlight does not change such a material, so tests can expect exact colours from it.
    static std::shared_ptr<Material> Unlit(Color color) {
        auto material = std::make_shared<Material>(Shader::Find(Shader::kUnlit));
        material->SetColor(color);
        return material;
    }

    // Counts from the middle with y upwards, while rows count from the top: (5, -20) is column 25,
    // row 60. Usable are x from -20 to 19 and y from -39 to 40.
    static glm::ivec3 PixelAt(int x, int y) {
        const uint32_t pixel = Graphics::Capture().At(20 + x, 40 - y);
        return {pixel & 255, pixel >> 8 & 255, pixel >> 16 & 255};
    }
};

TEST_F(DrawingTest, SceneryIsKeptUntilItChanges) {
    LookDown();
    MeshRenderer& ground = Tile({}, 100, kGreen, true);
    Graphics::Capture();
    // The count is that of the latest frame, so it is read before PixelAt draws another. That
    // second frame reuses the scenery and needs fewer calls.
    const int first = Graphics::DrawCalls();
    EXPECT_GT(PixelAt(0, 0).g, 200);
    EXPECT_LT(Graphics::DrawCalls(), first);

    ground.m_Tint = kRed;
    EXPECT_GT(PixelAt(0, 0).r, 200);
    // At x 200 the tile reaches from 150 to 250, far out of view. The kept picture of it must go
    // too.
    ground.GetTransform().SetLocalPosition({200, 0, 0});
    EXPECT_EQ(PixelAt(0, 0), glm::ivec3(0));
}

TEST_F(DrawingTest, MoversHideBehindSceneryAndCastShadowsOnItAtHighQuality) {
    LookDown();
    Tile({}, 100, kWhite, true);
    // Green at height 4 hides red at 2, so (0, 20) has no red. Its right edge is at x 5 and its
    // shadow ends at 9, which darkens 7. The blue mover at height 15 has its shadow around x -10 +
    // 15 = 5.
    Tile({0, 4, 20}, 10, kGreen, true);
    Tile({0, 2, 20}, 6, kRed);
    Tile({-10, 15, -20}, 12, kBlue);
    // A window's mesh, drawn in a layer of its own while the world's movers wait for theirs.
    Build(R"(<node pos="0 20 0" rot="90 0 0"><Camera depth="1" orthographicSize="40" cullingMask="32"/></node>)");
    // Layer 5 is bit 5 of a culling mask, and 1 << 5 = 32, so the second camera draws this layer
    // alone.
    Build(R"(<node layer="5"/>)").AddComponent<MeshRenderer>().m_Mesh = Mesh::Quad();
    for (const int quality : {Graphics::kLowQuality, Graphics::kHighQuality}) {
        Graphics::SetQualityLevel(quality);
        EXPECT_EQ(PixelAt(0, 20).r, 0);
        EXPECT_EQ(PixelAt(-10, -20).r, 0);
        const int sunny = PixelAt(0, 0).r;
        // Low quality leaves out the shadows of movers, but not those of scenery.
        EXPECT_EQ(PixelAt(5, -20).r < sunny - 50, quality == Graphics::kHighQuality) << "the mover's shadow";
        EXPECT_LT(PixelAt(7, 20).r, sunny - 50) << "the scenery's shadow";
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(DrawingTest, AWindowsBlendedMeshIsNotHiddenByTheWorldsMovers) {
    LookDown();
    Tile({}, 100, kWhite, true);
    Tile({0, 15, 0}, 12, kRed);
    // Far below the world's mover, as its camera sees it: blended, so drawn straight on the screen.
    Build(
        R"(<node pos="0 20 0" rot="90 0 0"><Camera depth="1" orthographicSize="40" far="50" cullingMask="32"/></node>)");
    // By height alone the red tile at 15 would hide this one at -10. The camera with depth 1 draws
    // later, though, and must not test against depths left by the world. As the blue is fully
    // opaque, nothing of the red may shine through.
    MeshRenderer& glass = Tile({0, -10, 0}, 12, kWhite);
    glass.GetObject().SetLayer(5);
    auto blended = Unlit(kBlue);
    blended->SetBlend(BlendMode::Alpha, false);
    glass.SetMaterial(blended);
    for (const int quality : {Graphics::kLowQuality, Graphics::kHighQuality}) {
        Graphics::SetQualityLevel(quality);
        EXPECT_EQ(PixelAt(0, 0), glm::ivec3(0, 0, 255)) << quality;
    }
}

TEST_F(DrawingTest, TheBarsBesideTheDisplayAreBlackWhenTheWindowWidens) {
    m_Options.size = {80, 80};
    Relaunch();
    LookDown();
    Tile({}, 100, kWhite, true);
    for (const int quality : {Graphics::kLowQuality, Graphics::kHighQuality}) {
        Graphics::SetQualityLevel(quality);
        // The display fills the window's left 60 columns, then stands in its middle, 10 from each side.
        Screen::SetWindowSize({60, 80});
        // This frame leaves white in column 5. In the next one the display starts at column 10, so
        // the bar has to be painted black over the old picture.
        Engine::Current().Draw();
        Screen::SetWindowSize({80, 80});
        Engine::Current().Draw();
        const Bitmap window = RenderTarget::Read({}, {80, 80});
        EXPECT_EQ(window.At(5, 40) & 0xffffff, 0u) << quality;
        EXPECT_EQ(window.At(75, 40) & 0xffffff, 0u) << quality;
        EXPECT_EQ(window.At(40, 40) & 0xffffff, 0xffffffu) << quality;
    }
}

TEST_F(DrawingTest, AtHighQualityWhatIsSmallOnTheScreenHasItsCoarseLevel) {
    LookDown();
    Tile({}, 100, kWhite, true);
    // Red at the close and the fine level, blue at the coarse one: two triangles, so coarse below 40 pixels.
    std::vector<MeshData> levels(3, Mesh::Quad()->Data());
    for (size_t level = 0; level < levels.size(); ++level) {
        for (MeshVertex& vertex : levels[level].vertices)
            vertex.color = (level < 2 ? kRed : kBlue).Pack();
    }
    // Copies of one mesh share a level, that of the largest, so these are two.
    Tile({-10, 1, 0}, 12, kWhite).m_Mesh = std::make_shared<Mesh>(levels);
    Tile({10, 1, 0}, 3, kWhite).m_Mesh = std::make_shared<Mesh>(levels);
    Graphics::SetQualityLevel(Graphics::kHighQuality);
    EXPECT_GT(PixelAt(-10, 0).r, 100);
    EXPECT_GT(PixelAt(10, 0).b, 100);
    // At low quality even the tile of 12 units takes the coarse level, which at high quality is
    // left to the one of 3.
    Graphics::SetQualityLevel(Graphics::kLowQuality);
    EXPECT_GT(PixelAt(-10, 0).b, 100);
    EXPECT_EQ(PixelAt(-10, 0).r, 0);
}

TEST_F(DrawingTest, CopiesThatDifferInColourShareADrawCall) {
    LookDown();
    // OwnMaterials gives the tile a material that it does not share, so the two colours stay apart
    // although the draw call is shared.
    Tile({0, 1, 0}, 4, kWhite).OwnMaterials()[0]->SetColor(kRed);
    Graphics::Capture();
    const int forOne = Graphics::DrawCalls();
    Tile({10, 1, 0}, 4, kWhite).OwnMaterials()[0]->SetColor(kBlue);
    EXPECT_EQ(PixelAt(0, 0).b, 0);
    EXPECT_EQ(PixelAt(10, 0).r, 0);
    EXPECT_EQ(Graphics::DrawCalls(), forOne);
}

TEST_F(DrawingTest, ALooseMeshLastsOneFrameAndShowsItsTextureUprightAndPremultiplied) {
    Build(R"(<node pos="0 0 -5"><Camera orthographicSize="40" background="#000"/></node>)");
    const auto texture = std::make_shared<Texture>(Bitmap({8, 8}), Texture::Use::Updatable);
    const auto material = Unlit(kWhite);
    material->SetKeyword("TEXTURED", true);
    material->SetTexture(Material::kMainTexture, texture);
    // The quad belongs to no object and lasts until the next step. Scaled to 40 it reaches from
    // -20 to 20 both ways, which makes each of the 8 texels 5 units wide.
    Graphics::DrawMesh(Mesh::Quad(), ComposeMatrix({}, FromEuler({}), Vec3(40)), material, 0);
    EXPECT_EQ(PixelAt(-10, 10).r, 0);

    // The update fills the corner of the texture at 0, 0, which has to appear at the upper left:
    // (-10, 10) turns red and (-10, -10) stays black. Red times the alpha of 0.5 gives about 128
    // of 255.
    texture->Update({0, 0}, Bitmap({4, 4}, kRed.WithAlpha(0.5f).Pack()));
    EXPECT_NEAR(PixelAt(-10, 10).r, 128, 1);
    EXPECT_EQ(PixelAt(-10, -10).r, 0);
    Step();
    EXPECT_EQ(PixelAt(-10, 10).r, 0);
}

TEST_F(DrawingTest, ACameraWithoutBackgroundPutsMeshesAmongTheOverlayByOrder) {
    // Plays a canvas with sorting order 5. DrawUpTo may be called several times for one camera, so
    // `drawn` lets the cover be drawn once, and Begin resets it for the next camera. The flag is
    // not touched while the order is below 5.
    struct GreenAtFive : Overlay {
        void Begin(Camera&) override { drawn = false; }
        void DrawUpTo(int order) override {
            if (order >= 5 && !std::exchange(drawn, true))
                pass.Draw(BlendMode::Opaque);
        }
        void End() override {}

        bool drawn = false;
        CoverPass pass{"green", "oColor = vec4(0, 1, 0, 1);"};
    } overlay;
    Graphics::SetOverlay(&overlay);
    Build(R"(<node pos="0 20 0" rot="90 0 0"><Camera orthographicSize="40"/></node>)");
    Tile({-10, 0, 0}, 8, kRed).m_SortingOrder = 4;
    // A mesh with the same order as the canvas comes over it, one with a lower order goes under
    // it.
    Tile({0, 0, 0}, 8, kRed).m_SortingOrder = 5;
    MeshRenderer& blended = Tile({10, 0, 0}, 8, kWhite);
    blended.SetMaterial(Unlit(kBlue));
    blended.m_SortingOrder = 6;
    EXPECT_EQ(PixelAt(-10, 0), glm::ivec3(0, 255, 0));
    EXPECT_EQ(PixelAt(0, 0).g, 0);
    EXPECT_EQ(PixelAt(10, 0), glm::ivec3(0, 0, 255));
}

TEST_F(DrawingTest, TheWorldsCanvasesAndThenTheWindowsComeOverTheWorldAsIfDrawnOnIt) {
    // Half black over the world camera, then half blue over the window camera's.
    struct Veils : Overlay {
        // The camera from LookDown has a background and the window's has none, which decides
        // between the veils.
        void Begin(Camera& camera) override { world = camera.m_Background.has_value(); }
        void DrawUpTo(int) override { (world ? black : blue).Draw(BlendMode::Alpha); }
        void End() override {}

        bool world = false;
        // The colours are already multiplied by their alpha: blue halves what lies below and adds
        // 0.5, which is 128 of 255.
        CoverPass black{"black", "oColor = vec4(0, 0, 0, 0.5);"}, blue{"blue", "oColor = vec4(0, 0, 0.5, 0.5);"};
    } overlay;
    Graphics::SetOverlay(&overlay);
    LookDown();
    Build(R"(<node pos="0 20 0" rot="90 0 0"><Camera depth="1" orthographicSize="40" cullingMask="0"/></node>)");
    Tile({}, 100, kWhite, true);
    // White added to white: the window holds it to white before the canvases come over it.
    MeshRenderer& glow = Tile({0, 1, 0}, 8, kWhite);
    auto additive = Unlit(kWhite);
    additive->SetBlend(BlendMode::Additive, false);
    glow.SetMaterial(additive);
    for (const int quality : {Graphics::kLowQuality, Graphics::kHighQuality}) {
        Graphics::SetQualityLevel(quality);
        const glm::ivec3 sunny = PixelAt(10, 10);
        EXPECT_NEAR(sunny.b, sunny.r + 128, 2) << "the ground, halved, and halved again under blue";
        EXPECT_NEAR(sunny.g, sunny.r, 1);
        EXPECT_GT(sunny.r, 32);
        // White held to 255 is halved by the black veil and again by the blue one: 255 / 4 is
        // about 64, and blue adds 128 to that. A sum above white that was kept until after the
        // veils would come out brighter.
        EXPECT_NEAR(PixelAt(0, 0).r, 64, 2) << "the glow";
        EXPECT_NEAR(PixelAt(0, 0).b, 64 + 128, 2);
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(DrawingTest, ABrokenShaderIsReportedOnceAndDrawsNothing) {
    LookDown();
    Tile({}, 10, kWhite).SetMaterial(std::make_shared<Material>(std::make_shared<Shader>("Broken", "?", "?")));
    // The shader text cannot compile. This capture reports it, and the next one, in PixelAt, must
    // not report it again.
    Graphics::Capture();
    EXPECT_EQ(PixelAt(0, 0), glm::ivec3(0));
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST(MeshDataTest, DamagedBytesAreRefused) {
    MeshData mesh = Mesh::Quad()->Data();
    const std::string bytes = MeshData::Encode({&mesh, 1});
    // The whole text decodes, so the failures below come from what is cut off or changed.
    EXPECT_EQ(MeshData::Decode(bytes)->front().indices, mesh.indices);
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(MeshData::Decode(bytes.substr(0, length))) << length;
    // The quad has vertices 0 to 3, so index 4 points past the end. The bytes are complete, and
    // just a check of the indices can refuse them.
    mesh.indices[0] = 4;
    EXPECT_FALSE(MeshData::Decode(MeshData::Encode({&mesh, 1})));
}

} // namespace
} // namespace spire
