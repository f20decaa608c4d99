#include "ui/win32/window_keys.h"

#include <cctype>

#include "ui/core/window_design.h"

namespace drawmate::win32 {

namespace {

// A letter's or a digit's virtual key is its upper-case character.
WORD VirtualKeyOf(char access_key) {
  return WORD(std::toupper(static_cast<unsigned char>(access_key)));
}

}  // namespace

WindowKeys::WindowKeys() {
  ACCEL keys[] = {
      {FVIRTKEY | FCONTROL, 'C', kCopyCommand},
      {FVIRTKEY | FCONTROL, VK_INSERT, kCopyCommand},  // the system's other copy key
      {FVIRTKEY | FALT, VirtualKeyOf(AccessKeyOf(DesignOf(ControlId::lblHowMany).caption)),
       kGoToCountCommand},
  };
  table_ = CreateAcceleratorTableW(keys, int(std::size(keys)));
}

WindowKeys::~WindowKeys() {
  if (table_) DestroyAcceleratorTable(table_);
}

}  // namespace drawmate::win32
