// The built libHidServ.so from the program folder, loaded as the program loads it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "hidserv/abi/hidserv_api.h"
#include "hidserv/abi/unit_id.hpp"

namespace hidserv::hidraw {
namespace {

TEST(LibraryBindingTest, OffersTheTwelveExportsAndNothingOfItsInside) {
  const std::string path = std::string(ZELVOR_DIST_DIR) + "/libHidServ.so";
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  for (const char* name : {HIDSERV_EXPORT_NAMES}) {
    EXPECT_NE(dlsym(library, name), nullptr) << name;
  }
  // The C++ entry points behind the exports stay hidden.
  EXPECT_EQ(dlsym(library, "_ZN7hidserv6hidraw3api4InitEi"), nullptr);

  // Whatever this machine has attached, the library starts and answers a right call and refuses
  // a wrong one.
  const auto init = reinterpret_cast<HidServInitFn>(dlsym(library, "Init"));
  const auto count =
      reinterpret_cast<HidServRequestGetDeviceCountFn>(dlsym(library, "RequestGetDeviceCount"));
  const auto end = reinterpret_cast<HidServEndFn>(dlsym(library, "End"));
  ASSERT_GT(init(0), 0);
  const UnitId::Bytes id = kCommandUnit.Encode();
  const uint32_t tag = RequestTagOf(HidUnit{kCommandUnit});
  EXPECT_GE(count(id.data(), nullptr, 0, tag, nullptr), 0);
  EXPECT_EQ(count(id.data(), nullptr, 0, tag + 1, nullptr), 0);
  EXPECT_EQ(end(), 1);
}

}  // namespace
}  // namespace hidserv::hidraw
