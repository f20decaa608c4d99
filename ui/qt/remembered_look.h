// Push buttons, option buttons and a scroll bar that keep a picture of each
// look they are painted in more than once, and copy the picture when they
// take that look again: a run of games and Clear turn the game options, the
// count and the command buttons grey and back every time, and the style's
// drawing of them (antialiased outlines, captions shaped anew) is dearer than
// a copy.
//
//   auto* button = new RememberedPushButton(caption, parent);   // a QPushButton
//
// A look is known by all that the style draws it from: the control's style
// option (state, caption, size, range and value), its palette, font, style
// and layout direction, and the screen's device pixel ratio. The first time a
// look is drawn as usual, so a window that is only shown keeps no pictures;
// each control keeps its last few looks, a few kilobytes each. Always drawn
// as usual, and never kept: while the pointer is over the control or a mouse
// button is down (the style shows what is under the pointer or pressed, which
// the option does not always carry); on a screen of a fractional number of
// device pixels to the pixel, where a copied picture would not land on whole
// device pixels; and with a style other than the toolkit's own Fusion and
// Windows, which may animate from one look to the next.
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

#include <array>
#include <functional>
#include <vector>

namespace drawmate::qt {

// What one look of a control is drawn from.
struct LookKey {
  QStyle::State state;
  QString text;
  QSize size;
  qint64 palette = 0;
  QString font;
  qreal device_pixel_ratio = 1;
  const QStyle* style = nullptr;
  int direction = 0;                // the layout direction
  std::array<qint64, 6> details{};  // what else the kind of control draws from

  bool operator==(const LookKey&) const = default;
};

// The pictures of one control's looks.
class LookMemory {
 public:
  // `in_strips` for a control painted in strips (see strip_painter.h): its
  // pictures are drawn in strips too.
  explicit LookMemory(bool in_strips = false) : in_strips_(in_strips) {}

  // Paints `widget` in the look `key`: from its picture when it has one,
  // otherwise with `draw` (which paints with the painter it is given). The
  // picture is made the second time the look is painted; for a control
  // painted in strips, each strip a paint of its own, the second time the
  // control comes back to the look from another.
  void Paint(QWidget& widget, const LookKey& key, const std::function<void(QPainter&)>& draw);

  // The most looks kept for one control, the oldest forgotten first: a run
  // and Clear take each control through two or three.
  static constexpr std::size_t kMostLooks = 4;

 private:
  struct Picture {
    LookKey key;
    QPixmap pixmap;
  };
  bool in_strips_;
  std::vector<Picture> pictures_;
  std::vector<LookKey> seen_;  // looks painted before, with no picture yet
  LookKey last_;               // the look painted last
};

// Whether `widget`'s look may come from, and go into, a picture now.
bool MayKeepLooks(const QWidget& widget);
// What a push or option button's look is drawn from.
LookKey ButtonLook(const QWidget& widget, const QStyleOptionButton& option);

// A push or option button, which the style draws as `kElement`.
template <class Button, QStyle::ControlElement kElement>
class RememberedButton final : public Button {
 public:
  using Button::Button;

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!MayKeepLooks(*this)) return Button::paintEvent(event);
    QStyleOptionButton option;
    this->initStyleOption(&option);
    looks_.Paint(*this, ButtonLook(*this, option), [&](QPainter& painter) {
      this->style()->drawControl(kElement, &option, &painter, this);
    });
  }

 private:
  LookMemory looks_;
};

using RememberedPushButton = RememberedButton<QPushButton, QStyle::CE_PushButton>;
using RememberedRadioButton = RememberedButton<QRadioButton, QStyle::CE_RadioButton>;

// Painted in strips, by the StripPainter it is given.
class RememberedScrollBar final : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  LookMemory looks_{true};
};

}  // namespace drawmate::qt
