// Fetches the files that the launch-time update leaves out, one at a time while the game runs, and records each that
// arrives, so that a later launch fetches only what is still missing or has changed.
#pragma once

#include "assets/update/PatchCommon.h"
#include "engine/scene/Component.h"

#include <vector>

namespace spire {

class HttpRequest;

class BackUpdateManager : public Component {
public:
    // Waited after a failed file before the next one.
    static constexpr double kRetryPause = 2;

    // Once the lists, the server's record and the folder are set: works out what to fetch.
    void Init();
    // Every entry of `server` but those that `local` records with the same MD5, in either letter case.
    static void CheckDownInfo(const FileListInfo& local, const FileListInfo& server,
                              std::vector<PatchFileInfo>& downList);

    // Only the first call starts the download.
    void StartDownload();
    bool IsStarted() const { return m_bStart; }
    bool IsFinished() const { return m_Finished; }

    FileListInfo m_BackLocalFileListInfo;
    FileListInfo m_BackServerFileListInfo;
    VersionConfig m_ServerVersionConfig;
    // Taken from the back.
    std::vector<PatchFileInfo> m_DownLoadFileList;
    // Ends in "/".
    std::string m_PersistentPath;

private:
    void StartDownloadImp();
    void OnDownloadResult(const HttpRequest& request);
    // Checks what came and puts it in place. False, with the reason logged, when it is not the file.
    bool PutInPlace(const HttpRequest& request);
    void SaveFileListInfo(const PatchFileInfo& fileInfo, const std::string& saveUrl);
    Routine ResumeLater();

    bool m_bStart = false;
    bool m_Finished = false;
    std::string m_SaveUrl;
    std::string m_DownUrl;
    PatchFileInfo m_FileInfo;
    std::string m_VersionPath;
    std::string m_SaveFileListInfoUrl;
};

} // namespace spire
