// Where things lie in the shipped data folder.
#pragma once

#include "assets/update/PatchCommon.h"
#include "engine/io/Resources.h"

namespace spire::ShippedLayout {

// What a patch can replace, and what it cannot.
inline constexpr std::string_view kBundles = "codeconfig";
inline constexpr std::string_view kResources = "resources";

inline constexpr std::string_view kBundleSuffix = ".jpg";
inline constexpr std::string_view kManifestBundle = "codeconfig";
inline constexpr std::string_view kManifestAsset = "assetbundlemanifest";
// As the updater reads them.
inline constexpr std::string_view kFileList = PatchFiles::kFileList;
inline constexpr std::string_view kVersionRecord = PatchFiles::kVersionRecord;

// As the game and the manifest call it.
inline std::string BundleName(std::string_view id) {
    return Format("{0}{1}", id, kBundleSuffix);
}

inline std::string BundlePath(std::string_view id) {
    return Resources::IsBuiltIn(id) ? Format("{0}/{1}{2}", kResources, id, Resources::kBundleSuffix)
                                    : Format("{0}/{1}", kBundles, BundleName(id));
}

} // namespace spire::ShippedLayout
