// Waiting on slow work without freezing the program: the work runs on a thread
// of its own while the event loop goes on, so that the windows repaint, the
// desktop's pings are answered and a screen reader's questions too. The user's
// input (mouse, keys, shortcuts, touch) is dropped meanwhile, not kept for
// later: nothing typed or clicked during the wait acts once it is over.
//
//   WaitAnswering([&] { outcome = device.Print(document); });   // returns when it has
#pragma once

#include <functional>

namespace drawmate::qt {

void WaitAnswering(const std::function<void()>& work);

}  // namespace drawmate::qt
