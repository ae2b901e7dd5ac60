// The report descriptors kept under tests/data/report_descriptors, as bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hidserv::hidraw::testing {

// The bytes of tests/data/report_descriptors/<name>.rdesc (hexadecimal text, # comments).
std::vector<uint8_t> LoadDescriptor(const std::string& name);

}  // namespace hidserv::hidraw::testing
