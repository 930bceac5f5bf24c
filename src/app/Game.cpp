/*
 * Turns launch options into a configured engine and a loaded first scene. Constructing a `Game`
 * fills in the folders, title and browser hook, checks that the shipped data is there and hands
 * the result to the engine. `Launch` then sets the statics that the game-logic layer and the web
 * requests read, and loads the scene after that, since the host builds the layer from within it. A
 * missing data folder or host component ends in a thrown `Failure`.
 */
#include "app/Game.h"

#include "app/host/Main.h"
#include "app/procedures/GameLogic.h"
#include "assets/update/UpdateManager.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "player/web/WebServerRequest.h"

#include <filesystem>

namespace spire {
namespace {

constexpr const char* kTitle = "Spirefold";

// Normalising resolves the dots but keeps a trailing slash, which is cut here so that "/sub" can
// be appended: "/opt/bin/../assets/" becomes "/opt/assets". The size check keeps a bare "/" from
// turning into an empty path.
std::string Absolute(const std::string& folder) {
    std::string path = std::filesystem::absolute(folder).lexically_normal();
    if (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

EngineOptions Complete(const GameOptions& options) {
    EngineOptions engine = options.engine;
    ApplicationSettings& application = engine.application;
    application.dataFolder =
        Absolute(options.dataFolder.empty() ? *Window::UserDataFolder(kTitle) : options.dataFolder);
    application.assetsFolder =
        Absolute(options.assetsFolder.empty() ? Window::ProgramFolder() + "/../assets" : options.assetsFolder);
    if (!engine.headless)
        application.browser = Window::OpenInBrowser;
    engine.title = kTitle;
    engine.resourcesFolder = application.assetsFolder + "/windows/resources";

    // Checked before the data folder is made, so a start without game data leaves no new folder
    // behind.
    if (!Files::Exists(engine.resourcesFolder))
        throw Failure("{0} does not hold the game's data; ./play bakes it", application.assetsFolder);
    Files::MakeFolders(application.dataFolder).OrThrow();
    return engine;
}

} // namespace

void GameOptions::AddTo(CommandLine& commandLine) {
    commandLine.Option("--data-dir", dataFolder, "The writable data folder");
    commandLine.Option("--assets", assetsFolder, "The shipped data (default: ../assets from the program)");
    commandLine.Option("--size", engine.size, "The size of the window");
    commandLine.Option("--language", language,
                       "In place of global setting 45: 0 Chinese, 1 English, 2 Japanese, 3 Korean", 0, 3);
}

// `Complete` works on the argument because `m_Options` is constructed after `m_Engine`;
// `m_Options` keeps the options as given, with folders possibly empty.
Game::Game(const GameOptions& options) : m_Engine(Complete(options)), m_Options(options) {}

void Game::Launch() {
    if (m_Options.language)
        GameLogic::s_Language = static_cast<int>(*m_Options.language);
    else
        GameLogic::s_Language.reset();
    WebServerRequest::s_Url = m_Options.webServer;
    // The first scene holds the interface root, the updater and the host, which builds the game as it wakes once the
    // update has ended.
    Scene::Load(**Resources::Load<Template>("launch"));
    // The game's root sleeps below the updater until the update has ended.
    const UpdateManager* updater = Scene::FindComponent<UpdateManager>();
    SceneObject* game = updater ? updater->m_GameMain.Get() : Scene::Find("GameMain");
    // The option can switch the tutorial off but not on: a scene that holds false stays false.
    if (Main* host = game ? game->GetComponent<Main>() : nullptr)
        host->m_EnableGuide = host->m_EnableGuide && m_Options.tutorial;
    else
        throw Failure("the first scene has no host component");
}

} // namespace spire
