// The toolkit's floor for start-up: a Qt Widgets program that shows one empty
// main window with a client area of the program's size, and nothing else.
// Built a second time with DRAWMATE_FLOOR_WITH_TEXT, it also shows one line of
// text: the floor of any window that has text, which pays for the font system.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* client = new QWidget(&window);
  client->setFixedSize(632, 412);
#ifdef DRAWMATE_FLOOR_WITH_TEXT
  new QLabel(QStringLiteral("How Many Games?"), client);
#endif
  window.setCentralWidget(client);
  window.show();
  return app.exec();
}
