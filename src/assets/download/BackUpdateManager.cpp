/*
 * Works out which files differ from the server's list, then fetches them one by one and checks
 * each before it is put in place. Init fills the list and StartDownload sets off a chain:
 * StartDownloadImp takes a file and hands it to QuarnWebReqManager, and OnDownloadResult gets the
 * reply and leads back to StartDownloadImp, at once after a success or through ResumeLater after a
 * failure. m_FileInfo, m_SaveUrl and m_DownUrl describe the single file in flight, so two chains
 * must not run at once.
 */
#include "assets/download/BackUpdateManager.h"

#include "assets/download/QuarnWebReqManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/HttpRequest.h"
#include "engine/io/Md5.h"
#include "engine/io/Url.h"
#include "framework/platform/MonoTool.h"

namespace spire {
namespace {

// Marks a file that is not checked yet, so a partial or wrong reply never stands under the listed
// name.
constexpr std::string_view kTempSuffix = "_temp";

} // namespace

void BackUpdateManager::Init() {
    m_VersionPath =
        PatchFiles::Join(m_ServerVersionConfig.m_PatchUrl, std::to_string(m_ServerVersionConfig.m_ResVersion));
    m_SaveFileListInfoUrl = PatchFiles::Join(PatchFiles::Join(m_PersistentPath, MonoTool::m_zeb_www_zeb_flag),
                                             MonoTool::m_BackDownloadName);
    // Cleared ahead of the address check, so after the early return there is nothing to fetch and
    // a download finishes at once.
    m_DownLoadFileList.clear();
    // Only a web address of the server's is fetched from.
    if (!IsHttpAddress(m_ServerVersionConfig.m_PatchUrl)) {
        Log::Warning("后台下载地址不是网址：{0}", m_ServerVersionConfig.m_PatchUrl);
        return;
    }
    CheckDownInfo(m_BackLocalFileListInfo, m_BackServerFileListInfo, m_DownLoadFileList);
}

void BackUpdateManager::CheckDownInfo(const FileListInfo& local, const FileListInfo& server,
                                      std::vector<PatchFileInfo>& downList) {
    downList.clear();
    // Walks the server's entries only, so a file that just the local list knows is neither fetched
    // nor removed.
    for (const auto& [name, file] : server.GetFileList()) {
        const auto recorded = local.GetFileList().find(name);
        if (recorded == local.GetFileList().end() || !EqualsIgnoreCase(recorded->second.m_FileMd5, file.m_FileMd5))
            downList.push_back(file);
    }
}

void BackUpdateManager::StartDownload() {
    if (m_bStart)
        return;
    m_bStart = true;
    StartDownloadImp();
}

void BackUpdateManager::StartDownloadImp() {
    // Goes round only for files that are already in place; a fetch leaves by the return below, and
    // its callback leads back here. A file is off the list before it is fetched, so the chain does
    // not come back to one that failed.
    while (!m_DownLoadFileList.empty()) {
        m_FileInfo = std::move(m_DownLoadFileList.back());
        m_DownLoadFileList.pop_back();
        m_SaveUrl = PatchFiles::Join(m_PersistentPath, m_FileInfo.m_FileName);
        // A file that is there already is skipped only when it is the one listed.
        if (const Result<std::string> present = Files::Read(m_SaveUrl); present && m_FileInfo.Matches(*present))
            continue;

        m_DownUrl = PatchFiles::Join(m_VersionPath, m_FileInfo.m_FileName);
        if (const Status made = Files::MakeFolders(Files::FolderOf(m_SaveUrl)); !made)
            Log::Warning(made.Error());
        QuarnWebReqManager::GetInstance().DownloadFile(
            m_DownUrl, m_SaveUrl + std::string(kTempSuffix),
            [self = Handle<BackUpdateManager>(this)](const HttpRequest& request) {
                if (self)
                    self->OnDownloadResult(request);
            });
        return;
    }
    // Means that the list is empty, not that each file arrived, since failed ones have left it
    // too.
    m_Finished = true;
    Log::Info("后台下载完毕");
}

void BackUpdateManager::OnDownloadResult(const HttpRequest& request) {
    if (!request.Succeeded()) {
        Log::Warning("后台下载失败：{0}", request.Error());
        StartRoutine(ResumeLater());
        return;
    }
    if (!PutInPlace(request)) {
        StartRoutine(ResumeLater());
        return;
    }
    Log::Info("静默下载完成：{0} local:{1}", request.Url(), m_SaveUrl);
    SaveFileListInfo(m_FileInfo, m_SaveFileListInfoUrl);
    StartDownloadImp();
}

bool BackUpdateManager::PutInPlace(const HttpRequest& request) {
    const std::string temp = m_SaveUrl + std::string(kTempSuffix);
    const Result<std::string> bytes = Files::Read(temp);
    // The move is reached only by a file that could be read and matches its entry; everything
    // else, a failed move included, ends in the removal below.
    Status placed;
    if (!bytes)
        placed = Failure(bytes.Error());
    else if (!m_FileInfo.Matches(*bytes))
        placed = Failure("{0} is not the listed file: {1} bytes with the MD5 {2}", request.Url(), bytes->size(),
                         Md5(*bytes));
    else
        placed = Files::Move(temp, m_SaveUrl);
    if (!placed) {
        Log::Warning("后台下载失败：{0}", placed.Error());
        (void)Files::Remove(temp);
    }
    return static_cast<bool>(placed);
}

void BackUpdateManager::SaveFileListInfo(const PatchFileInfo& fileInfo, const std::string& saveUrl) {
    FileListInfo::Entries& recorded = m_BackLocalFileListInfo.GetFileList();
    if (auto entry = recorded.find(fileInfo.m_FileName); entry != recorded.end()) {
        entry.value().m_FileMd5 = fileInfo.m_FileMd5;
        entry.value().m_FileSize = fileInfo.m_FileSize;
    } else {
        recorded.emplace(fileInfo.m_FileName, fileInfo);
    }
    // Written after each file, so a run that is cut short keeps the records of the files before.
    if (const Status written = m_BackLocalFileListInfo.WriteFile(saveUrl); !written)
        Log::Warning("保存后台下载列表文件失败，{0}", written.Error());
}

Routine BackUpdateManager::ResumeLater() {
    co_await WaitSeconds(kRetryPause);
    StartDownloadImp();
}

} // namespace spire
