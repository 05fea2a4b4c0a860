#pragma once
// Whether the OpenAL library can be loaded. Windows builds load OpenAL32.dll at
// their first OpenAL call, and a missing DLL would end the program there, so
// the outputs ask first and open no device without it. Elsewhere the library
// is linked and always there.
bool OpenAlLibraryPresent();
