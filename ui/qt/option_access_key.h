// An option button chosen by its access key is selected before it takes the
// focus. The toolkit's own way moves the focus first and selects the option a
// moment later, when its animated press ends; a screen reader then announces
// the option as not selected, the state it saw on the focus.
//
//   new OptionAccessKey(opt4);   // the option button owns it
#pragma once

#include <QObject>
#include <QRadioButton>

namespace drawmate::qt {

class OptionAccessKey final : public QObject {
 public:
  explicit OptionAccessKey(QRadioButton* option);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRadioButton* option_;
};

}  // namespace drawmate::qt
