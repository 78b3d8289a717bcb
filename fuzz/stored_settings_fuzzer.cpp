// The stored settings file: any bytes give a store (a damaged file is kept
// aside, never lost), and what the store saves reads back as the same store.
#include <cstddef>
#include <cstdint>

#include "engine/stored_settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch scratch("stored_settings");
    scratch.reset();
    fuzz::writeFile(scratch.data() / "settings.json", data, size);
    engine::StoredSettings read(scratch.data());
    for (const auto& [key, value] : read.values()) {
        (void)read.getInt(key);
        (void)read.getString(key);
    }
    if (!read.save()) fuzz::fail("the store could not be saved");
    engine::StoredSettings again(scratch.data());
    if (again.values() != read.values()) fuzz::fail("saved settings do not read back the same");
    return 0;
}
