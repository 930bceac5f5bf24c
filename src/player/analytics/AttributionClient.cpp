/*
 * Turns each event into one line of JSON and appends it to a file of bounded size. The size is
 * checked before the append, so the new line is not among those dropped.
 */
#include "player/analytics/AttributionClient.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "framework/platform/MonoTool.h"

namespace spire {
namespace {

// Keeps the whole lines among the newest bytes.
void DropOlderLines(const std::string& path) {
    const std::string text = *Files::Read(path);
    // With the limit at 262,144 bytes, at most the last 131,072 are kept. The cut can fall inside
    // a line, so the text up to the next line break goes too.
    const size_t keep = std::min(text.size(), AttributionClient::kMaxFileBytes / 2);
    const size_t lineEnd = text.find('\n', text.size() - keep);
    Files::Replace(path, lineEnd == text.npos ? "" : text.substr(lineEnd + 1)).OrThrow();
}

} // namespace

void AttributionClient::TrackEvent(std::string_view name, Json::Members values) const {
    if (!m_Account)
        return;
    const Json event = Json::Record({{"time", MonoTool::GetTimeStamp()},
                                     {"app", m_Account->appId},
                                     {"event", name},
                                     {"values", Json::Record(std::move(values))}});
    const std::string line = event.ToText() + '\n';
    const std::string path = Files::Join(Application::DataFolder(), kFileName);
    try {
        if (Files::Size(path) + line.size() > kMaxFileBytes)
            DropOlderLines(path);
        Files::Append(path, line).OrThrow();
    } catch (const Failure& failure) {
        Log::Warning(failure.what());
    }
}

} // namespace spire
