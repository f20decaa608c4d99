// The window's client area: the flag picture at its top-left corner, at its
// own size (scaled with the screen's device pixel ratio).
#pragma once

#include <QPixmap>
#include <QWidget>

namespace drawmate {

class FlagBackground final : public QWidget {
 public:
  explicit FlagBackground(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace drawmate
