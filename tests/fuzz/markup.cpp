// A text's tags, as every label reads them: the player's name and the tables' texts among them.
#include "engine/ui/text/Markup.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace spire;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Markup markup;
    markup.Read(text, true, 32);
    for (size_t at = 0; at < markup.Characters().size(); ++at)
        if (markup.StyleOf(at).offset >= size)
            std::abort();
    markup.Read(text, false, 32);
    return 0;
}
