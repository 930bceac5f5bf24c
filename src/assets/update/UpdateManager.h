// The first scene's updater: before any game code runs, it copies the shipped files that the writable platform folder
// lacks, compares the version records of the package, the folder and the patch server, sends the player to a newer
// application or fetches what changed, and then wakes the game root object. One step a frame.
#pragma once

#include "assets/update/PatchCommon.h"
#include "assets/update/UpdateLanguage.h"
#include "engine/core/Handle.h"
#include "engine/io/HttpRequest.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <vector>

namespace spire {

class Button;
class Slider;
class Text;

class UpdateManager : public Component {
public:
    enum class UpdateState {
        Start,
        CopyRes,
        CopyResingGetOne,
        CopyResingOneCopying,
        DownloadVersionFile,
        DownloadingAppVersionFile,
        CheckAppVersion,
        DownloadFileList,
        DownloadingFileList,
        CheckFileList,
        StartGame,
        Error,
        WaitExitGame,
        NewApp,
        StartLoadFile,
        LoadingFile,
        LoadedFile,
        FinishPatch,
        WaitDialog,
        WaitGame,
    };
    enum class DialogType { Ok, OkCancel };
    enum class DialogResult { Ok, Cancel };

    // A shipped file to copy into the platform folder.
    struct CopyData {
        std::string fileName;
        // In kilobytes.
        int64_t fileSize = 0;

        void Describe(Fields& fields);
    };

    // Attempts at one patch file in a row before the error dialog.
    static constexpr int kAttempts = 5;
    // Free space asked for beyond the copy, in kilobytes.
    static constexpr int64_t kSpareDisk = 102400;
    // How long "done" shows before the game starts.
    static constexpr double kFinishPause = 1;

    void Awake() override;
    void Update() override;
    void Describe(Fields& fields) override;

    UpdateState GetState() const { return m_UpdateState; }
    const std::vector<PatchFileInfo>& DownloadList() const { return m_DownLoadFileList; }

    // The update screen, with its info line, progress bar, dialog and repair button. Without it nothing can be asked.
    Handle<SceneObject> m_UpdatePrefab;
    // Inactive until the update has ended.
    Handle<SceneObject> m_GameMain;
    std::vector<CopyData> m_CopyDatas;
    bool m_OpenCopy = true;
    // Off, and also when the shipped version record names no server, nothing is fetched.
    bool m_OpenUpdate = false;

private:
    void ChangeState(UpdateState state);
    void SetState(UpdateState state) { m_UpdateState = state; }
    void SetInfo(std::string_view info, std::vector<std::string> param = {});
    void SetProgress(float progress);
    void ShowDialog(std::string_view title, std::string_view content, DialogType dialogType,
                    std::vector<std::string_view> btnText, const std::function<void(DialogResult)>& call,
                    std::vector<std::string> param = {});
    void HideDialog();
    void ShowFixClient(UpdateState oldState);
    void Repair(UpdateState oldState);
    // The repair button is there only while no dialog shows and the game has not begun to start.
    void ShowFixButton();
    void Fail(std::string_view info);
    void Quit();

    void CopyRes();
    void CopyResingGetOne();
    void CopyResingOneCopying();
    void DownloadVersionFile();
    void DownloadingAppVersionFile();
    void CheckAppVersion();
    void DownloadFileList();
    void DownloadingFileList();
    void CheckFileList();
    void StartLoadFile();
    void LoadingFile();
    void LoadedFile();
    void FinishPatch();
    Routine StartGame();
    void InitBackDownload();

    Handle<Slider> m_LoadProgress;
    Handle<Text> m_Info;
    Handle<SceneObject> m_Dialog;
    Handle<SceneObject> m_FixButton;
    UpdateState m_UpdateState = UpdateState::Start;
    UpdateLanguage m_Lan;
    int m_LanVer = 0;

    std::optional<HttpRequest> m_LoadFileList;
    std::string m_FileListPath;
    FileListInfo m_LocalFileListInfo;
    // Held once the server's list has been read.
    std::optional<FileListInfo> m_ServerFileListInfo;
    std::vector<PatchFileInfo> m_DownLoadFileList;
    std::string m_LocalFileListPath;
    std::string m_LocalVersionConfigPath;
    std::optional<HttpRequest> m_LoadAppVersionFile;
    VersionConfig m_LocalVersionConfig;
    // Held once the version check has read it.
    std::optional<VersionConfig> m_ServerVersionConfig;

    int m_CopyWorkAllCount = 0;
    int m_CopyDoneCount = 0;
    std::vector<std::string> m_needCopyList;
    // The bytes of the shipped file being copied, read at once.
    std::optional<std::string> m_CopyResWWW;
    std::string m_downPath;
    std::string m_persistentPath;

    std::string m_DownLoadFileLocalUrl;
    std::string m_DownLoadFileServerUrl;
    int m_DownLoadFileCount = 1;
    int m_DownLoadedFileCount = 0;
    int64_t m_DownLoadFileAllSize = 0;
    std::optional<HttpRequest> m_DownLoadFileWWW;
    int m_LoadedErrorCount = 0;
};

constexpr auto EnumNames(UpdateManager::UpdateState) {
    return std::array{"Start",
                      "CopyRes",
                      "CopyResingGetOne",
                      "CopyResingOneCopying",
                      "DownloadVersionFile",
                      "DownloadingAppVersionFile",
                      "CheckAppVersion",
                      "DownloadFileList",
                      "DownloadingFileList",
                      "CheckFileList",
                      "StartGame",
                      "Error",
                      "WaitExitGame",
                      "NewApp",
                      "StartLoadFile",
                      "LoadingFile",
                      "LoadedFile",
                      "FinishPatch",
                      "WaitDialog",
                      "WaitGame"};
}

} // namespace spire
