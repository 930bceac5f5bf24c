// An opened bundle, which makes its assets on demand and keeps them.
#pragma once

#include "engine/io/Asset.h"
#include "engine/io/BundleFile.h"

namespace spire {

// How one asset names another: "@bundle:asset"; "@bundle" for the asset that is called like the bundle's file;
// "@:asset" within one bundle.
struct AssetReference {
    std::string bundle; // empty for the bundle that holds the reference
    std::string asset;

    static std::optional<AssetReference> Parse(std::string_view text);
};

class Bundle {
public:
    explicit Bundle(BundleFile file) : m_File(std::move(file)) {}
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle();

    // Reads a file and mounts it.
    static Result<std::shared_ptr<Bundle>> Open(const std::string& path);

    // Makes the assets that stand alone, which are the costly ones. May run on a worker before the bundle is mounted.
    void DecodeAhead();
    // From now until it is freed, references from other bundles find it.
    void Mount();

    const BundleFile& File() const { return m_File; }

    Result<std::shared_ptr<Asset>> Load(std::string_view kind, std::string_view name);
    // The bundle that the reference names must be mounted, or built in.
    Result<std::shared_ptr<Asset>> Resolve(std::string_view kind, std::string_view reference);

    template <class T>
    Result<std::shared_ptr<T>> Load(std::string_view name) {
        return As<T>(Load(T::kKind, name));
    }
    template <class T>
    Result<std::shared_ptr<T>> Resolve(std::string_view reference) {
        return As<T>(Resolve(T::kKind, reference));
    }

private:
    template <class T>
    static Result<std::shared_ptr<T>> As(const Result<std::shared_ptr<Asset>>& asset) {
        if (!asset)
            return Failure(asset.Error());
        return std::static_pointer_cast<T>(*asset);
    }

    BundleFile m_File;
    // By entry name; null while the asset is being made.
    std::map<std::string, std::shared_ptr<Asset>> m_Assets;
    bool m_Mounted = false;
};

// A folder of bundle files. Opens each once, after those it depends on, and keeps them open.
class BundleFolder {
public:
    BundleFolder(std::string path, std::string suffix) : m_Path(std::move(path)), m_Suffix(std::move(suffix)) {}

    Result<std::shared_ptr<Bundle>> Open(const std::string& id);

    // Throws when the reference leads nowhere.
    template <class T>
    std::shared_ptr<T> Load(std::string_view reference) {
        const auto parsed = AssetReference::Parse(reference);
        if (!parsed)
            throw Failure("\"{0}\" is not a reference such as @bundle:asset", reference);
        return *(*Open(parsed->bundle))->Load<T>(parsed->asset);
    }

private:
    std::string m_Path;
    std::string m_Suffix;
    std::map<std::string, std::shared_ptr<Bundle>> m_Bundles;
};

} // namespace spire
