/*
 * Splits the text at commas, then splits each entry at its first colon.
 */
#include "tools/frame-trace/key_script.h"

#include "tools/trace-support/trace_numbers.h"

bool ParseKeyScript(std::string_view text, KeyScript& script) {
  while (true) {
    const size_t comma = text.find(',');
    const std::string_view entry = text.substr(0, comma);
    const size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return false;
    int update = 0;
    int code = 0;
    if (!ParseCount(entry.substr(0, colon), update) || !ParseCount(entry.substr(colon + 1), code)) return false;
    if (update < 1 || code < 1 || code > 255) return false;
    // The multimap keeps entries with the same update in the order given. On failure, entries
    // already parsed stay in script.
    script.emplace(update, code);
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}
