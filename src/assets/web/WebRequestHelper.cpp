/*
 * Polls a GET request once a frame and hands the outcome to the callback; waiting before the first
 * check keeps even an instant answer out of the starting frame.
 */
#include "assets/web/WebRequestHelper.h"

#include "engine/core/Format.h"
#include "engine/io/HttpRequest.h"

namespace spire {

Routine WebRequestHelper::Fetch(std::string url, Callback call) {
    const HttpRequest request = HttpRequest::Get(std::move(url));
    do {
        co_await NextFrame();
    } while (!request.IsDone());
    call(request.Succeeded() ? request.Text() : Format("{0}  {1}\n{2}", kErrorMarker, request.Error(), request.Text()));
}

} // namespace spire
