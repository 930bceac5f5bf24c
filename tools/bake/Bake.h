// Turns the content folder into the shipped data folder.
#pragma once

#include "engine/core/Result.h"

#include <functional>

namespace spire {

struct BakeOptions {
    std::string content;
    std::string out;

    // The version record.
    int appVersion = 1;
    int resVersion = 1;
    std::string serverConfigUrl;
    std::string patchUrl;
    std::string appDownloadUrl;

    // Called, from one thread at a time, as each bundle that had changed is done.
    std::function<void(size_t done, size_t all, std::string_view bundle)> onProgress;
};

// Runs a headless engine of its own. A failure names file and line.
Status Bake(const BakeOptions& options);

// A checksum of the code that cooks, so that a change to it bakes everything anew.
std::string_view CookerChecksum();

} // namespace spire
