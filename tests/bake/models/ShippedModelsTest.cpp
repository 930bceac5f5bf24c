// What the battle takes for granted of every shipped tower, monster and map.
#include "engine/animation/Animator.h"
#include "engine/io/Bundle.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace spire {
namespace {

class ShippedModelsTest : public EngineTest {
protected:
    // Takes the names from the folder, so a newly shipped file is tested without being listed: a
    // file x.jpg in towers is loaded as "@towers/x". The order is whatever the file system gives,
    // and a missing folder makes the iterator throw.
    std::vector<std::shared_ptr<Template>> TemplatesIn(const std::string& folder) {
        std::vector<std::shared_ptr<Template>> templates;
        for (const auto& file : std::filesystem::directory_iterator(m_Folder + "/" + folder))
            templates.push_back(m_Bundles.Load<Template>(Format("@{0}/{1}", folder, file.path().stem().string())));
        return templates;
    }

    void ExpectNodesAndClips(const std::string& folder, const std::vector<const char*>& nodes,
                             const std::vector<const char*>& clips) {
        for (const auto& original : TemplatesIn(folder)) {
            SCOPED_TRACE(original->Name());
            SceneObject& model = Scene::Instantiate(*original);
            for (const char* node : nodes)
                EXPECT_TRUE(Scene::Find(node)) << node;
            for (const char* clip : clips) {
                EXPECT_TRUE(model.GetComponentInChildren<Animator>()->Play(clip)) << clip;
                // Two frames let the clip run, so that errors it logs are in the count checked
                // below.
                Step(2);
            }
            EXPECT_EQ(Log::ErrorCount(), 0);
            // Scene::Find looks through the scene by name, so a model left standing could answer
            // for a node the next one lacks.
            Scene::DestroyImmediate(&model);
        }
    }

    std::string m_Folder = AssetsFolder() + "/windows/codeconfig";
    BundleFolder m_Bundles{m_Folder, ".jpg"};
};

TEST_F(ShippedModelsTest, TowersAndMonstersHaveTheirNodesAndClipsThatFindThem) {
    ExpectNodesAndClips("towers", {"head", "muzzle", "label"}, {"stand", "attack"});
    ExpectNodesAndClips("monsters", {"hit", "name"}, {"move", "die"});
}

TEST_F(ShippedModelsTest, BuildPositionsAreApartClearOfTheHudAndCanBeTouched) {
    for (const auto& map : TemplatesIn("scenes")) {
        SCOPED_TRACE(map->Name());
        Scene::Load(*map);
        const Camera& camera = *Scene::Find("all_config/camera_root/Camera")->GetComponent<Camera>();
        const auto& areas = Scene::Find("all_config/areas")->Children();
        EXPECT_EQ(areas.size(), 28u);
        for (const auto& area : areas) {
            SCOPED_TRACE(area->Name());
            const Vec3 position = area->GetTransform().Position();
            const Vec2 seen = camera.WorldToScreenPoint(position);
            // The allowed region is narrower for points higher than 900 on the screen; a point at
            // exactly 900 still gets the wider one.
            EXPECT_TRUE((Rect{{50, 270}, {seen.y > 900 ? 580 : 670, 1100}}.Contains(seen)));
            // Sends the screen point back into the world as a ray, as a touch there would, and
            // wants a collider of layer 9 within 1000 units.
            EXPECT_FALSE(Physics::RaycastAll(camera.ScreenPointToRay(seen), 1000, Layers::MaskOf(9)).empty());
            // An area is let off against itself, where the distance is 0.
            for (const auto& other : areas)
                EXPECT_TRUE(other == area || Distance(other->GetTransform().Position(), position) >= 2.1f);
        }
        // Drawing the map before the count brings in errors that appear only when it is rendered.
        Graphics::Capture();
        EXPECT_EQ(Log::ErrorCount(), 0);
    }
}

} // namespace
} // namespace spire
