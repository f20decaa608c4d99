// The window's widgets made from its design: each control of the kind, with
// the caption, place, colours, focus and starting state the design gives it.
//
//   QWidget* exit = CreateControl(DesignOf(ControlId::cmdExit), client);
//   QLabel* row = NewLabel(model->text(), DesignOf(ControlId::lblSet).border, client);
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include "ui/core/window_design.h"

namespace drawmate::qt {

// The control `design` describes, a child of `client` placed in twips.
QWidget* CreateControl(const ControlDesign& design, QWidget* client);

// A label with `caption`, drawn with a single-line border when `border` is set.
QLabel* NewLabel(const QString& caption, bool border, QWidget* parent);

}  // namespace drawmate::qt
