// A program with one planted leak: a button's clicked handler makes an object
// and forgets it, as a window handler that lost a row would. (Not a widget:
// the toolkit keeps a list of every widget alive, so a lost widget is still
// reachable at exit and no leak checker can call it lost.) Run by the leak check
// under the sanitizer build's own options and suppressions, which must report
// it: a suppression that matched any of the toolkit's frames would hide it.
#include <QApplication>
#include <QPushButton>
#include <cstdlib>

namespace {

QObject* volatile forgotten = nullptr;

}  // namespace

// Out of line and named, so that the report's stack shows where the leak is made.
[[gnu::noinline]] void MakeAnObjectAndForgetIt();

void MakeAnObjectAndForgetIt() {
  forgotten = new QObject;
  forgotten->setObjectName(QStringLiteral("forgotten row"));
  forgotten = nullptr;
}

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QPushButton button(QStringLiteral("Leak"));
  QObject::connect(&button, &QPushButton::clicked, &MakeAnObjectAndForgetIt);
  button.click();
  return EXIT_SUCCESS;
}
