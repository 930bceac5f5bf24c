/*
 * Runs the launch sequence as a state machine: copy the shipped files, compare versions with the
 * server, fetch the changed files, record the new version and start the game. `Update` runs the
 * handler of the current state once a frame, and handlers pass work on through members, such as
 * the request that the next state polls. States that need an answer move to a waiting state, and a
 * dialog's button sets the next one. Repair can interrupt the sequence and begins it again from
 * `Start` once the folder is emptied.
 */
#include "assets/update/UpdateManager.h"

#include "assets/download/BackUpdateManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/Preferences.h"
#include "engine/io/Url.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "framework/platform/CallPlatform.h"
#include "framework/platform/MonoTool.h"

#include <cstdio>

namespace spire {
namespace {

const RegisterComponent<UpdateManager> s_UpdateManager("UpdateManager");

using State = UpdateManager::UpdateState;
using PatchFiles::kVersionRecord;

// These Chinese messages are also the keys of the language table, so changing one here cuts it off
// from its row and the Chinese text is shown in both languages.
constexpr std::string_view kInternalError = "内部错误，请联系开发商解决";
constexpr std::string_view kPatchFileFailed = "更新资源失败，请检查网络或者重启游戏试试";
constexpr std::string_view kQuit = "退出游戏";
constexpr std::string_view kWarning = "警告";
constexpr std::string_view kConfirm = "确认";
constexpr std::string_view kFinished = "更新完毕，进入游戏";

// Preference names. Where nothing is stored, the first is read as 1 and the second as 0: the
// background download is set up but does not start by itself.
constexpr std::string_view kOpenBackDownload = "open_back_download";
constexpr std::string_view kStartBackDownload = "start_back_download";

bool IsPhone() {
    return Application::Platform() == PlatformKind::Android || Application::Platform() == PlatformKind::IOS;
}

std::string Megabytes(int64_t bytes) {
    char text[32];
    // 1048576 is 1024 * 1024, so 1572864 bytes give "1.5000".
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(bytes) / 1048576);
    return text;
}

// The first object of that name below the root, shown or not, however deep the screen's layout puts it.
SceneObject* FindNamed(SceneObject* root, std::string_view name) {
    if (!root)
        return nullptr;
    // Depth first: everything below a child is searched before its next sibling, which decides
    // between two objects of the same name.
    for (const auto& child : root->Children()) {
        if (child->Name() == name)
            return child.get();
        if (SceneObject* found = FindNamed(child.get(), name))
            return found;
    }
    return nullptr;
}

Text* TextAt(SceneObject* root, std::string_view name) {
    SceneObject* object = FindNamed(root, name);
    return object ? object->GetComponent<Text>() : nullptr;
}

} // namespace

void UpdateManager::CopyData::Describe(Fields& fields) {
    fields("fileName", fileName);
    fields("fileSize", fileSize);
}

void UpdateManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("screen", m_UpdatePrefab);
    fields("gameMain", m_GameMain);
    fields.Records("copy", m_CopyDatas);
    fields("openCopy", m_OpenCopy);
    fields("openUpdate", m_OpenUpdate);
}

void UpdateManager::Awake() {
    if (IsPhone()) {
        // Overrides the value set in the scene, so on a phone the shipped files are copied in any
        // case.
        m_OpenCopy = true;
        Log::Info("移动平台强制开启复制资源到临时目录");
    }
    // The names are appended with no separator, so the platform path has to end in one.
    m_LocalFileListPath = MonoTool::GetPersistentPath() + std::string(PatchFiles::kLocalFileList);
    m_LocalVersionConfigPath = MonoTool::GetPersistentPath() + std::string(PatchFiles::kLocalVersionRecord);
    Log::Info("初始化m_LocalFileListPath：{0}", m_LocalFileListPath);
    Log::Info("初始化m_LocalVersionConfigPath：{0}", m_LocalVersionConfigPath);
    // The texts and the language number come before the first label is set, since each lookup
    // below needs both.
    m_Lan.Init();
    m_LanVer = m_Lan.LanguageNumber();
    if (SceneObject* ui = Scene::Find("GlobalUI"))
        Scene::KeepAcrossScenes(*ui);

    // Each part may be missing. Without the slider or the info text only that display is lost, but
    // without the dialog `ShowDialog` ends in `Application::Fail`.
    if (SceneObject* screen = m_UpdatePrefab) {
        if (SceneObject* bar = screen->Find("WindowContent/ProgressBar"))
            m_LoadProgress = bar->GetComponent<Slider>();
        if (SceneObject* info = screen->Find("WindowContent/info"))
            m_Info = info->GetComponent<Text>();
        m_Dialog = screen->Find("WindowContent/dialog");
        m_FixButton = screen->Find("WindowContent/fix");
        if (m_Dialog)
            m_Dialog->SetActive(false);
        SceneObject* fix = screen->Find("WindowContent/fix/btnfix");
        // The state is read when the button is clicked, not now, so a repair that is declined
        // returns to the step it interrupted.
        if (Button* button = fix ? fix->GetComponent<Button>() : nullptr)
            button->onClick.Add(this, [this] { ShowFixClient(m_UpdateState); });
        if (Text* label = TextAt(fix, "Text"))
            label->SetText(m_Lan.get_text("修复", m_LanVer));
    } else {
        Log::Error("the updater has no screen, so it cannot ask anything");
    }
    // Nothing runs here yet; the first `Update` takes the machine on from `Start`.
    ChangeState(State::Start);
}

void UpdateManager::Update() {
    switch (m_UpdateState) {
    case State::Start:
        // `Start` is entered again after a repair, so the error count and the server's records of
        // the earlier pass must go.
        m_LoadedErrorCount = 0;
        m_ServerVersionConfig.reset();
        m_ServerFileListInfo.reset();
        ChangeState(State::CopyRes);
        break;
    case State::CopyRes:
        CopyRes();
        break;
    case State::CopyResingGetOne:
        CopyResingGetOne();
        break;
    case State::CopyResingOneCopying:
        CopyResingOneCopying();
        break;
    case State::DownloadVersionFile:
        DownloadVersionFile();
        break;
    case State::DownloadingAppVersionFile:
        DownloadingAppVersionFile();
        break;
    case State::CheckAppVersion:
        CheckAppVersion();
        break;
    case State::DownloadFileList:
        DownloadFileList();
        break;
    case State::DownloadingFileList:
        DownloadingFileList();
        break;
    case State::CheckFileList:
        CheckFileList();
        break;
    case State::StartLoadFile:
        StartLoadFile();
        break;
    case State::LoadingFile:
        LoadingFile();
        break;
    case State::LoadedFile:
        LoadedFile();
        break;
    case State::FinishPatch:
        FinishPatch();
        break;
    case State::StartGame:
        // The state changes before the routine starts; otherwise the next frame would start a
        // second one.
        SetState(State::WaitGame);
        StartRoutine(StartGame());
        break;
    case State::Error:
        // The waiting state comes first, so that the dialog is built once and not again in each
        // frame.
        SetState(State::WaitExitGame);
        ShowDialog("错误", "无法进入游戏，请确认网络连接正常，建议重启游戏或者尝试修复", DialogType::OkCancel,
                   {kQuit, "我要修复"}, [this](DialogResult result) {
                       // `Ok` is the first button and `Cancel` the second, whatever their labels
                       // say: here the first quits and the second repairs.
                       if (result == DialogResult::Ok)
                           Quit();
                       else
                           ShowFixClient(State::Error);
                   });
        break;
    case State::NewApp:
        SetState(State::WaitExitGame);
        ShowDialog("新版本", "发现游戏有新版本，请点击确定下载", DialogType::Ok, {"点击前往"}, [this](DialogResult) {
            // The address comes from the server, so only a web address is opened, and by the system alone.
            if (const Status opened = Application::OpenAddress(m_ServerVersionConfig->m_AppDownloadUrl); !opened)
                Log::Warning(opened.Error());
            // The dialog comes back, so that a player who returns from the page can go there again.
            SetState(State::NewApp);
        });
        break;
    case State::WaitExitGame:
    case State::WaitDialog:
    case State::WaitGame:
        break;
    }
    // Checked after each step because the button depends on the state and on the dialog. In
    // `WaitGame` the routine has already set it.
    if (m_UpdateState != State::WaitGame)
        ShowFixButton();
}

void UpdateManager::ChangeState(UpdateState state) {
    m_UpdateState = state;
    Log::Info("改变UpdateState{0}", EnumName(state));
}

void UpdateManager::SetInfo(std::string_view info, std::vector<std::string> param) {
    // `info` is the Chinese key. The screen gets the translated text with its values filled in,
    // while the log gets the bare key.
    if (m_Info)
        m_Info->SetText(m_Lan.get_text(info, m_LanVer, param));
    Log::Info("{0}", info);
}

void UpdateManager::SetProgress(float progress) {
    if (m_LoadProgress)
        m_LoadProgress->SetValue(progress, false);
    Log::Info("Progress:{0}", progress);
}

void UpdateManager::Fail(std::string_view info) {
    // The next `Update` shows the error dialog, and `info` stays on the screen behind it to tell
    // what went wrong.
    SetState(State::Error);
    SetInfo(info);
}

void UpdateManager::Quit() {
    Application::Quit();
}

// Copying the shipped files.

void UpdateManager::CopyRes() {
    // Tested before `m_OpenCopy`, so an empty list is an error even where copying is switched off.
    if (m_CopyDatas.empty()) {
        Log::Warning("m_CopyDatas == null || m_CopyDatas.Length == 0");
        ChangeState(State::Error);
        return;
    }
    if (!m_OpenCopy) {
        ChangeState(State::DownloadVersionFile);
        Log::Info("没有开启m_OpenCopy，尝试直接进入更新资源UpdateState.DownloadVersionFile");
        return;
    }
    // All of this is set afresh, because the state is entered a second time when a new app version
    // has emptied the folder.
    m_CopyWorkAllCount = static_cast<int>(m_CopyDatas.size());
    m_CopyDoneCount = 0;
    m_needCopyList.clear();
    int64_t sum = 0;
    bool recordMet = false;
    for (const CopyData& data : m_CopyDatas) {
        // Stays true once the record has been met, so only the files listed before it are warned
        // about. The record belongs first because it may cause the folder to be emptied, and files
        // copied earlier would have to be copied again.
        recordMet = recordMet || data.fileName.find(kVersionRecord) != std::string::npos;
        if (!recordMet)
            Log::Warning("复制资源第一个文件不是versionconfig.json，请务必检查");
        m_needCopyList.push_back(data.fileName);
        Log::Info("需要拷贝：{0}", data.fileName);
        sum += data.fileSize;
    }
    // The listed sizes decide, not the number of names: a list whose sizes add up to 0 copies
    // nothing.
    if (sum < 1) {
        Log::Info("没有需要拷贝的资源");
        ChangeState(State::DownloadVersionFile);
        return;
    }
    Log::Info("当前有需要拷贝的资源，大小总共：{0} KB", sum);
    // In KB, like the listed sizes. An answer that is no number counts as no free space.
    const int64_t free = ParseNumber<int64_t>(CallPlatform::callFunc("DiskSize")).value_or(0);
    if (free < 0)
        Log::Warning("检测disk大小失败：{0} KB", free);
    else
        Log::Info("disk free:{0} KB", free);
    // This only informs the player; copying is tried all the same. With 500 KB free for 2000 KB of
    // files, the message names 1500 plus `kSpareDisk`.
    if (free < sum + kSpareDisk)
        SetInfo("当前磁盘空间不足，缺少{0}KB，请适当释放空间后进行游戏", {std::to_string(sum - free + kSpareDisk)});
    ChangeState(State::CopyResingGetOne);
}

void UpdateManager::CopyResingGetOne() {
    // One file is taken in each pass, so the screen can show the count between two files.
    if (m_needCopyList.empty()) {
        SetInfo("拷贝资源：完毕");
        ChangeState(State::DownloadVersionFile);
        return;
    }
    const std::string name = m_needCopyList.front();
    // The name leaves the list before its copy is made, so coming back to this state always means
    // the next file.
    m_needCopyList.erase(m_needCopyList.begin());
    const std::string source = MonoTool::GetDataPath() + name;
    const std::string target = MonoTool::GetPersistentPath() + name;
    Log::Info("StartCopyResource:>>>>downPath is:{0}{1} persistentPath is:{2}", MonoTool::GetWWWDataPathHeader(),
              source, target);
    // A file that is already there is kept, and the state stays as it is, so the next frame takes
    // the next name. The version record is exempt: its content is needed to tell whether the app
    // has changed.
    if (target.find(kVersionRecord) == std::string::npos && Files::Exists(target)) {
        Log::Warning("文件已经存在{0}", target);
        ++m_CopyDoneCount;
        SetInfo("拷贝资源：{0}", {Format("{0}/{1}", m_CopyDoneCount, m_CopyWorkAllCount)});
        return;
    }
    // A shipped file is on this disk: it is read at once.
    Result<std::string> bytes = Files::Read(source);
    // The bytes wait here for `CopyResingOneCopying`, which writes them in the next frame to
    // `m_persistentPath`.
    m_CopyResWWW = bytes ? std::optional(std::move(*bytes)) : std::nullopt;
    m_downPath = source;
    m_persistentPath = target;
    Log::Info("targetPath is:{0}", Files::FolderOf(target));
    if (const Status made = Files::MakeFolders(Files::FolderOf(target)); !made)
        Log::Warning(made.Error());
    if (!bytes) {
        Log::Warning(bytes.Error());
        ++m_CopyDoneCount;
        ChangeState(State::Error);
        return;
    }
    ChangeState(State::CopyResingOneCopying);
}

void UpdateManager::CopyResingOneCopying() {
    if (!m_CopyResWWW) {
        ++m_CopyDoneCount;
        Log::Warning("m_WWW is null");
        ChangeState(State::CopyResingGetOne);
        return;
    }
    Log::Info("www is success");
    Log::Info("persistentPath is:{0}", m_persistentPath);
    std::string target = m_persistentPath;
    // The record is handled in three ways. With no local record it is written as the local one.
    // With the same app version it is skipped, which keeps the resource version that patches have
    // reached. With another app version the folder is emptied and copying begins again.
    if (target.find(kVersionRecord) != std::string::npos) {
        if (Files::Exists(m_LocalVersionConfigPath)) {
            VersionConfig shipped;
            Status read;
            try {
                read = shipped.Read(*m_CopyResWWW);
            } catch (const Failure& failure) {
                read = failure;
            }
            if (!read) {
                Log::Warning("读取版本信息文件错误：{0}", read.Error());
                SetState(State::Error);
                return;
            }
            // The result is ignored on purpose: a local record that cannot be read leaves app
            // version 0, which differs from that of a normal package and so leads to a fresh copy.
            VersionConfig local;
            (void)local.ReadFile(m_LocalVersionConfigPath);
            // Any difference counts, not just a newer package: local 5 against shipped 4 empties
            // the folder as well.
            if (local.m_AppVersion == shipped.m_AppVersion) {
                Log::Info("已经存在VersionConfig文件无需复制");
                ++m_CopyDoneCount;
                m_CopyResWWW.reset();
                ChangeState(State::CopyResingGetOne);
                return;
            }
            if (const Status emptied = PatchFiles::EmptyPlatformFolder(MonoTool::GetPersistentPath()); !emptied)
                Log::Warning(emptied.Error());
            m_CopyResWWW.reset();
            // Back to `CopyRes` and not to the next file, because the files skipped as present are
            // gone now and have to be listed again.
            ChangeState(State::CopyRes);
            Log::Info("检测到版本不一致，删除本地资源");
            return;
        }
        // Stored under the local name, which is the record that `FinishPatch` later overwrites
        // with the server's.
        target = m_LocalVersionConfigPath;
    }
    if (const Status written = Files::Replace(target, *m_CopyResWWW); !written) {
        Log::Warning(written.Error());
        m_CopyResWWW.reset();
        ChangeState(State::Error);
        return;
    }
    Log::Info("File.WriteAllBytes ok");
    ++m_CopyDoneCount;
    SetInfo("拷贝资源：{0}", {Format("{0}/{1}", m_CopyDoneCount, m_CopyWorkAllCount)});
    m_CopyResWWW.reset();
    ChangeState(State::CopyResingGetOne);
}

// The version check.

void UpdateManager::DownloadVersionFile() {
    constexpr std::string_view kUpdatesOff = "开发版非热更模式，不需要更新操作,进入游戏中...";
    const auto off = [&] {
        Log::Info("{0}", kUpdatesOff);
        SetInfo(kUpdatesOff);
        SetProgress(1);
        // `StartGame` reads this flag too, so turning updates off also keeps the background
        // download from being set up.
        m_OpenUpdate = false;
        ChangeState(State::StartGame);
    };
    if (!m_OpenUpdate)
        return off();

    VersionConfig package;
    const auto read = [](VersionConfig& record, const std::string& path) -> Status { return record.ReadFile(path); };
    // The local record is read only after the package's succeeded. Both must be readable, so with
    // updates on, a missing local record ends in `Error`.
    Status status = read(package, MonoTool::GetDataPath() + std::string(kVersionRecord));
    if (status)
        status = read(m_LocalVersionConfig, m_LocalVersionConfigPath);
    if (!status) {
        Log::Warning("读取版本信息文件错误：{0}", status.Error());
        SetState(State::Error);
        return;
    }
    // Updates are on only for a package that names a server.
    if (package.m_ServerConfigUrl.empty())
        return off();
    if (m_LocalVersionConfig.m_AppVersion < package.m_AppVersion) {
        Log::Info("包内版本比外面的大");
        if (const Status written = package.WriteFile(m_LocalVersionConfigPath); !written)
            Log::Warning(written.Error());
    }
    // The installed package decides the app version that is compared with the server's, whatever
    // the local record said.
    m_LocalVersionConfig.m_AppVersion = package.m_AppVersion;
    Log::Info("LocalVersionConfigPath:{0}", m_LocalVersionConfigPath);
    // The package's address only switches updates on or off; the request goes to the one in the
    // local record.
    const std::string& address = m_LocalVersionConfig.m_ServerConfigUrl;
    if (!IsHttpAddress(address)) {
        Log::Warning("读取版本信息文件错误：\"{0}\" is no web address", address);
        SetState(State::Error);
        return;
    }
    m_LoadAppVersionFile = HttpRequest::Get(address);
    SetState(State::DownloadingAppVersionFile);
    SetInfo("检查版本信息...");
}

void UpdateManager::DownloadingAppVersionFile() {
    if (!m_LoadAppVersionFile)
        return Fail(kInternalError);
    // Polled once a frame: returning without a change of state means waiting one more frame.
    if (!m_LoadAppVersionFile->IsDone())
        return;
    if (!m_LoadAppVersionFile->Succeeded()) {
        Log::Warning("{0}: {1}", m_LoadAppVersionFile->Url(), m_LoadAppVersionFile->Error());
        return Fail("获取版本信息失败，请检查网络是否连通");
    }
    SetState(State::CheckAppVersion);
}

void UpdateManager::CheckAppVersion() {
    if (!m_LoadAppVersionFile)
        return SetState(State::Error);
    const std::string text = m_LoadAppVersionFile->Text();
    m_LoadAppVersionFile.reset();
    // The member is filled in place, since later states read it. A malformed line resets it, so
    // that no half-read record stays behind.
    VersionConfig& server = m_ServerVersionConfig.emplace();
    try {
        // A version that is no number is compared as 0.
        (void)server.Read(text);
    } catch (const Failure& failure) {
        Log::Warning(failure.what());
        m_ServerVersionConfig.reset();
        return SetState(State::Error);
    }
    // The app version outranks the resource version. With app 2 and resource 5 installed, a server
    // at 3 and 0 asks for a new app, 2 and 6 fetches the file list, and 2 and 5 or 1 and 9 go
    // straight to the game.
    if (server.m_AppVersion > m_LocalVersionConfig.m_AppVersion) {
        SetState(State::NewApp);
        SetInfo("发现新版本：{0}", {std::to_string(server.m_AppVersion)});
    } else if (server.m_AppVersion == m_LocalVersionConfig.m_AppVersion &&
               server.m_ResVersion > m_LocalVersionConfig.m_ResVersion) {
        SetState(State::DownloadFileList);
        SetProgress(0.2f);
    } else {
        SetState(State::StartGame);
        SetProgress(1);
    }
}

// The file list.

void UpdateManager::DownloadFileList() {
    // The server's record is set here, because only `CheckAppVersion` leads to this state and it
    // has just filled it.
    const VersionConfig& server = *m_ServerVersionConfig;
    if (!IsHttpAddress(server.m_PatchUrl)) {
        Log::Warning("\"{0}\" is no web address", server.m_PatchUrl);
        return SetState(State::Error);
    }
    // For resource version 7 this is the patch address, then "7", then "filelist.json".
    m_FileListPath = PatchFiles::PatchAddress(server.m_PatchUrl, server.m_ResVersion, PatchFiles::kFileList);
    m_LoadFileList = HttpRequest::Get(m_FileListPath);
    Log::Info("FileListPath:{0}", m_FileListPath);
    SetState(State::DownloadingFileList);
    SetInfo("获取更新列表...");
}

void UpdateManager::DownloadingFileList() {
    if (!m_LoadFileList)
        return Fail(kInternalError);
    if (!m_LoadFileList->IsDone())
        return;
    if (!m_LoadFileList->Succeeded()) {
        Log::Warning("{0}: {1}", m_FileListPath, m_LoadFileList->Error());
        Fail("获取更新列表失败，请检查网络是否连通，如果网络畅通，请联系客服报告异常，谢谢您的支持！");
        Log::Warning("极有可能是因为更新cdn上面没有刷新或者压根就没有指定路径的文件:{0}", m_FileListPath);
        return;
    }
    SetState(State::CheckFileList);
}

void UpdateManager::CheckFileList() {
    // Starts empty, so a list that is missing or malformed makes every file that is not deferred
    // count as new.
    m_LocalFileListInfo = {};
    if (const Status read = m_LocalFileListInfo.ReadFile(m_LocalFileListPath); !read) {
        Log::Warning(read.Error());
        Log::Warning("读取本地文件列表失败，这里我们会把服务器文件列表里面所有的文件全部下载");
    }
    const std::string text = m_LoadFileList ? m_LoadFileList->Text() : std::string();
    m_LoadFileList.reset();
    try {
        m_ServerFileListInfo.emplace().ReadFileList(text);
    } catch (const Failure& failure) {
        m_ServerFileListInfo.reset();
        Log::Warning("{0}: {1}", m_FileListPath, failure.what());
        Log::Warning("服务器文件列表读取失败");
        // A bad list does not keep the player out. The local version record is unchanged, so the
        // next launch finds the newer version and tries again.
        return SetState(State::StartGame);
    }

    m_DownLoadFileList.clear();
    const FileListInfo::Entries& local = m_LocalFileListInfo.GetFileList();
    // The two lists are compared with each other, not with the files on disk. A name that only the
    // local list holds is ignored, and its file stays.
    for (const auto& [name, file] : m_ServerFileListInfo->GetFileList()) {
        if (PatchFiles::IsDeferred(name))
            continue;
        const auto applied = local.find(name);
        if (applied == local.end() || applied->second.m_FileMd5 != file.m_FileMd5)
            m_DownLoadFileList.push_back(file);
    }
    // Still goes through `FinishPatch`, which records the new version; otherwise each launch would
    // fetch and compare the list again.
    if (m_DownLoadFileList.empty()) {
        SetState(State::FinishPatch);
        Log::Warning("没有发现需要更新的文件，请检查更新文件列表是否和之前一个版本的一样");
        return;
    }
    m_DownLoadFileCount = static_cast<int>(m_DownLoadFileList.size());
    m_DownLoadedFileCount = 0;
    m_DownLoadFileAllSize = 0;
    for (const PatchFileInfo& file : m_DownLoadFileList)
        m_DownLoadFileAllSize += file.m_FileSize;
    const std::string size = Megabytes(m_DownLoadFileAllSize);
    SetInfo("有文件需要更新,大约：{0}兆", {size});
    SetProgress(0);
    // Stops the machine until a button answers. The download begins only with the first one.
    SetState(State::WaitDialog);
    ShowDialog("检测到资源更新", "发现游戏有资源更新，大约{0}兆，建议在WiFi下更新!", DialogType::OkCancel,
               {"更新", kQuit},
               [this](DialogResult result) {
                   if (result == DialogResult::Ok)
                       SetState(State::StartLoadFile);
                   else
                       Quit();
               },
               {size});
}

// The patch files. Each comes beside its target and takes its place only once it is whole and the one listed.

void UpdateManager::StartLoadFile() {
    // The count of finished files is also the index of the next one: with three files, 0, 1 and 2
    // are fetched and 3 ends the patch.
    if (m_DownLoadedFileCount >= static_cast<int>(m_DownLoadFileList.size())) {
        SetState(State::FinishPatch);
        SetInfo("资源更新完毕");
        return;
    }
    const PatchFileInfo& file = m_DownLoadFileList[static_cast<size_t>(m_DownLoadedFileCount)];
    const VersionConfig& server = *m_ServerVersionConfig;
    m_DownLoadFileLocalUrl = PatchFiles::Join(MonoTool::GetPersistentPath(), file.m_FileName);
    m_DownLoadFileServerUrl = PatchFiles::PatchAddress(server.m_PatchUrl, server.m_ResVersion, file.m_FileName);
    SetState(State::LoadingFile);
    SetInfo("更新中...{0}", {Format("{0}/{1}", m_DownLoadedFileCount, m_DownLoadFileList.size())});
    // Downloaded under the part name, so a broken transfer leaves the file that is in use
    // untouched.
    m_DownLoadFileWWW =
        HttpRequest::Download(m_DownLoadFileServerUrl, m_DownLoadFileLocalUrl + std::string(PatchFiles::kPartSuffix));
}

void UpdateManager::LoadingFile() {
    if (!m_DownLoadFileWWW)
        return Fail(kPatchFileFailed);
    const float count = static_cast<float>(m_DownLoadFileList.size());
    if (!m_DownLoadFileWWW->IsDone()) {
        // The current file counts by its fraction: with two of four files done and the third half
        // loaded, the bar stands at (2 + 0.5) / 4 = 0.625. Set directly and not through
        // `SetProgress`, which would write a log line each frame.
        if (m_LoadProgress)
            m_LoadProgress->SetValue(
                (static_cast<float>(m_DownLoadedFileCount) + m_DownLoadFileWWW->Progress()) / count, false);
        return;
    }
    const std::string part = m_DownLoadFileLocalUrl + std::string(PatchFiles::kPartSuffix);
    Status fetched;
    if (!m_DownLoadFileWWW->Succeeded()) {
        fetched = Failure("{0}: {1}", m_DownLoadFileServerUrl, m_DownLoadFileWWW->Error());
    } else {
        const PatchFileInfo& file = m_DownLoadFileList[static_cast<size_t>(m_DownLoadedFileCount)];
        const Result<std::string> bytes = Files::Read(part);
        if (!bytes)
            fetched = Failure(bytes.Error());
        else if (!file.Matches(*bytes))
            fetched = Failure("{0}: {1} bytes with the MD5 {2}, where the list says {3} bytes with {4}",
                              m_DownLoadFileServerUrl, bytes->size(), Md5(*bytes), file.m_FileSize, file.m_FileMd5);
    }
    // A failed transfer, an unreadable part and a mismatch all end here. The part is deleted and
    // the count is not raised, so `StartLoadFile` requests the same file again.
    if (!fetched) {
        Log::Warning(fetched.Error());
        (void)Files::Remove(part);
        m_DownLoadFileWWW.reset();
        // Counts failures in a row, since a good file sets it back to 0. The failure that reaches
        // `kAttempts` ends in `Error`.
        SetState(++m_LoadedErrorCount < kAttempts ? State::StartLoadFile : State::Error);
        SetInfo(kPatchFileFailed);
        return;
    }
    m_LoadedErrorCount = 0;
    // Raised before the file is in its place, so `LoadedFile` has to use the stored path; the
    // index already points to the next entry.
    ++m_DownLoadedFileCount;
    SetState(State::LoadedFile);
}

void UpdateManager::LoadedFile() {
    // The request still being held is the sign that a checked part waits to be moved.
    const bool fetched = m_DownLoadFileWWW.has_value();
    m_DownLoadFileWWW.reset();
    const Status placed =
        fetched ? Files::Move(m_DownLoadFileLocalUrl + std::string(PatchFiles::kPartSuffix), m_DownLoadFileLocalUrl)
                : Status(Failure("m_DownLoadFileWWW is null"));
    if (!placed) {
        Log::Warning(placed.Error());
        return Fail(kPatchFileFailed);
    }
    SetProgress(static_cast<float>(m_DownLoadedFileCount) / static_cast<float>(m_DownLoadFileList.size()));
    SetState(State::StartLoadFile);
    Log::Info("下载资源完成：{0}", m_DownLoadFileServerUrl);
}

// The list goes first: a record of the new version beside the old list would count a patch half applied as done.
void UpdateManager::FinishPatch() {
    if (const Status written = m_ServerFileListInfo->WriteFile(m_LocalFileListPath); !written) {
        Log::Warning(written.Error());
        return Fail("保存更新文件列表失败，请重启游戏试试");
    }
    // If this write fails, the new list is already stored. The next launch then sees the old
    // version, finds no difference between the lists and comes back here to write the record, with
    // nothing to download.
    if (const Status written = m_ServerVersionConfig->WriteFile(m_LocalVersionConfigPath); !written) {
        Log::Warning(written.Error());
        return Fail("保存版本信息失败，请重启游戏试试");
    }
    SetInfo(kFinished);
    SetState(State::StartGame);
}

// The end.

Routine UpdateManager::StartGame() {
    SetProgress(1);
    SetInfo(kFinished);
    // Hides the repair button now, because `Update` leaves it alone while the state is `WaitGame`.
    ShowFixButton();
    co_await WaitSeconds(kFinishPause);
    // Comes after the last text has been set; from here on a lookup would return its key.
    m_Lan.UnInit();
    if (SceneObject* game = m_GameMain) {
        if (m_UpdatePrefab)
            m_UpdatePrefab->SetActive(false);
        game->SetActive(true);
        // The flag is off when the package names no server or updates were switched off, and then
        // there is nothing to download from.
        if (Preferences::GetInt(kOpenBackDownload, 1) == 1 && m_OpenUpdate) {
            // Without this launch's list from the server, the one that the last update left.
            if (!m_ServerFileListInfo && !Files::Exists(m_LocalFileListPath)) {
                Log::Warning("没有找到文件：{0}", m_LocalFileListPath);
            } else if (!m_ServerFileListInfo) {
                // This is the usual case when the version was current and no list was fetched. The
                // stored list is a whole server list, so it names the deferred files too.
                if (const Status read = m_ServerFileListInfo.emplace().ReadFile(m_LocalFileListPath); !read) {
                    Log::Warning(read.Error());
                    m_ServerFileListInfo.reset();
                }
            }
            if (m_ServerFileListInfo)
                InitBackDownload();
        } else {
            Log::Warning("后台下载功能关闭了");
        }
    } else {
        Log::Error("the updater has no game to start");
    }
    // Reached in each branch: the updater removes itself whether or not there was a game to show.
    Scene::Destroy(this);
}

void UpdateManager::InitBackDownload() {
    // The list alone is not enough: the download also needs the server's record, which is handed
    // on below.
    if (!m_ServerVersionConfig || !m_GameMain)
        return;
    // Added to the game's object and not to this one, so it goes on after the updater is
    // destroyed.
    BackUpdateManager& back = m_GameMain->AddComponent<BackUpdateManager>();
    const std::string recorded = PatchFiles::Join(
        PatchFiles::Join(MonoTool::GetPersistentPath(), MonoTool::m_zeb_www_zeb_flag), MonoTool::m_BackDownloadName);
    // The background download's own record of earlier launches. A missing one is normal and leaves
    // the list empty.
    if (Files::Exists(recorded)) {
        if (const Status read = back.m_BackLocalFileListInfo.ReadFile(recorded); !read)
            Log::Warning("读取本地后台下载列表失败,{0}", read.Error());
    }
    for (const auto& [name, file] : m_ServerFileListInfo->GetFileList()) {
        // The counterpart of the test in `CheckFileList`: each listed file belongs either to the
        // patch or to the background download.
        if (PatchFiles::IsDeferred(name))
            back.m_BackServerFileListInfo.GetFileList().emplace(name, file);
    }
    back.m_ServerVersionConfig = *m_ServerVersionConfig;
    back.m_PersistentPath = MonoTool::GetPersistentPath();
    // Called after the lists, the version record and the path have been handed over.
    back.Init();
    if (Preferences::GetInt(kStartBackDownload, 0) == 1)
        back.StartDownload();
}

// Dialogs.

void UpdateManager::ShowDialog(std::string_view title, std::string_view content, DialogType dialogType,
                               std::vector<std::string_view> btnText, const std::function<void(DialogResult)>& call,
                               std::vector<std::string> param) {
    SceneObject* dialog = m_Dialog;
    if (!dialog) {
        // With nobody to ask, the sequence would wait forever in the state the caller has just
        // set, so the application is failed instead.
        Application::Fail(Format("the update screen is missing, so \"{0}\" cannot be asked", content));
        return;
    }
    if (Text* text = TextAt(dialog, "title"))
        text->SetText(m_Lan.get_text(title, m_LanVer));
    if (Text* text = TextAt(dialog, "content"))
        text->SetText(m_Lan.get_text(content, m_LanVer, param));
    const size_t shown = dialogType == DialogType::Ok ? 1 : 2;
    for (size_t i = 0; i < 2; ++i) {
        SceneObject* object = FindNamed(dialog, Format("btn{0}", i));
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        if (!button)
            continue;
        object->SetActive(i < shown);
        // Handlers of the previous dialog must go, or one click would answer both questions. This
        // is done for a hidden button as well.
        button->onClick.Clear();
        if (i >= shown)
            continue;
        // `at` throws when a caller gives fewer labels than the dialog type shows buttons: one for
        // `Ok`, two for `OkCancel`.
        if (Text* text = TextAt(object, "Text"))
            text->SetText(m_Lan.get_text(btnText.at(i), m_LanVer));
        const DialogResult result = i == 0 ? DialogResult::Ok : DialogResult::Cancel;
        // `call` is captured by copy, because the click comes long after the caller's function
        // object is gone.
        button->onClick.Add(this, [this, call, result] {
            // Hidden before the answer is handled, since the handler may open the next dialog, as
            // `Repair` does; the other order would hide that one.
            HideDialog();
            call(result);
        });
    }
    dialog->SetActive(true);
    ShowFixButton();
}

void UpdateManager::HideDialog() {
    if (m_Dialog)
        m_Dialog->SetActive(false);
    ShowFixButton();
}

void UpdateManager::ShowFixButton() {
    if (SceneObject* fix = m_FixButton) {
        const bool dialogShown = m_Dialog && m_Dialog->IsActive();
        // Once the game is starting, a repair would delete files that it is about to use, so the
        // button is withheld.
        const bool starting = m_UpdateState == State::StartGame || m_UpdateState == State::WaitGame;
        if (fix->IsActive() != (!dialogShown && !starting))
            fix->SetActive(!dialogShown && !starting);
    }
}

void UpdateManager::ShowFixClient(UpdateState oldState) {
    // Pauses the machine while the question is open. Requests in flight are kept, so declining
    // lets the old state poll them again.
    SetState(State::WaitDialog);
    ShowDialog(kWarning,
               "修复客户端操作主要用于解决游戏安装、更新资源出现的错误，修复后可能会重新更新资源，确认需要修复？",
               DialogType::OkCancel, {kConfirm, "取消"}, [this, oldState](DialogResult result) {
                   if (result == DialogResult::Ok)
                       Repair(oldState);
                   else
                       SetState(oldState);
               });
}

void UpdateManager::Repair(UpdateState oldState) {
    const std::string& folder = MonoTool::GetPersistentPath();
    // Without the folder there is nothing to delete, and the sequence goes on where it was.
    if (!Files::Exists(folder)) {
        ShowDialog(kWarning, "无需修复，点击确认继续游戏。", DialogType::Ok, {kConfirm},
                   [this, oldState](DialogResult) { SetState(oldState); });
        Log::Info("无需修复：{0}", folder);
        return;
    }
    // What was in flight belonged to the files that are gone now.
    m_LoadAppVersionFile.reset();
    m_LoadFileList.reset();
    m_DownLoadFileWWW.reset();
    // The save is kept, so a repair costs downloaded and copied files but not progress.
    if (const Status emptied = PatchFiles::EmptyPlatformFolder(folder); !emptied) {
        ShowDialog(kWarning, "修复失败。", DialogType::Ok, {kConfirm},
                   [this](DialogResult) { SetState(State::StartGame); });
        Log::Info(emptied.Error());
        Log::Warning("修复失败:{0}", folder);
        return;
    }
    ShowDialog(kWarning, "修复成功，点击确认继续游戏。", DialogType::Ok, {kConfirm},
               [this](DialogResult) { SetState(State::Start); });
    Log::Info("修复完成，删除路径：{0}", folder);
}

} // namespace spire
