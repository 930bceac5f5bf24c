/*
 * Turns a save into the bytes of its file, and such bytes back into JSON. `Decode` reads the
 * length groups in the order `Encode` writes them, so the two must change together.
 */
#include "framework/save/SaveFile.h"

#include "framework/save/save_all.h"

namespace spire::SaveFile {
namespace {

constexpr int kGroupBits = 7;
constexpr size_t kMaxGroups = 5;
constexpr unsigned kMoreFollows = 1 << kGroupBits;

} // namespace

std::string Encode(const save_all& save) {
    const std::string text = ToJson(save).ToText();
    std::string bytes;
    size_t length = text.size();
    // The cast keeps the low eight bits of each step, so a length of 300 becomes the bytes 0xAC
    // 0x02.
    for (; length >= kMoreFollows; length >>= kGroupBits)
        bytes += static_cast<char>(length | kMoreFollows);
    bytes += static_cast<char>(length);
    return bytes + text;
}

Result<Json> Decode(std::string_view bytes) {
    uint64_t length = 0;
    for (size_t i = 0; i < std::min(kMaxGroups, bytes.size()); ++i) {
        const auto group = static_cast<uint8_t>(bytes[i]);
        length |= uint64_t{group & ~kMoreFollows} << (i * kGroupBits);
        if (group & kMoreFollows)
            continue;
        const std::string_view rest = bytes.substr(i + 1);
        // Without this test `substr` would quietly shorten the range, and a cut-off text would
        // reach the parser.
        if (length > rest.size())
            return Failure("{0} bytes of text are announced, but only {1} follow", length, rest.size());
        return Json::Parse(rest.substr(0, length));
    }
    return Failure("the length of the text cannot be read");
}

} // namespace spire::SaveFile
