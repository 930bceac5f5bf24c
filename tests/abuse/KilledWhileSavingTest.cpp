#include "battle/driver/BattleManager.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveManager.h"
#include "playtest/Options.h"
#include "playtest/Script.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <thread>

namespace spire {
namespace {

using Clock = std::chrono::steady_clock;

// How many times the game is killed: `SPIREFOLD_KILLS`, or 30.
int Kills() {
    const char* kills = std::getenv("SPIREFOLD_KILLS");
    return kills ? std::atoi(kills) : 30;
}

// The longest a launch is let play, saving, before it is killed.
constexpr int kMostMillisecondsOfPlay = 1500;

bool PurseIsSound(const Save_BattleData& data) {
    return data.m_Money >= 0 && data.m_Diamond >= 0 && data.m_Supplies >= 0 && data.m_Pieces >= 0 &&
           data.m_EliteMoney >= 0;
}

// Launches the game on `data`, enters it and, once a stage has started on a sound purse, says so on `ready`. Then
// the bot plays on while every frame saves, until the process is killed.
[[noreturn]] void PlaySavingEveryFrame(const TempFolder& data, int launch, int64_t now, int ready) {
    try {
        DriverOptions options = WithoutTutorial(data);
        options.seed = launch + 1;
        options.now = now;
        Driver driver(options);
        std::ostringstream out;
        Script script(driver, out);
        script.RunLine("enter");
        driver.WaitUntil(
            [] {
                const IBattle* battle = BattleManager::GetBattle();
                return battle && battle->IsBattleStart();
            },
            120, "a stage's start");
        if (!PurseIsSound(BattleManager::GetBattle()->GetBattleData()))
            throw Failure("the purse of the save loaded is not sound");
        if (write(ready, "!", 1) != 1)
            _exit(3);
        SaveManager::GetInstance().SetSaveInterval(0);
        script.RunLine("bot all");
        _exit(0);
    } catch (const std::exception& failure) {
        std::cerr << "launch " << launch << ": " << failure.what() << '\n';
        _exit(2);
    }
}

std::string LogOf(const TempFolder& data) {
    return data.Path("launch.log");
}

// The end of what the last launch logged.
std::string LastLines(const TempFolder& data) {
    const Result<std::string> read = Files::Read(LogOf(data));
    const std::string log = read ? *read : read.Error();
    return log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
}

struct Launch {
    pid_t process = -1;
    bool ready = false;
};

Launch StartPlaying(const TempFolder& data, int launch, int64_t now) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // What a launch logs is read only when it fails.
        const int log = open(LogOf(data).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        PlaySavingEveryFrame(data, launch, now, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    pollfd wait{pipeEnds[0], POLLIN, 0};
    char byte = 0;
    const bool ready = child > 0 && poll(&wait, 1, 180'000) == 1 && read(pipeEnds[0], &byte, 1) == 1;
    close(pipeEnds[0]);
    return {child, ready};
}

ino_t FileNumber(const std::string& path) {
    struct stat facts {};
    return stat(path.c_str(), &facts) == 0 ? facts.st_ino : 0;
}

// The game is killed at random moments while it saves, many times a second, and is launched again on what it left:
// each time the file holds one whole save, byte for byte as the game writes it, no older than the one before the
// launch, and the game loads it and plays a stage on a sound purse.
TEST(KilledWhileSavingTest, TheSaveIsAlwaysOneWrittenWholeAndTheGamePlaysOn) {
    const TempFolder data;
    const std::string path = Files::Join(data.Path("windows"), SaveFile::kName);
    Random random(7);
    const int kills = Kills();
    int saves = 0;
    int unfinishedLeft = 0;
    int64_t lastOnline = *WithoutTutorial(data).now;
    const auto began = Clock::now();

    for (int kill = 0; kill <= kills; ++kill) {
        // A little after the last run, as a player comes back at once.
        const Launch launch = StartPlaying(data, kill, lastOnline + 10);
        ASSERT_GT(launch.process, 0);
        if (!launch.ready) {
            int status = 0;
            waitpid(launch.process, &status, 0);
            FAIL() << "launch " << kill << " did not start a stage on the save left by the kill before it:\n"
                   << LastLines(data);
        }
        if (kill == kills) {
            ::kill(launch.process, SIGKILL);
            waitpid(launch.process, nullptr, 0);
            break;
        }

        // Counts the saves that land meanwhile: each one is a new file in the old one's place.
        const auto until = Clock::now() + std::chrono::milliseconds(random.Range(0, kMostMillisecondsOfPlay));
        for (ino_t seen = FileNumber(path); Clock::now() < until;) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (const ino_t now = FileNumber(path); now != seen) {
                seen = now;
                ++saves;
            }
        }
        ::kill(launch.process, SIGKILL);
        int status = 0;
        waitpid(launch.process, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "launch " << kill << " ended by itself, with " << WEXITSTATUS(status);
        unfinishedLeft += Files::Exists(Files::UnfinishedOf(path));

        const Result<std::string> bytes = Files::Read(path);
        ASSERT_TRUE(bytes) << bytes.Error();
        const Result<Json> json = SaveFile::Decode(*bytes);
        ASSERT_TRUE(json) << "kill " << kill << ": " << json.Error();
        const Result<save_all> save = FromJson<save_all>(*json);
        ASSERT_TRUE(save) << "kill " << kill << ": " << save.Error();
        ASSERT_EQ(SaveFile::Encode(*save), *bytes) << "kill " << kill << " left more or less than one save";
        ASSERT_TRUE(PurseIsSound(save->m_BattleData)) << "kill " << kill;
        ASSERT_GE(save->m_BaseData.m_LastOnlineTime, lastOnline) << "kill " << kill << " lost the save before it";
        lastOnline = save->m_BaseData.m_LastOnlineTime;
    }

    // Nothing that the game writes was ever found unreadable and set aside.
    EXPECT_FALSE(Files::Exists(path + ".unreadable"));
    EXPECT_FALSE(Files::Exists(data.Path(std::string(Preferences::kFileName) + ".unreadable")));
    EXPECT_GT(saves, kills) << "the game hardly saved between the kills";
    const auto seconds = std::chrono::duration<double>(Clock::now() - began).count();
    std::cout << kills << " kills in " << seconds << " s; " << saves << " saves landed between them; " << unfinishedLeft
              << " kills left an unfinished write behind\n";
}

} // namespace
} // namespace spire
