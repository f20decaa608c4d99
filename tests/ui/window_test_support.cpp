#include "tests/ui/window_test_support.h"

#include <QRegularExpression>
#include <set>

#include "engine/entropy_seed.h"

namespace drawmate::testing {

Xoshiro256StarStar::State WindowUnderTest::EntropySeedForTests() { return EntropySeed(); }

std::vector<int> NumbersOfCaption(const QString& caption) {
  static const QRegularExpression format(QStringLiteral(R"(^ \d+(  -  \d+)*$)"));
  if (!format.match(caption).hasMatch()) return {};
  std::vector<int> numbers;
  for (const QString& part : caption.split(QStringLiteral("  - "))) {
    numbers.push_back(part.trimmed().toInt());
  }
  return numbers;
}

bool IsValidGame(GameKind kind, const std::vector<int>& numbers) {
  const GameRule& rule = RuleOf(kind);
  if (numbers.size() != static_cast<std::size_t>(rule.count)) return false;
  for (int n : numbers) {
    if (n < rule.lowest || n > rule.highest) return false;
  }
  return !rule.distinct || std::set<int>(numbers.begin(), numbers.end()).size() == numbers.size();
}

std::array<const QWidget*, 6> LockListControls(const frmLotto& w) {
  return {w.opt6, w.opt5, w.opt4, w.opt3, w.hsbHowMany, w.cmdDoQuickPick};
}

BoxSeen CloseMessageBoxOpenedBy(const std::function<void()>& act) {
  BoxSeen seen;
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen = {true, box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
    box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
  });
  closer.start();
  act();
  closer.stop();
  return seen;
}

}  // namespace drawmate::testing
