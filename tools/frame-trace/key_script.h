#pragma once
// The key presses of a frame trace: "--keys 10:114,10:13" counts one hit of
// key code 114 and one of 13 before update 10 (updates count from 1).

#include <map>
#include <string_view>

// Update number -> key codes to count before it, in the order given.
using KeyScript = std::multimap<int, int>;

// Adds the entries of "U:CODE,U:CODE,..." to script. False, with script
// unspecified, for an empty entry, a missing colon, a non-number, an update
// below 1 or a code outside 1 to 255.
bool ParseKeyScript(std::string_view text, KeyScript& script);
