// The read-only files and bundles that are built into the application. No patch replaces them.
#pragma once

#include "engine/io/Bundle.h"

namespace spire {

class Resources {
public:
    static constexpr std::string_view kBundlePrefix = "builtin/";
    static constexpr std::string_view kBundleSuffix = ".bundle";

    // Forgets the bundles of the previous folder.
    static void SetFolder(std::string folder);

    static std::string Path(std::string_view name);
    static Result<std::string> ReadText(std::string_view name);

    // Built-in bundles open by themselves when something refers to them, and stay open.
    static bool IsBuiltIn(std::string_view bundleId) { return bundleId.starts_with(kBundlePrefix); }
    static BundleFolder& Bundles();

    // `name` is a reference without its "@builtin/": "blank", or "fonts:main".
    template <class T>
    static Result<std::shared_ptr<T>> Load(std::string_view name) {
        try {
            return Bundles().Load<T>(Format("@{0}{1}", kBundlePrefix, name));
        } catch (const Failure& failure) {
            return failure;
        }
    }
};

} // namespace spire
