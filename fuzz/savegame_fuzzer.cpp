// savegame_fuzzer.cpp: any bytes as a saved game: no crash, no sanitizer report, only values
// 0 to 9, nothing read past the read limit, and what is read saves back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "savegame_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SavedValues values = ReadSavedGame(bytes);
    for (const int value : values)
        if (value < 0 || value > 9)
            std::abort();
    if (ReadSavedGame(bytes.substr(0, SAVED_GAME_READ_LIMIT)) != values)
        std::abort();
    if (ReadSavedGame(WriteSavedGame(values)) != values)
        std::abort();
    return 0;
}
