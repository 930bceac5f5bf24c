// Where analytics events end up: a file in the data folder, a line of JSON each. Nothing leaves the machine.
#pragma once

#include "engine/core/Statics.h"
#include "engine/io/Json.h"

namespace spire {

class AttributionClient : public Singleton<AttributionClient> {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    // A file that would grow beyond this loses its older half.
    static constexpr size_t kMaxFileBytes = 256 * 1024;

    // What a tracking service would ask for. Only the application id is written to the file.
    struct Account {
        std::string devKey;
        std::string appId;
        std::string callbackObject;
    };

    // Events before this are dropped.
    void Init(Account account) { m_Account = std::move(account); }
    // Sent and forgotten: an event that cannot be written is lost.
    void TrackEvent(std::string_view name, Json::Members values) const;

private:
    std::optional<Account> m_Account;
};

} // namespace spire
