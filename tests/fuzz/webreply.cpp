// A reply of the game's web server, read as each query's answer: the ranking, the renaming and the new player id.
#include "player/web/WebServerRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace spire;
    const std::optional<std::string> reply(std::in_place, reinterpret_cast<const char*>(data), size);
    WebServerRequest::ReadRanking(reply);
    WebServerRequest::ReadNameChanged(reply);
    WebServerRequest::ReadPlayerUuid(reply);
    return 0;
}
