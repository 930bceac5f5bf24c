// An engine whose built-in tables are the sources under content/tables, for the tests of config/ and above.
#pragma once

#include "config/store/DataManager.h"
#include "engine/io/Files.h"
#include "framework/platform/MonoTool.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace spire {

class TablesTest : public EngineTest {
protected:
    TablesTest() {
        std::filesystem::create_directory_symlink(SourcePath("content/tables"), m_Resources.Path("config"));
        m_Options.resourcesFolder = m_Resources.Path();
        LaunchWithTables().OrThrow();
    }

    // A new run, with the tables read.
    Status LaunchWithTables() {
        Relaunch();
        return DataManager::Init();
    }

    // From the next launch on, the table has these rows in place of its own.
    static void Patch(std::string_view stem, std::string_view rows) {
        const std::string path = Format("{0}codeconfig/config/{1}.csv", MonoTool::GetPersistentPath(), stem);
        Files::Replace(path, Format("\n\n\n\n{0}", rows)).OrThrow();
    }

private:
    TempFolder m_Resources;
};

} // namespace spire
