/*
 * Runs the bundle loader against small bundles that the fixture ships, and checks what arrives,
 * what stays referenced and which manifest is used. Requests go through Ask, which notes each
 * arrival by the name of the object inside, so the order and origin of the results can be
 * compared. Reference counts are read straight from the bundle manager. Tests that change files do
 * so before starting or relaunching the loader, as the manifest is read at its start.
 */
#include "engine/io/Preferences.h"
#include "engine/scene/Template.h"
#include "support/LoaderTest.h"

namespace spire {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

BundleFile Holding(const std::string& id, std::string_view objectName, std::vector<std::string> dependencies = {}) {
    return {
        id, std::move(dependencies), {{id + ".template", Format(R"(<node><node name="{0}"/></node>)", objectName)}}};
}

class ABLoaderTest : public LoaderTest {
protected:
    // Both "a" and "b" depend on "shared", so its count tells how many of the two are held.
    ABLoaderTest() {
        Ship(Holding("shared", "shared"));
        Ship(Holding("a", "shipped", {"shared"}));
        Ship(Holding("b", "b", {"shared"}));
    }

    // Notes the name of what arrives.
    ABRequestPtr Ask(
        const std::string& id, const Action& then = [] {}) {
        // A failed load completes too, with a null object, noted as "nothing". `then` runs after
        // the note, still inside the completion.
        return ABLoader::GetInstance().LoadPrefabAsync<Template>(id + ".jpg", id, [=, this](const ResData& data) {
            m_Arrived.push_back(data.m_Obj ? data.As<Template>()->Root().Children()[0]->Name() : "nothing");
            then();
        });
    }

    static std::vector<int> References() {
        const auto& manager = ABLoader::GetInstance().abm;
        // "A.JPG" has to give the count of "a.jpg", so the lookup must ignore case.
        return {manager.ReferencesOf("A.JPG"), manager.ReferencesOf("b.jpg"), manager.ReferencesOf("shared.jpg")};
    }

    std::vector<std::string> m_Arrived;
};

TEST_F(ABLoaderTest, ABatchHoldsItsBundleAndTheBundleItsDependenciesUntilTheLastHandleIsBack) {
    ABLoader& loader = StartLoader();
    const auto first = Ask("a"), second = Ask("a"), other = Ask("b");
    Wait(0.2);
    EXPECT_THAT(m_Arrived, ElementsAre("shipped", "shipped", "b"));
    // The two requests for "a" share one batch and hold its bundle once; "shared" is held twice,
    // by "a" and by "b".
    EXPECT_THAT(References(), ElementsAre(1, 1, 2));

    loader.UnloadPrefab(first);
    loader.UnloadPrefab(other);
    // A handle that is given back twice logs an error and must not use up the reference that
    // `second` still needs: "a" stays at 1.
    loader.UnloadPrefab(first);
    EXPECT_THAT(References(), ElementsAre(1, 0, 1));
    loader.UnloadPrefab(second);
    EXPECT_THAT(References(), ElementsAre(0, 0, 0));
    EXPECT_THAT(m_Log.Errors(), ElementsAre("释放错误，没有该引用：a.jpg 1"));
}

TEST_F(ABLoaderTest, NothingStaysLoadedWheneverAHandleIsGivenBack) {
    ABLoader& loader = StartLoader();
    // Returning after 0 to 7 frames meets the load at different stages. Nothing may arrive after
    // the return, and no reference may remain.
    for (int frames = 0; frames < 8; ++frames) {
        const auto request = Ask("a");
        Step(frames);
        loader.UnloadPrefab(request);
        const size_t arrived = m_Arrived.size();
        Wait(0.2);
        EXPECT_EQ(m_Arrived.size(), arrived) << frames;
        EXPECT_THAT(References(), ElementsAre(0, 0, 0)) << frames;
    }

    // Given back in its own completion, while the batch still has one to serve that joined in the meantime.
    ABRequestPtr early, late;
    m_Arrived.clear();
    // The callback captures `early` by reference, because the handle is assigned only after Ask
    // has returned.
    early = Ask("a", [&] {
        late = Ask("a");
        loader.UnloadPrefab(early);
    });
    ASSERT_TRUE(StepUntil([&] { return late != nullptr; }));
    // `late` joined during the completion, so it is not served in the same frame but in the next
    // step, and it alone then keeps the bundle.
    EXPECT_EQ(m_Arrived.size(), 1u);
    Step();
    EXPECT_EQ(m_Arrived.size(), 2u);
    EXPECT_THAT(References(), ElementsAre(1, 0, 1));
    loader.UnloadPrefab(late);
    EXPECT_THAT(References(), ElementsAre(0, 0, 0));
}

TEST_F(ABLoaderTest, APatchedCopyWinsAndAFailedLoadStillCompletes) {
    m_Data.Write(PathOf("a"), Holding("a", "patched").Pack());
    m_Data.Write(PathOf("b"), "not a bundle");
    ABLoader& loader = StartLoader();
    for (const char* id : {"a", "b", "missing"}) {
        Ask(id);
        Wait(0.2);
    }
    // Bundle "a" is sound but has no asset "other", so the object is null and "True" is noted. The
    // level from the damaged "b" reports false, which is noted as "True" as well.
    loader.LoadPrefab<Template>("a.jpg", "other",
                                [&](const ResData& data) { m_Arrived.push_back(ToText(!data.m_Obj)); });
    loader.LoadLevel("b.jpg", [&](bool loaded) { m_Arrived.push_back(ToText(!loaded)); });
    Wait(0.2);
    EXPECT_THAT(m_Arrived, ElementsAre("patched", "nothing", "nothing", "True", "True"));
    EXPECT_THAT(m_Log.Errors(), Contains(HasSubstr(m_Data.Path(PathOf("b")) + " is damaged")));
}

TEST_F(ABLoaderTest, ALevelReplacesTheScene) {
    Scene::Create("old");
    bool found = false;
    // Looked up inside the completion: by then the new objects must be in place and the old ones
    // gone.
    StartLoader().LoadLevel("a.jpg", [&](bool) { found = Scene::Find("shipped") && !Scene::Find("old"); });
    Wait(0.2);
    EXPECT_TRUE(found);
}

TEST_F(ABLoaderTest, TheManifestIsReadAfreshAndTheLastGoodOneServesWhenItIsDamaged) {
    const auto storedVersion = [] { return Preferences::GetInt("__abm_manifest_version__"); };
    StartLoader();
    EXPECT_EQ(storedVersion(), 2);

    // Shipping one more bundle raises the manifest version from 2 to 3. After the relaunch the new
    // dependency is known and the cached copy of version 2 is gone.
    Ship(Holding("c", "c", {"a"}));
    Relaunch();
    EXPECT_THAT(StartLoader().abm.Manifest->Find("c.jpg").dependencies, ElementsAre("a.jpg"));
    EXPECT_EQ(storedVersion(), 3);
    EXPECT_FALSE(BundleCache::Has({.name = "codeconfig.jpg", .version = 2}));

    m_Shipped.Write(PathOf("codeconfig"), "damaged");
    Relaunch();
    // With the shipped manifest damaged, the cached version 3 serves, and the stored version
    // stays.
    EXPECT_EQ(StartLoader().abm.PrimaryManifest, AssetBundles::PrimaryManifestType::RemoteCached);
    EXPECT_EQ(storedVersion(), 3);

    // Without the cache there is no manifest left to fall back on, yet a request must still
    // complete, with nothing.
    Files::Remove(m_Data.Path("cache")).OrThrow();
    Relaunch();
    EXPECT_FALSE(StartLoader().abm.Initialized);
    Ask("a");
    Wait(0.2);
    EXPECT_THAT(m_Arrived, ElementsAre("nothing"));
    EXPECT_THAT(m_Log.Errors(), Contains("AssetBundleManifest not found."));
}

} // namespace
} // namespace spire
