// The owner of the save file, and the way to the save for code below the battle.
#pragma once

#include "engine/core/Statics.h"
#include "framework/save/save_all.h"

namespace spire {

// What the last load found, beyond the save itself.
struct SaveLoadReport {
    // There was a file, but no save came of it. It has been set aside, and the player should be told.
    bool unreadable = false;
    // The file held null for the sign-in record, which so has no set chosen yet.
    bool signDataWasNull = false;
};

// Each write replaces the file as a whole, so after any crash it holds the old save or the new one.
class SaveManager : public Singleton<SaveManager> {
public:
    // The save in play. Only once the game has been entered.
    static save_all& Current();
    // Null until the game has been entered.
    const std::shared_ptr<save_all>& GetSaveData() const { return m_SaveData; }

    // Makes the file's folder too.
    void SetSavePath(const std::string& path);
    void SetSaveInterval(float seconds) { m_SaveInterval = seconds; }
    // Hands over the save that is played and written from now on.
    void InitBattle(std::shared_ptr<save_all> data) { m_SaveData = std::move(data); }

    // Nothing is written outside of these two.
    void Start() { m_Start = true; }
    void Stop() { m_Start = false; }

    // Once a frame.
    void Update() { SaveData(); }
    // Writes when more than the interval of real time has passed since the last write.
    void SaveData();
    // Writes now, or once the last `Together` ends.
    void SaveDataManual();

    // While one lives, the writes asked for are put off and made as one when the last of them ends, so that changes
    // that belong together reach the file together.
    class Together {
    public:
        Together() { ++GetInstance().m_Holds; }
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
        ~Together();
    };
    // Every write replaces the file whole, so none stays open between writes and there is nothing to flush; a battle
    // that ends still says so, and the next write makes the file anew.
    static void CloseFile() {}

    // Null when there is no file, or none that can be read.
    std::shared_ptr<save_all> LoadSaveData();
    // Makes the file's save the one in play. A failure is logged and gives null.
    std::shared_ptr<save_all> OpenPackets(const std::string& fileName);
    const SaveLoadReport& LastLoad() const { return m_LastLoad; }

    // A failure is logged.
    static void SavePackets(const save_all& data, const std::string& fileName);

private:
    bool ClearTheWay();

    bool m_Start = false;
    std::string m_SavePath;
    std::shared_ptr<save_all> m_SaveData;
    double m_LastSaveTime = 0;
    float m_SaveInterval = 30;
    SaveLoadReport m_LastLoad;
    bool m_UnreadableFileInTheWay = false;
    int m_Holds = 0;
    bool m_HeldWrite = false;
};

} // namespace spire
