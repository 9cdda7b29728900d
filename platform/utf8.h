// Reading UTF-8 text a code point at a time, as every text drawer does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Next code point of a UTF-8 string; advances i. A bad or cut-off sequence
// reads as '?', one byte at a time.
std::uint32_t nextCodepoint(const std::string& s, std::size_t& i);

}  // namespace platform
