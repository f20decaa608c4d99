// The keys of a horizontal scroll bar with the focus, as the desktop's own
// scroll bars take them: Left and Up one step down, Right and Down one step
// up, Page Up and Page Down a page, Home and End to the ends. The toolkit's
// scroll bar turns Left and Right the wrong way round, so this puts them right.
//
//   new ScrollBarKeys(hsbHowMany);   // the scroll bar owns it
#pragma once

#include <QObject>
#include <QScrollBar>

namespace drawmate::qt {

class ScrollBarKeys final : public QObject {
 public:
  explicit ScrollBarKeys(QScrollBar* bar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QScrollBar* bar_;
};

}  // namespace drawmate::qt
