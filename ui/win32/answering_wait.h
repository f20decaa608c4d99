// Waiting on slow work without freezing the program: the work runs on a thread
// of its own while this thread goes on taking its messages, so that the windows
// repaint, the system never takes them for hung and assistive tools get their
// answers. The user's input (keys, mouse, also on the frame) is dropped
// meanwhile, not kept for later: nothing typed or clicked during the wait acts
// once it is over.
//
//   WaitAnswering([&] { outcome = device.Print(document); });   // returns when it has
#pragma once

#include <functional>

namespace drawmate::win32 {

void WaitAnswering(const std::function<void()>& work);

}  // namespace drawmate::win32
