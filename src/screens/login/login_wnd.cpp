/*
 * Takes the player from the title screen into the game. Opening the window plays the intro on a
 * first launch, then Continue fills the version labels and asks for the restriction text. That
 * text, and for one of its states a location lookup by CheckIp, ends in Decide, which either
 * enters at once or shows the notice. The start button, a favourable decision and a confirmed
 * restart all lead to OnClickGoBattle. It loads or creates the save, shares it through a static
 * member and then starts the managers that work on it.
 */
#include "screens/login/login_wnd.h"

#include "assets/sound/AudioManager.h"
#include "assets/web/WebRequestHelper.h"
#include "battle/driver/BattleManager.h"
#include "battle/stats/KeJiBuffManager.h"
#include "battle/stats/PiecesBuffManager.h"
#include "config/GlobalSetting.h"
#include "config/TextId.h"
#include "config/rows/t_skillBean.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "framework/platform/MonoTool.h"
#include "framework/save/SaveManager.h"
#include "framework/save/Save_AppVersion.h"
#include "framework/util/Tool.h"
#include "growth/TowerGrowUpManager.h"
#include "meta/daily/NewDay.h"
#include "meta/shop/ShopManager.h"
#include "meta/sign/SignManager.h"
#include "meta/tasks/TaskManager.h"
#include "player/PlayerBaseManager.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/login/CheckIp.h"
#include "screens/login/LoginSounds.h"
#include "ui/common/dialog_wnd.h"
#include "ui/effects/AnimaitonEvt.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

#include <climits>
#include <cstdio>

namespace spire {
namespace {

// The build stamp is written the Chinese way, "2020年8月19日15:33:11"; every language reads it as "2020-08-19
// 15:33:11". Any other text, such as the "0" of a first launch, stays as it is.
std::string StampText(std::string_view stamp) {
    // Each run of digits becomes one number and any other byte ends the run, so the bytes of the
    // Chinese characters act as separators. "2020年8月19日15:33:11" gives 2020, 8, 19, 15, 33 and 11.
    std::vector<int> numbers;
    bool inNumber = false;
    for (const char c : stamp) {
        if (c >= '0' && c <= '9') {
            if (!inNumber)
                numbers.push_back(0);
            numbers.back() = numbers.back() * 10 + (c - '0');
        }
        inNumber = c >= '0' && c <= '9';
    }
    // Six numbers alone aren't enough: "2020-08-19 15:33:11" has six too, but lacks the Chinese
    // sign for the year and is returned as it is.
    if (numbers.size() != 6 || stamp.find("年") == std::string_view::npos)
        return std::string(stamp);
    char text[32];
    // The remainders hold each number to its width, so the stamp takes 19 characters and fits the
    // buffer with its terminator.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", numbers[0] % 10000, numbers[1] % 100,
                  numbers[2] % 100, numbers[3] % 100, numbers[4] % 100, numbers[5] % 100);
    return text;
}

const RegisterWindow<login_wnd, v_login_wnd> s_Window;

// The save is held by a static member, so destroying the window doesn't let go of it; this hook
// does.
const ResetAfterRun s_Reset([] { login_wnd::m_BattleInputMessages.reset(); });

constexpr std::string_view kEverLogin = "ever_login";
constexpr std::string_view kHasGame = "has_game";
constexpr std::string_view kUserName = "LastLoginUserName";
constexpr std::string_view kPassword = "LastLoginPassword";
constexpr std::string_view kUpdateScreen = "GlobalUI/GlobalCanvas/Hold/update_wnd";
constexpr std::string_view kRestrictionFile = "/ipban.html";

constexpr float kSaveInterval = 5;
// Between 1601 and 1970, in the hundreds of nanoseconds that a file time counts.
constexpr int64_t kFileTimeAt1970 = 116444736000000000;
constexpr int64_t kFileTicksPerSecond = 10000000;

constexpr int kFirstTower = 1001;

std::string SavePath() {
    return MonoTool::GetPersistentPath() + std::string(login_wnd::kSaveFileName);
}

} // namespace

std::optional<LoginRestriction> LoginRestriction::Parse(std::string_view reply) {
    const std::vector<std::string_view> fields = Split(Trim(reply), '|');
    if (fields.size() != 3)
        return std::nullopt;
    // The reply was trimmed as a whole, so a line break at its end doesn't reach the number. The
    // two text fields are trimmed one by one below.
    const std::optional<int> state = ParseNumber<int>(fields[2]);
    if (!state)
        return std::nullopt;
    return LoginRestriction{std::string(Trim(fields[0])), std::string(Trim(fields[1])), *state};
}

// The names are put in lower case but the lists are searched as they stand, so the published lists
// must be in lower case. With countries "japan,france" and cities "paris", France with Paris is
// allowed and Japan with Osaka is not, as one city list serves all the countries.
bool LoginRestriction::Allows(std::string_view country, std::string_view city) const {
    const std::string lowerCountry = ToLower(country);
    const std::string lowerCity = ToLower(city);
    // An empty string is found in any text, so an unknown country must be refused before the
    // search. The city is guarded in the same way below, except that an empty city list admits the
    // whole country.
    if (lowerCountry.empty() || countries.find(lowerCountry) == std::string::npos)
        return false;
    return cities.empty() || (!lowerCity.empty() && cities.find(lowerCity) != std::string::npos);
}

void login_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::SetText(m_View.m_txtUserName.Get(), Preferences::GetString(kUserName, kDefaultUserName));
    // The template's own text stands in for a stored one.
    const std::string password = RenderAPI::GetText(m_View.m_txtPassword.Get());
    RenderAPI::SetText(m_View.m_txtPassword.Get(), Preferences::GetString(kPassword, password));
    RenderAPI::AddButtonClick(m_View.m_btnStart.Get(), Guarded(this, [this] { OnClickGoBattle(); }));
    RenderAPI::AddButtonClick(m_View.m_btnReg.Get(), Guarded(this, [this] { OnClickReStart(); }));
}

void login_wnd::OnOpen() {
    if (SceneObject* update = Scene::Find(kUpdateScreen))
        Scene::Destroy(update);
    RenderAPI::SetActive(m_View.m_cartoon, false);
    RenderAPI::SetActive(m_View.m_login_limited, false);
    if (Preferences::HasKey(kHasGame)) {
        Continue();
        return;
    }
    // Set before the intro plays, so a player who quits during it goes straight to Continue at the
    // next launch.
    Preferences::SetInt(kHasGame, 1);
    RenderAPI::SetActive(m_View.m_cartoon, true);
    // The intro can be tapped away only once it has played to its event.
    if (auto* receiver = m_View.m_cartoon ? m_View.m_cartoon->GetComponentInChildren<AnimaitonEvt>() : nullptr) {
        receiver->m_Evt = Guarded(Opening(), [this](const std::string&) {
            RenderAPI::AddButtonClick(m_View.m_cartoon.Get(), Guarded(Opening(), [this] {
                                          RenderAPI::SetActive(m_View.m_cartoon, false);
                                          Continue();
                                      }));
        });
    } else {
        // Without the event no tap handler would be attached and the player would be stuck behind
        // the intro, so it is hidden and skipped.
        Log::Error("{0}: the intro has no animation event", kClassName);
        RenderAPI::SetActive(m_View.m_cartoon, false);
        Continue();
    }
}

void login_wnd::OnDestroy() {
    m_View = {};
}

void login_wnd::Continue() {
    AudioManager::GetInstance().Play2D(LoginSounds::kTitleTheme);
    RenderAPI::SetTextLan(m_View.m_txtLocalVersion.Get(), TextId::kLocalVersion,
                          StampText(Preferences::GetString(Save_AppVersion::kPreferenceKey, "0")));
    RenderAPI::SetTextLan(m_View.m_txtBuildVersion.Get(), TextId::kBuildVersion,
                          StampText(Save_AppVersion::m_BuildVersion));

    const t_globalBean* host = Global::kRestrictionHost.FindRow();
    if (!host || host->t_string.empty()) {
        // No restriction text is published: the player starts by the button.
        return;
    }
    // The file name brings its own slash, so the configured host must end without one.
    RenderAPI::WebRequest(host->t_string + std::string(kRestrictionFile),
                          Guarded(Opening(), [this](const std::string& reply) { OnRestriction(reply); }));
}

// State 1 enters, state 2 depends on the player's place, and any other number shows the notice. A
// failed request or a malformed text decides nothing: no notice appears and the player starts by
// the button.
void login_wnd::OnRestriction(const std::string& reply) {
    if (reply.find(WebRequestHelper::kErrorMarker) != std::string::npos)
        return;
    Log::Info("登录限制情况：{0}", reply);
    const std::optional<LoginRestriction> restriction = LoginRestriction::Parse(reply);
    if (!restriction) {
        Log::Error("{0}: the restriction text \"{1}\" is not countries|cities|state", kClassName, reply);
        return;
    }
    if (restriction->state == 1)
        return Decide(true);
    if (restriction->state != 2)
        return Decide(false);
    // Someone who has pressed start or restart or been let in before isn't looked up again. An
    // empty country list counts as no restriction here, whereas Allows would refuse everyone with
    // it.
    if (Preferences::HasKey(kEverLogin) || restriction->countries.empty())
        return Decide(true);
    auto& lookup = m_WinObj->GetOrAddComponent<CheckIp>();
    // The handler is set as soon as the component is there, because its Start runs a frame later
    // and reports through it.
    lookup.OnWWWCall =
        Guarded(Opening(), [this, restriction = *restriction](IpState state, const CheckIp::json_country& where) {
            if (state == IpState::None)
                Log::Info("country:{0} city:{1}", where.country, where.city);
            // A failed lookup counts as a refusal, since without a country there is nothing to
            // compare.
            Decide(state == IpState::None && restriction.Allows(where.country, where.city));
        });
}

// A refusal only shows the notice; the start button goes to OnClickGoBattle without passing
// through here.
void login_wnd::Decide(bool allowed) {
    RenderAPI::SetActive(m_View.m_login_limited, !allowed);
    if (allowed)
        OnClickGoBattle();
}

void login_wnd::OnClickGoBattle() {
    // The exchange returns the earlier value, so the first call goes on and a later one stops
    // here. This keeps a late reply from loading the save a second time over a running game.
    if (std::exchange(m_Entered, true))
        return;
    Preferences::SetInt(kEverLogin, 1);
    // The toggle selects the low level when it is on; off or absent, it gives the high one.
    const bool good = m_View.m_tglGood && m_View.m_tglGood->IsOn();
    Graphics::SetQualityLevel(good ? Graphics::kLowQuality : Graphics::kHighQuality);

    SaveManager& saving = SaveManager::GetInstance();
    // The path must be set before LoadSaveData, which takes no path of its own.
    saving.SetSavePath(SavePath());
    saving.SetSaveInterval(kSaveInterval);
    std::shared_ptr<save_all> save = saving.LoadSaveData();
    // Noted before a fresh save fills the pointer, because the tasks and the shop are told below
    // whether the player is new.
    const bool newPlayer = !save;
    if (save) {
        if (saving.LastLoad().signDataWasNull)
            save->m_SignData.m_ConfigId = SignManager::GetInitSignCfgId();
    } else {
        // Only a save that exists but can't be read earns a tip; a plain first start creates its
        // save silently.
        if (saving.LastLoad().unreadable)
            RenderAPI::GRenderEvent().OnShowTip(RenderAPI::GetTextByLanId(TextId::kSaveUnreadable));
        save = NewPlayerSave();
    }
    const int64_t now = Tool::GetTimeStamp();
    InitResetSaveData(*save, now);

    // The save is complete and its daily counts are refilled by now. It is shared before the
    // battle, the scene and the managers start, so they all begin with the same object.
    m_BattleInputMessages = save;
    BattleManager::Init(save, BattleType::Normal);
    saving.Start();
    if (m_EnterScene)
        m_EnterScene();

    TaskManager::Init(newPlayer);
    // From here on the tasks and tickets notice a day that turns while the game runs, as at an entry.
    NewDay::Watch();
    ShopManager::Init(newPlayer);
    PlayerBaseManager::Init([] { return TowerGrowUpManager::GetInstance().GetAllTowerFight(); });
    PiecesBuffManager::UpdatePiecesBuff();
    KeJiBuffManager::UpdateKeJiBuff();
    // Comes after the managers are initialised and the buffs updated, so the tutorial begins on a
    // prepared game. Like the scene switch above, it is skipped when no procedure has filled it
    // in.
    if (m_StartTutorial)
        m_StartTutorial();
    PlayerBaseManager::GetUuid([](int64_t uuid) {
        if (uuid > 0)
            AttributionMgr::login(uuid);
    });
}

void login_wnd::OnClickReStart() {
    Preferences::SetInt(kEverLogin, 1);
    // The message box reports the chosen caption; only the second one starts over.
    UIManager::OpenWindowEX<dialog_wnd>(shared_from_this())
        ->ShowDialog(RenderAPI::GetTextByLanId(TextId::kRestartQuestion),
                     std::vector<std::string>{RenderAPI::GetTextByLanId(TextId::kRestartKeep),
                                              RenderAPI::GetTextByLanId(TextId::kRestartConfirm)},
                     Guarded(this, [this](const std::string& chosen) {
                         // The answer is recognised by its text, so the two captions must differ
                         // in every language; otherwise choosing to keep the save would delete it.
                         if (chosen != RenderAPI::GetTextByLanId(TextId::kRestartConfirm))
                             return;
                         // The file must be gone before the game is entered, since OnClickGoBattle
                         // would load it again. If it can't be removed, the error is logged and
                         // the player stays at the login.
                         if (const Status removed = Files::Remove(SavePath()); !removed)
                             return Log::Error(removed.Error());
                         OnClickGoBattle();
                     }));
}

void login_wnd::InitResetSaveData(save_all& save, int64_t now) {
    NewDay::RefillTickets(save, now);
}

// Fills in what a new player needs beyond the defaults of save_all. The daily refill isn't done
// here; OnClickGoBattle applies it to new and loaded saves alike.
std::shared_ptr<save_all> login_wnd::NewPlayerSave() {
    auto save = std::make_shared<save_all>();
    save->m_SignData.m_ConfigId = SignManager::GetInitSignCfgId();

    Save_BattleData& battle = save->m_BattleData;
    battle.m_Money = Global::kStartingGold.Int();
    battle.m_Stage = battle.m_MaxStage = 1;
    battle.m_EliteStage = battle.m_EliteMaxStage = 1;
    battle.m_EliteCount = Global::kEliteAttempts.Int();
    // The token carries the time as a file time: seconds since 1970 are turned into ticks, rounded
    // down and moved to the count from 1601. At 1.5 seconds after 1970 this is 15000000 +
    // 116444736000000000 = 116444736015000000.
    const auto fileTime = static_cast<int64_t>(std::floor(Time::Utc() * kFileTicksPerSecond)) + kFileTimeAt1970;
    battle.m_BattleToken = Format("id_0_r_{0}", fileTime);
    const std::vector<int>& skills = t_skillBeanHF::GetKeys();
    for (const int skill : skills) {
        // Each skill of the table gets a record and a charge count of zero, so the two collections
        // cover the same ids.
        battle.m_WorldSkillData.push_back(std::make_shared<Save_WorldSkillData>(Save_WorldSkillData{skill, 1, 0}));
        battle.m_WorldSkillCharges[skill] = 0;
    }
    // The first skill of the table starts as the active one; INT_MIN marks that there is none.
    battle.m_WorldSkillActiveId = skills.empty() ? INT_MIN : skills.front();

    save->m_TowerResearch.m_IdleAreaCount = 1;
    save->m_TowerResearch.m_TowerBuildLevel = 1;
    // The tower's id is both the key and the second value of the record, so the two must change
    // together.
    save->m_CardData.m_TowerLevelInfo[kFirstTower] =
        std::make_shared<Save_TowerLevelInfo>(Save_TowerLevelInfo{1, kFirstTower, 1, 1});
    return save;
}

} // namespace spire
