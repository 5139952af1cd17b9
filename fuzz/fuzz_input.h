// What the fuzz targets share: the entry point libFuzzer calls, and a scratch folder of the
// process's own where an input is written as a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Called once before the first input, outside the time an input is given.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace abc::fuzz {

// A folder made once per process and removed at its exit.
const std::string& scratch_folder();
// Writes `contents` to a file inside the scratch folder; returns false when it cannot.
bool write_scratch(const std::string& relative, std::string_view contents);

}  // namespace abc::fuzz
