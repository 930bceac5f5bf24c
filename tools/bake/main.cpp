/*
 * Runs the bake from the command line: the options fill one BakeOptions, which Bake gets once Run
 * calls the lambda.
 */
#include "bake/Bake.h"
#include "engine/platform/CommandLine.h"

#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace spire;

    // Both paths are relative, so without options the bake has to start in the folder that holds
    // "content".
    BakeOptions options{.content = "content", .out = "build/assets/windows"};
    CommandLine commandLine("bake", "Turns Spirefold's content into its shipped data folder.");
    commandLine.Option("--content", options.content, "The folder of sources");
    commandLine.Option("--out", options.out, "The shipped data folder");
    commandLine.Option("--app-version", options.appVersion, "The version of the application");
    commandLine.Option("--res-version", options.resVersion, "The version of the resources");
    commandLine.Option("--serverconfig-url", options.serverConfigUrl, "The server's version record; turns updates on");
    commandLine.Option("--patch-url", options.patchUrl, "The folder that holds each version's patch");
    commandLine.Option("--appdownload-url", options.appDownloadUrl, "The page that offers a newer application");

    options.onProgress = [](size_t done, size_t all, std::string_view bundle) {
        // On a terminal each call returns to the line's start and erases it, or a short bundle
        // name would leave the end of a longer one standing. Redirected output gets only the
        // closing line.
        if (isatty(STDOUT_FILENO))
            std::fputs(Format("\r\33[KBaking {0}/{1} {2}", done, all, bundle).c_str(), stdout);
        if (done == all)
            std::printf("%sBaked %zu of the bundles anew.\n", isatty(STDOUT_FILENO) ? "\r\33[K" : "", all);
        // The progress text has no line break, so a buffered stdout could hold it back.
        std::fflush(stdout);
    };
    return commandLine.Run(argc, argv, [&] { return Bake(options); });
}
