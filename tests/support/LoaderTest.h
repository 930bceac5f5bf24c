// An engine whose shipped folder holds only the bundles that the test puts there. For the floors from assets/ up.
#pragma once

#include "assets/bundles/ABLoader.h"
#include "engine/io/Md5.h"
#include "support/EngineTest.h"

namespace spire {

class LoaderTest : public EngineTest {
protected:
    LoaderTest() {
        m_Options.application.assetsFolder = m_Shipped.Path();
        Relaunch();
    }

    void Ship(const BundleFile& bundle) {
        const std::string bytes = bundle.Pack();
        m_Shipped.Write(PathOf(bundle.id), bytes);
        BundleManifest::Entry entry{Md5(bytes)};
        for (const std::string& dependency : bundle.dependencies)
            entry.dependencies.push_back(dependency + ".jpg");
        m_Manifest.Add(bundle.id + ".jpg", std::move(entry));
        const BundleFile manifest{"codeconfig", {}, {{"assetbundlemanifest.manifest", m_Manifest.ToElement().ToXml()}}};
        m_Shipped.Write(PathOf(manifest.id), manifest.Pack());
    }

    // Within the shipped folder, and within the data folder for a patched copy.
    static std::string PathOf(std::string_view id) { return Format("windows/codeconfig/{0}.jpg", id); }

    ABLoader& StartLoader() {
        Scene::KeepAcrossScenes(Scene::Create("GameMain"));
        bool ready = false;
        ABLoader::Initialize([&] { ready = true; });
        EXPECT_TRUE(StepUntil([&] { return ready; }));
        return ABLoader::GetInstance();
    }

    TempFolder m_Shipped;
    BundleManifest m_Manifest;
};

} // namespace spire
