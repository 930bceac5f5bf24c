/*
 * Turns one web request for the player's country and city into a call of OnWWWCall, which the
 * owner sets after adding the component and before Start runs. A missing address, a failed request
 * and a reply that can't be read are logged and reported as NetError with an empty record.
 */
#include "screens/login/CheckIp.h"

#include "assets/web/WebRequestHelper.h"
#include "config/GlobalSetting.h"
#include "engine/core/Log.h"
#include "ui/facade/RenderAPI.h"

namespace spire {

void CheckIp::Start() {
    const t_globalBean* service = Global::kGeolocationHost.FindRow();
    if (!service || service->t_string.empty()) {
        Log::Error("error is login:there is no geolocation service in global setting {0}",
                   Global::kGeolocationHost.Id());
        if (OnWWWCall)
            OnWWWCall(IpState::NetError, {});
        return;
    }
    // The path begins with a slash, so the configured address must end without one.
    RenderAPI::WebRequest(service->t_string + "/json?fields=country,city",
                          Guarded(this, [this](const std::string& reply) {
                              if (!OnWWWCall)
                                  return;
                              // A failed request arrives as ordinary reply text that contains the
                              // marker, so this test comes before the text is read as JSON.
                              if (reply.find(WebRequestHelper::kErrorMarker) != std::string::npos) {
                                  Log::Error("error is login:{0}", reply);
                                  return OnWWWCall(IpState::NetError, {});
                              }
                              const Result<json_country> where = FromJsonText<json_country>(reply);
                              if (!where) {
                                  Log::Error("error is login:{0}", where.Error());
                                  return OnWWWCall(IpState::NetError, {});
                              }
                              OnWWWCall(IpState::None, *where);
                          }));
}

} // namespace spire
