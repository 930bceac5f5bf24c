/*
 * Checks web addresses by their prefix and then with libcurl's parser, and percent-encodes text
 * byte by byte.
 */
#include "engine/io/Url.h"

#include "engine/core/Strings.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace spire {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

} // namespace

bool IsHttpAddress(std::string_view address) {
    const std::string lower = ToLower(address);
    const size_t host = lower.starts_with("http://") ? 7 : lower.starts_with("https://") ? 8 : lower.size();
    // The parser would forgive a third slash, and never see what follows a zero byte.
    if (host == lower.size() || lower[host] == '/' || lower.find('\0') != lower.npos)
        return false;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    return curl_url_set(url.get(), CURLUPART_URL, lower.c_str(), 0) == CURLUE_OK;
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    // Works on bytes, not characters: a UTF-8 "é" becomes %C3%A9.
    for (const char c : text) {
        if (IsUnreserved(c))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace spire
