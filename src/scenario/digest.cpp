/*
 * Hashes the record's JSON text with SHA-256 and keeps the first 16 digits.
 */
#include "scenario/digest.hpp"

#include "base/cipher.hpp"
#include "base/json.hpp"

namespace tarkon {

std::string digestOf(const ScenarioRecord& record) {
    constexpr std::size_t kDigits = 16;
    return cipher::sha256(json::dump(record)).substr(0, kDigits);
}

}  // namespace tarkon
