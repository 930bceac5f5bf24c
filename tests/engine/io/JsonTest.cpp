/*
 * Checks the JSON parser and writer, then the records whose fields SPIRE_JSON_FIELDS lists. Whole
 * texts are compared, so key order and number format count as well.
 */
#include "engine/io/JsonRecord.h"

#include <gmock/gmock.h>

namespace spire {
namespace {

TEST(Json, KeepsKeyOrderExactIntegersAndPlainCharacters) {
    const std::string text =
        R"({"z":[9223372036854775807,-9223372036854775808,1.5,true,null,{},[]],"a":{"b":"塔/\"\\\n\u0001"}})";
    const Json json = *Json::Parse("\xEF\xBB\xBF " + text);
    EXPECT_EQ(json.ToText(), text);
    EXPECT_EQ(json["a"]["b"], "塔/\"\\\n\1");
    // Looking for a key in an array, or in the null that this gives, is no error but gives null
    // again.
    EXPECT_TRUE(json["z"]["none"]["deeper"].IsNull());
    EXPECT_FALSE(Json::Parse("9223372036854775808")->AsInteger());
}

TEST(Json, RefusesDamagedAndBottomlessTexts) {
    // The length 3 keeps the zero byte and the x in the text, where a bare literal would end at
    // the zero.
    const std::string texts[] = {"", "{", "[1,]", "1 2", "\"\xFF\"", "1e999", {"1\0x", 3}, std::string(100000, '[')};
    for (const std::string& text : texts)
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
}

TEST(Json, WritesMalformedUtf8AsReplacementCharacters) {
    EXPECT_EQ(Json::Record({{"k\xFF", "a\xE5"}}).ToText(), "{\"k\uFFFD\":\"a\uFFFD\"}");
}

struct Coin {
    int value = 5;
    SPIRE_JSON_FIELDS(value);
};

struct Purse {
    int64_t owner = 0;
    std::optional<std::string> label;
    Coin lucky;
    OrderedMap<int, std::vector<std::shared_ptr<Coin>>> pockets;
    SPIRE_JSON_FIELDS(owner, label, lucky, pockets);
};

TEST(JsonRecord, RoundTripKeepsTheOrderOfMaps) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold. Key 9 before -1 shows that maps
    // are not sorted.
    const char* text =
        R"({"owner":9007199254740993,"label":"x","lucky":{"value":1},"pockets":{"9":[{"value":2}],"-1":[]}})";
    EXPECT_EQ(ToJson(*FromJsonText<Purse>(text)).ToText(), text);
}

TEST(JsonRecord, AbsentAndNullKeepDefaultsAndNullEntriesAreLeftOut) {
    // The unknown key is ignored. Pocket 1 loses its null, while {} becomes a Coin with value 5;
    // pocket 2 is itself null and goes.
    const auto purse = FromJsonText<Purse>(R"({"new":1,"lucky":null,"pockets":{"1":[null,{}],"2":null}})");
    EXPECT_EQ(ToJson(*purse).ToText(), R"({"owner":0,"label":null,"lucky":{"value":5},"pockets":{"1":[{"value":5}]}})");
}

TEST(JsonRecord, AFailureNamesTheWayToTheBadValue) {
    // The way runs through field, map key, index from 0 and field.
    EXPECT_EQ(FromJsonText<Purse>(R"({"pockets":{"7":[{},{"value":2147483648}]}})").Error(),
              "pockets: 7: 1: value: 2147483648 is out of range");
    for (const char* text : {"null", "[]", R"({"owner":"1"})", R"({"owner":1.5})", R"({"pockets":{"x":[]}})"})
        EXPECT_FALSE(FromJsonText<Purse>(text)) << text;
}

} // namespace
} // namespace spire
