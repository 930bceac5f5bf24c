/*
 * Pins down the text formats and file rules that an update rests on. The parsers are fed literal
 * text and judged by their fields or by what they write back. Failure takes two forms: a bad
 * number in a version record comes back as a Status with a message, while a line without a comma
 * or a refused file list throws Failure. The folder test works in temporary folders, and the last
 * fixture stands on EngineTest for the message table that Init loads.
 */
#include "assets/update/PatchCommon.h"

#include "assets/update/UpdateLanguage.h"
#include "support/EngineTest.h"

#include <filesystem>

using namespace std::literals;

namespace spire {
namespace {

TEST(VersionConfigTest, ReadsTrimmedPairsUpToAnEmptyLineAndWritesTheSixBack) {
    VersionConfig record;
    // One text holds the tolerated oddities: a byte-order mark, spaces around a value, \r\n and
    // lone \r endings, a third cell and an unknown key. So " 7 " reads as 7 and "3,extra" as 3.
    EXPECT_TRUE(
        record.Read("\xEF\xBB\xBF"
                    "appversion, 7 \r\nresversion,3,extra\rpatch_url,http://a/p\nunknown,1\n\nappdownload_url,x"));
    EXPECT_EQ(record.m_AppVersion, 7);
    EXPECT_EQ(record.m_ResVersion, 3);
    EXPECT_EQ(record.m_PatchUrl, "http://a/p");
    EXPECT_EQ(record.m_AppDownloadUrl, "") << "a line after the empty one was read";

    VersionConfig again;
    EXPECT_TRUE(again.Read(record.ToText()));
    EXPECT_EQ(again.ToText(), record.ToText());
    // An empty value still gets its line, as appdownload_url does here, so the count stays at six.
    EXPECT_EQ(std::ranges::count(record.ToText(), '\n'), 6);
}

TEST(VersionConfigTest, ABadNumberEndsTheReadWithItsTextAndALineWithoutACommaFails) {
    VersionConfig record;
    record.m_ResVersion = 9;
    // A failed read leaves the record partly changed: the bad number has become 0, while the 9 set
    // beforehand survives because reading stopped before resversion.
    const Status read = record.Read("appversion,seven\nresversion,4\n");
    EXPECT_EQ(read.Error(), "读取AppVersion失败");
    EXPECT_EQ(record.m_AppVersion, 0);
    EXPECT_EQ(record.m_ResVersion, 9) << "a line after the failing one was read";
    EXPECT_THROW((void)record.Read("appversion 7\n"), Failure);
    EXPECT_FALSE(record.ReadFile("/no/such/file"));
}

TEST(FileListInfoTest, TheFirstLineOfANameWinsAndBackslashesBecomeSlashes) {
    FileListInfo list;
    // Slashes are turned before names are compared, so the third line repeats b/c.jpg and is
    // dropped with its size of 11. The digest keeps its spaces, a fourth cell is ignored, and the
    // empty line ends the list before "late".
    list.ReadFileList("b\\c.jpg, ABC ,10\na.csv,def,2,more\nb/c.jpg,other,11\n\nlate,1,1\n");
    EXPECT_EQ(list.WriteFileList(), "b/c.jpg, ABC ,10\na.csv,def,2\n");
}

TEST(FileListInfoTest, ABadLineOrADangerousNameMakesTheWholeListUnreadable) {
    // A name has to stay inside the platform folder, whichever slash it uses, and may not hit the
    // save, its unreadable copies or the updater's own records, in whatever letter case.
    for (const std::string_view bad : std::initializer_list<std::string_view>{
             "a,b\n", "a,b,ten\n", "../up,1,1\n", "codeconfig/../../up,1,1\n", "codeconfig\\..\\..\\up,1,1\n",
             "/etc/passwd,1,1\n", "C:\\x,1,1\n", "game_save.zeb,1,1\n", "GAME_SAVE.ZEB.unreadable.2,1,1\n",
             "local_filelist.json,1,1\n", "local_versionconfig.json,1,1\n",
             "codeconfig/zeb_www_zeb/downloadfilelist.json,1,1\n",
             // The system would read these as other names, the first as the save.
             "game_save.zeb\0.jpg,1,1\n"sv, ",1,1\n", "tab\t.jpg,1,1\n",
             // One line after a byte-order mark, in two literals so that the "a" is not read as part of the escape.
             "\xEF\xBB\xBF" // NOLINT(bugprone-suspicious-missing-comma)
             "a.jpg,1,1\n"}) {
        // The good first line shows that a refusal is total: its entry is dropped too. It also
        // puts the byte-order mark of the last case in mid-text, where it counts as part of the
        // name.
        FileListInfo list;
        EXPECT_THROW(list.ReadFileList(Format("fine.jpg,1,1\n{0}", bad)), Failure) << bad;
        EXPECT_TRUE(list.GetFileList().empty()) << bad;
    }
}

TEST(PatchFileInfoTest, MatchesBySizeAndByTheDigestInEitherCase) {
    // This is the MD5 of "hello", 5 bytes long. "hellO" has the same size, so the digest alone
    // refuses it; below, the right digest is refused for a size of 6.
    const PatchFileInfo file{"a", "5D41402ABC4B2A76B9719D911017C592", 5};
    EXPECT_TRUE(file.Matches("hello"));
    EXPECT_FALSE(file.Matches("hellO"));
    EXPECT_FALSE((PatchFileInfo{"a", "5d41402abc4b2a76b9719d911017c592", 6}.Matches("hello")));
}

TEST(PatchFilesTest, EmptyingTheFolderKeepsEverySaveAndFollowsNoLink) {
    TempFolder folder, outside;
    const std::string kept = outside.Write("kept.txt", "mine");
    folder.Write("game_save.zeb", "save");
    folder.Write("game_save.zeb.unreadable", "old");
    folder.Write("game_save.zeb.unreadable.2", "older");
    folder.Write("codeconfig/ui/a.jpg", "bundle");
    folder.Write("local_filelist.json", "list");
    // Emptying has to remove the link itself. Walking through it would delete kept.txt in the
    // other folder.
    std::filesystem::create_directory_symlink(outside.Path(), folder.Path("link"));

    ASSERT_TRUE(PatchFiles::EmptyPlatformFolder(folder.Path()));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        left.push_back(entry.path().filename());
    EXPECT_THAT(
        left, testing::UnorderedElementsAre("game_save.zeb", "game_save.zeb.unreadable", "game_save.zeb.unreadable.2"));
    EXPECT_EQ(*Files::Read(kept), "mine");
    // A folder that does not exist counts as already empty, not as a failure.
    EXPECT_TRUE(PatchFiles::EmptyPlatformFolder(folder.Path("missing")));
}

TEST(PatchFilesTest, AddressesJoinWithOneSlash) {
    EXPECT_EQ(PatchFiles::PatchAddress("http://h/p", 4, "filelist.json"), "http://h/p/4/filelist.json");
    EXPECT_EQ(PatchFiles::PatchAddress("http://h/p/", 4, "a/b.jpg"), "http://h/p/4/a/b.jpg");
}

TEST(UpdateLanguageTest, KeysFallBackToThemselvesAndQuotedCellsKeepTheirCommas) {
    UpdateLanguage texts;
    // The 语言 row holds the language number. The first k row wins over the second, and "short" has
    // no third cell, so language 1 falls back to its key.
    texts.AddRows(
        "h1\nh2\nh3\nh4\n\"语言\",1,1\nk,\"a, b\",c\nk,second,row\nshort,only\n拷贝资源：{0},复制：{0},Copying: {0}\n");
    EXPECT_EQ(texts.get_text("k", 0), "a, b");
    EXPECT_EQ(texts.get_text("k", 1), "c");
    EXPECT_EQ(texts.get_text("short", 1), "short");
    EXPECT_EQ(texts.LanguageNumber(), 1);
    // The value is put in after the lookup, so a key without a row still gets its {0} filled.
    const std::string value[] = {"2/5"};
    EXPECT_EQ(texts.get_text("拷贝资源：{0}", 1, value), "Copying: 2/5");
    EXPECT_EQ(texts.get_text("未知：{0}", 1, value), "未知：2/5");
    EXPECT_EQ(UpdateLanguage().LanguageNumber(), 0) << "a table without a number shows Chinese";
}

class ShippedUpdateTextsTest : public EngineTest {};

TEST_F(ShippedUpdateTextsTest, EveryMessageHasBothTextsAndTheScreenSpeaksEnglish) {
    UpdateLanguage texts;
    texts.Init();
    EXPECT_EQ(texts.LanguageNumber(), 1);
    EXPECT_GT(texts.m_ChTexts.size(), 30u);
    for (const auto& [key, row] : texts.m_ChTexts) {
        EXPECT_FALSE(row.Ch.empty()) << key;
        EXPECT_FALSE(row.En.empty()) << key;
        // A translation with fewer or more placeholders than its key would drop a value or show a
        // bare {0}.
        EXPECT_EQ(std::ranges::count(key, '{'), std::ranges::count(row.En, '{')) << key;
    }
}

} // namespace
} // namespace spire
