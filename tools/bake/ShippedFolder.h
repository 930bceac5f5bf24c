// The folder that is being baked into, and the memory of what each of its files was made from.
#pragma once

#include <map>
#include <mutex>
#include <string>

namespace spire {

// Safe to use from several threads. Paths are relative to the folder; failures are thrown.
class ShippedFolder {
public:
    struct File {
        // A checksum of all that went into it.
        std::string recipe;
        std::string md5;
        size_t size = 0;
    };

    // The memory lies beside the folder, so that the folder holds nothing but what is shipped.
    explicit ShippedFolder(const std::string& path);

    std::string PathOf(std::string_view file) const;

    // True, and the file stays, when an earlier bake made it from the same recipe and it is still there.
    bool Keep(const std::string& file, const std::string& recipe);
    void Write(const std::string& file, const std::string& recipe, std::string_view bytes);
    // For what is cheap to make: written only when its bytes are new.
    void Update(const std::string& file, std::string_view bytes);

    // What this bake has kept or written so far.
    const std::map<std::string, File>& Made() const { return m_Made; }

    // Removes what earlier bakes made and this one did not. Files that no bake made are left alone.
    void RemoveLeftovers();

private:
    void Remember() const;

    std::string m_Path;
    std::mutex m_Mutex;
    std::map<std::string, File> m_Known;
    std::map<std::string, File> m_Made;
};

} // namespace spire
