// The program reads and writes text as UTF-8 whatever locale it is started
// under. Qt takes every byte string (file names, the environment, the
// terminal) for UTF-8, and under a locale of another character set (a fresh
// machine or a container sets none, so "C" with ASCII) recent Qt switches the
// characters' category to UTF-8 itself and says so in four lines on standard
// error. Doing the same before the application exists keeps the start quiet.
// A locale that already uses UTF-8 is left as it is, and only the characters'
// category changes: messages, numbers, dates and sorting keep the user's choice.
//
//   drawmate::qt::ReadTextAsUtf8();   // before the QApplication
//   QApplication app(argc, argv);
#pragma once

namespace drawmate::qt {

void ReadTextAsUtf8();

}  // namespace drawmate::qt
