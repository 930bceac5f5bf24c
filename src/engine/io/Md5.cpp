/*
 * Hashes all the bytes in one OpenSSL call and formats the 16-byte digest as hexadecimal, two
 * digits a byte, zero-padded.
 */
#include "engine/io/Md5.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace spire {

std::string Md5(std::string_view bytes) {
    unsigned char digest[16];
    if (EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr) != 1)
        Panic("this system's OpenSSL offers no MD5");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace spire
