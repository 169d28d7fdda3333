#pragma once
// The texts of the windows that stay open (the main window's actions, menus
// and controls) are set from their English sources, marked with QT_TR_NOOP
// where they stand, and kept with the object: RetranslateTree sets them again
// in the new language when it changes. context is the class lupdate files
// the source under (the owner's class name, as tr() in it would use).

#include <QString>
#include <string_view>

class QAction;
class QObject;
class QWidget;

namespace pelagor {

// An action's menu text, status-bar prompt and tooltip (nullptr: none).
void SetTrTexts(QAction* action, const char* context, const char* text, const char* statusTip = nullptr,
                const char* toolTip = nullptr);
// A menu's title, a group box's title, a button's or label's text, a line
// edit's placeholder, a toolbar's or dialog's window title.
void SetTrText(QWidget* widget, const char* context, const char* text);

// Sets every kept text of root and the objects below it again.
void RetranslateTree(QObject* root);

// A text the toolkit-free layers marked (a heading, a dialog's title or
// label), in the user's language.
QString TrUiText(std::string_view source);

}  // namespace pelagor
