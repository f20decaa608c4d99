// A virtual X display (Xvfb) for tests that show the real window.
//
//   std::string why;
//   auto display = VirtualDisplay::Start(1024, 768, &why);
//   if (!display) GTEST_SKIP() << why;
//   display->name();   // ":42"
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace drawmate::testing {

class VirtualDisplay {
 public:
  static std::unique_ptr<VirtualDisplay> Start(int width, int height, std::string* why_not);
  ~VirtualDisplay();

  const std::string& name() const { return name_; }

 private:
  VirtualDisplay(pid_t pid, std::string name) : pid_(pid), name_(std::move(name)) {}
  pid_t pid_;
  std::string name_;
};

}  // namespace drawmate::testing
